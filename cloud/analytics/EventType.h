/*
 * Lists the kinds of events and what can happen to creatives and library items; EnumName supplies
 * the texts sent, so a renamed member changes the data, while the numbers are not sent.
 */
#pragma once

// All three travel by name.
namespace OrvikCore::Analytics {

enum class EventType {
  SceneOpen = 0,
  Alive = 1,
  RateApp = 5,
  SignupNewsletter = 6,
  WindowOpen = 7,
  SessionStart = 8,
  Creative = 9,
  Library = 10,
  Custom = 12,
};

enum class CreativeEventType {
  PopupImpression,
  WidgetImpression,
  WidgetClick,
  PopupCTAClick,
  PopupCloseClick,
  PassParentalGate,
  Conversion,
};

enum class LibraryEventType {
  GamePageImpression,
  WidgetImpression,
  WidgetClick,
  GamePageCTAClick,
  GamePageCloseClick,
  PassParentalGate,
  Conversion,
  FullVideoView,
  FeaturedClick,
  FeaturedImpression,
};

}  // namespace OrvikCore::Analytics
