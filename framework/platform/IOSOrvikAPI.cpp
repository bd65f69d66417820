/*
 * Forwards calls to the iOS plug-in, each behind the same check. CheckCall decides whether the
 * plug-in can be reached and logs when it cannot; the caller then returns an empty text or false,
 * or does nothing.
 */
#include "framework/platform/IOSOrvikAPI.h"

#include "device/IOSPlugin.h"
#include "framework/utils/Logging.h"
#include "framework/utils/Platform.h"

namespace OrvikCore {
namespace {

// Dereferences the current plug-in without a test, so CheckCall must have returned true first. The
// callers rely on short-circuit evaluation for that order.
Device::IOSPlugin& Plugin() { return *Device::IOSPlugin::Current; }

}  // namespace

std::string IOSOrvikAPI::GetCountryCode() { return CheckCall(__func__) ? Plugin().GetCountryCode() : ""; }

std::string IOSOrvikAPI::GetCultureInfo() { return CheckCall(__func__) ? Plugin().GetCultureInfo() : ""; }

std::string IOSOrvikAPI::GetAppGroupSharedFolder() {
  constexpr std::string_view FILE_SCHEME = "file:///";
  if (!CheckCall(__func__)) return "";
  std::string folder = Plugin().GetAppGroupSharedFolder();
  if (const size_t start = folder.find("var/"); start != std::string::npos) folder.erase(0, start);
  if (folder.starts_with(FILE_SCHEME)) folder.erase(0, FILE_SCHEME.size());
  if (folder.ends_with('/')) folder.pop_back();
  return folder;
}

std::string IOSOrvikAPI::GetKeychainString(const std::string& key) {
  return CheckCall(__func__) ? Plugin().GetKeychainString(key) : "";
}

bool IOSOrvikAPI::SetKeychainString(const std::string& key, const std::string& value) {
  return CheckCall(__func__) && Plugin().SetKeychainString(key, value);
}

bool IOSOrvikAPI::RemoveKeychain(const std::string& key) { return CheckCall(__func__) && Plugin().RemoveKeychain(key); }

void IOSOrvikAPI::RateApp(const std::string& fallbackRateUrl) {
  if (CheckCall(__func__)) Plugin().RateApp(fallbackRateUrl);
}

void IOSOrvikAPI::OpenGameWithInfo(const std::string& urlScheme, const std::string& itunesLink) {
  if (CheckCall(__func__)) Plugin().OpenGameWithInfo(urlScheme, itunesLink);
}

void IOSOrvikAPI::OpenUrl(const std::string& url) {
  if (CheckCall(__func__)) Plugin().OpenUrl(url);
}

void IOSOrvikAPI::OpenAppInStore(int64_t storeId) {
  if (CheckCall(__func__)) Plugin().OpenAppInStore(storeId);
}

bool IOSOrvikAPI::IsGameInstalled(const std::string& urlScheme) {
  return CheckCall(__func__) && Plugin().IsGameInstalled(urlScheme);
}

void IOSOrvikAPI::OnGameResume() {
  if (CheckCall(__func__)) Plugin().OnGameResume();
}

void IOSOrvikAPI::ContactUs() {
  if (CheckCall(__func__)) Plugin().ContactUs();
}

// Takes the caller's `__func__`, so that the log names the function that was called.
bool IOSOrvikAPI::CheckCall(const char* info) {
  // An editor run that targets iOS is a normal case, so it gets a plain log line, whatever
  // SuppressPlatformError says.
  if (Utils::IsIOS() && Utils::IsEditor()) {
    Utils::SystemLog("Called IOSOrvikAPI[{}] in the Editor.", info);
    return false;
  }
  // A null plug-in on iOS is refused as well, and reported with the same platform error.
  if (Utils::IsIOS() && Device::IOSPlugin::Current) return true;
  if (!SuppressPlatformError) Utils::SystemLogError("Current platform is not IOS!");
  return false;
}

}  // namespace OrvikCore
