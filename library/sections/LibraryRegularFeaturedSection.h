#pragma once

#include <optional>

#include "cloud/analytics/EventType.h"
#include "cloud/analytics/UserActionModel.h"
#include "engine/ui/text/Text.h"
#include "library/catalogue/LibraryGame.h"
#include "library/media/LibraryTextureComponent.h"
#include "library/sections/LibraryFeaturedSectionBase.h"

namespace OrvikCore::Library {

/// Shows the featured game: its cover until its video plays, its icon, and a button that opens its page.
class LibraryRegularFeaturedSection final : public LibraryFeaturedSectionBase {
 public:
  void Init() override;
  const LibraryGame* MyGame() const { return _game ? &*_game : nullptr; }

  void Describe(Engine::Fields& fields) override;

 private:
  void OnVideoStart();
  void OnPlayButtonClick();
  void SendAnalyticsEventIfNeeded(Analytics::LibraryEventType eventType) const;

  Engine::Ref<Engine::Image> _buttonImage;
  Engine::Ref<Engine::Text> _buttonText;
  Engine::Ref<LibraryTextureComponent> _textureComponent, _gameIcon;
  std::optional<LibraryGame> _game;
  std::optional<UserActionModel> _userActionModel;
};

}  // namespace OrvikCore::Library
