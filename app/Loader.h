#pragma once

#include "engine/scene/Template.h"
#include "shell/scenes/FlagHook.h"

namespace OrvikCore {

/// The one object of the boot scene. It makes the managers and the game's own persistent objects, counts the launch and
/// goes on to the company splash.
class Loader final : public Engine::Component {
 public:
  /// A listener that answers true keeps the splash from being loaded.
  static inline FlagHook OverrideLoadCompanySplash;

  void Describe(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void CreateManagers() const;

  Engine::TemplatePtr _settingsManager, _fileManager, _nativeEventsReceiver, _androidOrvikGamesOnDeviceGetter,
      _androidFileManager, _androidKeycainManager, _orvikCloudManager, _analyticsManager, _remoteTexturesManager,
      _libraryDataManager, _drivoLifecycleListener, _backgroundMusic, _localizationManager, _screenLoader,
      _soundManager, _windowManager, _creativeManager, _endSessionDataManager, _deepLinkManager;
};

}  // namespace OrvikCore
