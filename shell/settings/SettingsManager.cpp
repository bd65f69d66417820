/*
 * Describes the two settings records and, at the first frame, passes the extra settings to the
 * managers that use them. A manager without an instance by then is passed over, and nothing here
 * tries again later.
 */
#include "shell/settings/SettingsManager.h"

#include "engine/input/Input.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/sound/BackgroundMusic.h"
#include "shell/sound/SoundManager.h"
#include "shell/windows/WindowManager.h"

namespace OrvikCore {

void SettingsManager::Describe(Engine::Fields& fields) {
  Singleton::Describe(fields);
  fields("settings", _settings);
  fields("extraSettings", _extraSettings);
}

void SettingsManager::OnDestroy() {
  // Warns only when the object destroyed is a surplus one, while another is the instance. The
  // instance itself goes silently.
  if (instance && !IsInstance()) Engine::Log::Warning("A settings manager was already created!");
}

void SettingsManager::InitExtraSettings() const {
  Engine::Input::SetMultiTouchEnabled(_extraSettings.multiTouchEnabled);
  if (WindowManager::instance) WindowManager::instance->AddNameBackScene(_extraSettings.nameBackScene);
  if (BackgroundMusic::instance) BackgroundMusic::instance->AddAudio(_extraSettings.backgroundMusics);
  if (SoundManager::instance) SoundManager::instance->AddAudioEvents(_extraSettings.audioEvents);
  if (LocalizationManager::instance) LocalizationManager::instance->InitSettings(_extraSettings.localizationSettings);
}

}  // namespace OrvikCore
