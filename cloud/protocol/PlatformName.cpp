/*
 * Turns the Android store chosen in the main settings into the lowercase name that the cloud
 * service knows; a store without a case is logged and becomes "unknown".
 */
#include "cloud/protocol/PlatformName.h"

#include "framework/utils/Logging.h"
#include "shell/settings/SettingsManager.h"

namespace OrvikCore::Utils {

std::string GetPlatformNameForOrvikCloud() {
  using enum GameSettings::AndroidStoreType;
  const auto store = SettingsManager::Instance->MainSettings().androidStore;
  switch (store) {
    case GooglePlay: return "googleplay";
    case AmazonAppStore: return "amazon";
    case HUAWEIAppGallery: return "huawei";
  }
  SystemLogError("No case found for appstore[{}]", Engine::EnumName(store));
  return "unknown";
}

}  // namespace OrvikCore::Utils
