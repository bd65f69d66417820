#pragma once

#include <functional>
#include <optional>
#include <string>

#include "cloud/links/AppContentData.h"
#include "engine/scene/Singleton.h"

namespace OrvikCore::DeepLink {

/// Makes and reads the links by which the maker's apps open one another. They are signed with the device token, which
/// only those apps, and only on this device, can know.
class DeepLinkManager final : public Engine::Singleton<DeepLinkManager> {
 public:
  /// The signed payload.
  struct Data {
    void Describe(Engine::Fields& fields);

    int gameId = 0;
    int orvikcoreVersion = 0;
    int buildNumber = 0;
    std::optional<AppContentData> appContentData;
  };

  /// For a game that wants to act on an arriving link.
  static inline std::function<bool(const AppContentData&)> TryUseDeepLinkContentAction;

  /// The url, "?" and the token; the bare url while there is no device token to sign with.
  static std::string AddDataToUrl(const std::string& url, const std::optional<AppContentData>& appContentData);

  /// The content of the last link that verified.
  const std::optional<AppContentData>& LastContent() const { return _lastContent; }

 private:
  void OnInstanceCreated() override;
  void OnDeepLinkActivated(const std::string& url);
  Engine::Routine ReadLink(std::string url, std::string token);

  std::optional<AppContentData> _lastContent;
};

}  // namespace OrvikCore::DeepLink
