#pragma once

#include <functional>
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

  /// Announces the closing and plays its sound, but destroys nothing; a second call does nothing at all. An override
  /// closes through `CloseOnce`. Buttons can call it by name.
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

  /// Announces the closing and plays its sound, and then calls `then`, which ends in `CloseWindowEnd` at once or after
  /// the window's own animation. A window that is closing already is left alone, so it closes once however often it
  /// is asked to.
  void CloseOnce(const std::function<void()>& then);

  /// An override calls this too.
  void OnDestroy() override;

 private:
  bool _isClosing = false;
};

}  // namespace OrvikCore
