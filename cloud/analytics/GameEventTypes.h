#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace OrvikCore::Analytics {

/// The vocabulary of game events. The values travel as numbers, so the placeholders keep their places.
namespace GameEventTypes {

// clang-format off
enum class Category {
  None, Snapshot, GameLife, Hub, Feed,
  PlaceHolder5, PlaceHolder6, PlaceHolder7, PlaceHolder8, PlaceHolder9, PlaceHolder10,
};

enum class SubCategory {
  None, Cards, PlayNext, ScreenshotSave, Home, ForParents, Game, CustomUrl, Bundle, Feed, Play, Library, GameContent,
  PlaceHolder13, PlaceHolder14, PlaceHolder15, PlaceHolder16,
};

enum class Action {
  None, Click, Impression, PassParentalGate, DidNotPassParentalGate, Pause, Resume, PermissionGranted, PermissionDenied,
  PlaceHolder9, PlaceHolder10, PlaceHolder11, PlaceHolder12, PlaceHolder13, PlaceHolder14, PlaceHolder15,
};
// clang-format on

}  // namespace GameEventTypes

/// One row of the table "game_events". What is left out is not sent.
struct GameEvent {
  GameEventTypes::Category category = GameEventTypes::Category::None;
  std::optional<GameEventTypes::SubCategory> subCategory;
  std::optional<int> groupId;
  std::optional<GameEventTypes::Action> action;
  std::optional<int> contentId;
  std::optional<int> position;
  std::optional<std::string> info;
  std::optional<int64_t> publishTimestamp;
};

}  // namespace OrvikCore::Analytics
