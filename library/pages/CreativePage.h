#pragma once

#include <string>

#include "engine/ui/text/Text.h"
#include "framework/media/TextureComponent.h"
#include "framework/media/VideoComponent.h"
#include "library/catalogue/LibraryGame.h"
#include "library/creative/CreativeModel.h"
#include "shell/sound/SoundManager.h"
#include "shell/windows/Window.h"

namespace OrvikCore::Creative {

/// What the game page and the bundle page share when a creative opens them as pop-up windows, over any scene.
class CreativePage : public Window {
 public:
  /// The one channel that stays audible while the video plays.
  static constexpr int SOUND_CHANNEL = SoundManager::FRAMEWORK_CHANNEL;

  void CloseWindow() override;

  void Describe(Engine::Fields& fields) override;

 protected:
  /// Opens the template of that name for this screen. None, with an error line, when it cannot be opened.
  template <class Page>
  static Page* Open(const std::string& className) {
    return static_cast<Page*>(
        OpenWindow(className, [](Window* window) { return dynamic_cast<Page*>(window) != nullptr; }));
  }

  void Show(const Library::LibraryGame& game, CreativeModelPtr creativeModel, const std::string& buttonTextKey);
  /// Sounds and reports a tap on the page's button.
  void AcknowledgeCTAClick() const;

  CreativeModelPtr _creativeModel;

 private:
  static Window* OpenWindow(const std::string& className, bool (*isOfClass)(Window*));

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OnVideoStart();
  void OnCloseButtonClick();
  virtual void OnCTAButtonClick() = 0;

  Engine::Ref<MediaGeneric::VideoComponent> _videoItem;
  Engine::Ref<MediaGeneric::TextureComponent> _textureItem, _gameIcon;
  Engine::Ref<Engine::Text> _buttonText;
  Engine::Ref<Engine::Image> _ctaImage;
  Engine::Ref<Engine::Node> _window;
};

}  // namespace OrvikCore::Creative
