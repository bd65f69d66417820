#pragma once

#include "engine/scene/Singleton.h"

namespace OrvikCore {

/// Finds the maker's other apps on the device: those with its package prefix, its file provider and its signature.
class AndroidOrvikGamesOnDeviceGetter final : public Engine::Singleton<AndroidOrvikGamesOnDeviceGetter> {
 public:
  /// Their package ids, in the device's order. The device is scanned once between resumes.
  const std::vector<std::string>& GetOrvikAppsOnDeviceNotThis();

  /// Apps may have come or gone meanwhile.
  void OnGameResume() { _orvikAppsOnDeviceNotThis.reset(); }

 private:
  static std::vector<std::string> GetOrvikAppsOnDeviceNotThisInternal();

  std::optional<std::vector<std::string>> _orvikAppsOnDeviceNotThis;
};

}  // namespace OrvikCore
