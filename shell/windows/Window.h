#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace OrvikCore {

/// The base of every pop-up window. `WindowManager` opens one from its template.
class Window : public Engine::Component {
 public:
  /// As a close sound: close silently, and not with the game's default sound.
  static constexpr const char* NO_SOUND = "__NO_SOUND__";

  static inline Engine::Event<Window&> OnWindowOpenEvent;
  static inline Engine::Event<Window&> OnWindowCloseEvent;
  static inline Engine::Event<Window&> OnWindowDestroyEvent;

  /// Announces the closing and plays its sound, but destroys nothing. An override calls this first, and then
  /// `CloseWindowEnd`, at once or after its own animation. Buttons can call it by name.
  virtual void CloseWindow();
  void CloseWindowEnd();
  bool IsClosing() const { return _isClosing; }

  void OnWindowOpen();
  /// On the channel that is audible at the moment.
  static void PlaySound(const std::string& soundName);

  void Describe(Engine::Fields& fields) override;

  std::string openWindowSoundName;
  std::string closeWindowSoundName;

 protected:
  Window() = default;

  /// An override calls this too.
  void OnDestroy() override;

 private:
  bool _isClosing = false;
};

}  // namespace OrvikCore
