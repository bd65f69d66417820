#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/render/Sprite.h"

namespace WorldCore {

enum class SpecificBehaviourType {
  /// The only kind that carries small items.
  None = 0,
  /// Lies behind all other items.
  Back = 1,
  /// Hangs from the top of the view.
  Ceiling = 2,
  /// Sits on the ordinary item that it is dropped on.
  Small = 3,
};

/// Names a sprite without holding it, so that its texture is in memory only while something shows it.
struct SpriteLink {
  std::string path;

  Engine::SpritePtr Load() const { return Engine::Sprite::Load(path); }
  std::string Name() const { return path.substr(path.find_last_of('/') + 1); }
  void ReadJson(const Engine::Json& json, const Engine::ReadContext&) { Engine::ReadValue(json, path); }
};

/// An entry of the catalogue: an item, or a look for the walls or the floor.
struct ItemModel {
  /// Unique across the catalogue, and never changed: saved rooms hold it.
  int ID = 0;
  bool IsNew = false;
  bool IsSeperateThumb = false;
  /// A wall look that is tinted, and whose cell shows `SecondSprite` as a colour chip.
  bool IsSecondSprite = false;
  bool IsColorable = false;
  std::vector<Engine::Color> Colors;
  WorldCore::SpecificBehaviourType SpecificBehaviourType = WorldCore::SpecificBehaviourType::None;
  /// With "Delete" in its name, the entry takes its category's look away.
  SpriteLink ItemSprite;
  Engine::SpritePtr ThumbSprite;
  Engine::SpritePtr SecondSprite;

  /// The colour of its chip; white without one.
  Engine::Color Tint() const { return IsSecondSprite && !Colors.empty() ? Colors.front() : Engine::Color::WHITE; }

  void Describe(Engine::Fields& fields) {
    fields("ID", ID);
    fields("IsNew", IsNew);
    fields("IsSeperateThumb", IsSeperateThumb);
    fields("IsSecondSprite", IsSecondSprite);
    fields("IsColorable", IsColorable);
    fields("Colors", Colors);
    fields("SpecificBehaviourType", SpecificBehaviourType);
    fields("ItemSprite", ItemSprite);
    fields("ThumbSprite", ThumbSprite);
    fields("SecondSprite", SecondSprite);
  }
};

using ItemModelPtr = std::shared_ptr<const ItemModel>;

/// The entries of one category in the order of their cells: a file in data/BackgroundMaker/Catalogue.
struct ItemModelsList {
  std::vector<ItemModel> ItemModels;
  std::vector<Engine::SpritePtr> SpriteBatch;

  void Describe(Engine::Fields& fields) {
    fields("ItemModels", ItemModels);
    fields("SpriteBatch", SpriteBatch);
  }
};

}  // namespace WorldCore
