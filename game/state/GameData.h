#pragma once

#include <optional>

#include "game/state/CharacterKind.h"
#include "game/state/ShapeType.h"

/// What the scenes of the cooking game hand to one another. It lasts for the run of the app and is never saved.
struct GameData {
  static constexpr int NOT_DRAWN_YET = -10;

  static inline ShapeType CurrentShapeType = ShapeType::Circle;
  /// The card chosen in the carousel, as the number of its `CharacterKind`. `Random` and `MyPizzeria` stay as chosen.
  static inline int CharacterIndex = static_cast<int>(CharacterKind::Regular);
  /// The card that the carousel shows first when it next opens.
  static inline std::optional<CharacterKind> NextCharacterToFocusOn;
  /// The theme that the random chef stands for in phase two.
  static inline int PhaseTwoRandomChefIndex = 0;
  /// The theme that the random chef stands for in the background. It is drawn once a run.
  static inline int BackgroundRandomChefIndex = NOT_DRAWN_YET;

  static CharacterKind Character() { return static_cast<CharacterKind>(CharacterIndex); }

  /// The theme of phase two: the chosen chef, or the one drawn in place of the random chef.
  static int PhaseTwoTheme() { return Character() == CharacterKind::Random ? PhaseTwoRandomChefIndex : CharacterIndex; }
};
