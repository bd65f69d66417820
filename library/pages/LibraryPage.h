#pragma once

#include <optional>

#include "cloud/analytics/EventType.h"
#include "cloud/analytics/UserActionModel.h"
#include "engine/ui/text/Text.h"
#include "library/catalogue/LibraryGame.h"
#include "library/media/LibraryTextureComponent.h"
#include "library/media/LibraryVideoComponent.h"

namespace OrvikCore::Library {

/// What the two pages of the library scene share: a cover that gives way to a video, an icon, and one button. A page is
/// no pop-up window; it lies on the scene's canvas, and is hidden and filled again.
class LibraryPage : public Engine::Component {
 public:
  void Close();

  void Describe(Engine::Fields& fields) override;

 protected:
  /// Shows the page for a game or bundle, and reports that.
  void Open(const LibraryGame& game, const UserActionModel& userActionModel, const std::string& buttonTextKey);
  /// Uncovers the featured section again.
  void Hide();
  void SendAnalyticsEventIfNeeded(Analytics::LibraryEventType eventType) const;
  /// For the gate's answer, which can come after the scene has gone.
  static void ReportGatePassed(const UserActionModel& userActionModel);

  Engine::Ref<Engine::Image> _ctaImage;
  std::optional<UserActionModel> _userActionModel;

 private:
  virtual void OnCTAButtonClick() = 0;
  void ShowVideo(const std::string& videoUrl);
  void HideCover() const;

  Engine::Ref<LibraryVideoComponent> _videoItem;
  Engine::Ref<LibraryTextureComponent> _textureItem, _gameIcon;
  Engine::Ref<Engine::Text> _buttonText;
};

}  // namespace OrvikCore::Library
