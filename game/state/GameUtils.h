#pragma once

#include <string>
#include <type_traits>

#include "engine/scene/Template.h"
#include "game/state/CharacterKind.h"

namespace Game::Utils {

/// A theme at random; with `onlyShapes`, one that offers the shape panel.
int GetRandomCharacterIndex(bool onlyShapes);
/// The theme of a chef's card, or a fresh draw for the random card.
int ThemeOrFreshDraw(int kind);

/// Plays one of the chosen chef's short remarks.
void PlayCheffMakingSound();
/// How many of those remarks a voice has.
int GetAddToppingsSoundsAmount(int chef);
/// The voice with which a theme ends the session.
int GetCharacterIndexForSound(int kind);
/// The theme whose baked cheese a theme shares.
int GetCheeseForCharacter(int kind);

// Each sets the margin between one edge of a node and its anchor.

void SetRectTransformLeft(Engine::Node& rect, float left);
void SetRectTransformRight(Engine::Node& rect, float right);
void SetRectTransformTop(Engine::Node& rect, float top);
void SetRectTransformBottom(Engine::Node& rect, float bottom);

/// Makes a packaged template under `parent`. None, with an error line, when it is missing or `isWanted` refuses its
/// root.
Engine::Node* InstantiateFromResources(const std::string& path, Engine::Node* parent,
                                       bool (*isWanted)(const Engine::Node&) = nullptr);

/// The same for the root node, or for a component of it. `instance` is a pointer or a `Ref`.
template <class T, class Holder>
bool TryInstantiateFromResources(const std::string& path, Engine::Node* parent, Holder& instance) {
  if constexpr (std::is_same_v<T, Engine::Node>) {
    instance = InstantiateFromResources(path, parent);
  } else {
    const Engine::Node* root =
        InstantiateFromResources(path, parent, [](const Engine::Node& made) { return made.Get<T>() != nullptr; });
    instance = root ? root->Get<T>() : nullptr;
  }
  return static_cast<bool>(instance);
}

}  // namespace Game::Utils
