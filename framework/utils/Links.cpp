#include "framework/utils/Links.h"

#include "device/Phone.h"
#include "framework/utils/Logging.h"

namespace OrvikCore::Utils {
namespace {

/// Gives the reason when the link could not be opened.
std::optional<std::string> StartView(const std::string& url, const std::string& package) {
  try {
    Device::Phone::Current().GetIntents().StartView(url, package);
    return std::nullopt;
  } catch (const Device::DeviceError& error) {
    return error.what();
  }
}

}  // namespace

bool OpenSpecialUrlAndroid(const std::string& url, const std::string& package, const std::string& fallbackUrl,
                           const std::function<void()>& fallbackAction) {
  if (url.empty() && fallbackUrl.empty()) {
    SystemLogError("url and fallbackUrl are null or empty!");
    return false;
  }
  const bool hasFailed = StartView(url, package).has_value();
  if (!hasFailed) return true;

  if (fallbackUrl.empty()) {
    if (fallbackAction) fallbackAction();
    return false;
  }
  const auto error = StartView(fallbackUrl, "");
  if (error) SystemLogError("OpenSpecialUrlAndroid: Failed! fallbackUrl[{}] Exception[{}]", fallbackUrl, *error);
  return !error;
}

}  // namespace OrvikCore::Utils
