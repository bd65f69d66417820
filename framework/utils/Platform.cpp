#include "framework/utils/Platform.h"

#include "engine/core/Enum.h"
#include "engine/storage/Settings.h"
#include "framework/utils/Logging.h"

namespace OrvikCore::Utils {
namespace {

constexpr const char* FORCE_PLATFORM_KEY = "OrvikCore_EditorForcePlatform";

}  // namespace

void SetForcePlatformForNextPlayMode(EditorForcePlatformType platform) {
  Engine::Settings::SetInt(FORCE_PLATFORM_KEY, static_cast<int>(platform));
  SystemLog("The next editor run is forced to platform[{}]", Engine::EnumName(platform));
}

void LoadEditorForcePlatformIfNeeded() {
  if (!IsEditor() || !Engine::Settings::HasKey(FORCE_PLATFORM_KEY)) return;
  const auto platform = static_cast<EditorForcePlatformType>(Engine::Settings::GetInt(FORCE_PLATFORM_KEY));
  Device::SetPlatform({.isEditor = true,
                       .isIOS = platform == EditorForcePlatformType::IOS,
                       .isAndroid = platform == EditorForcePlatformType::Android});
  Engine::Log::Warning("This editor run is forced to platform[{}]", Engine::EnumName(platform));
  Engine::Settings::DeleteKey(FORCE_PLATFORM_KEY);
}

}  // namespace OrvikCore::Utils
