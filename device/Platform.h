#pragma once

namespace Device {

/// Which platform branch the framework takes. The game runs its Android branch everywhere; the others are reached by
/// tests, and by an editor run.
struct PlatformFlags {
  bool isEditor = false;
  bool isIOS = false;
  bool isAndroid = true;
};

inline constexpr PlatformFlags ANDROID_BUILD{};
inline constexpr PlatformFlags IOS_BUILD{.isIOS = true, .isAndroid = false};
inline constexpr PlatformFlags EDITOR_BUILD{.isEditor = true, .isAndroid = false};

const PlatformFlags& Platform();

/// Managers choose their branch when they are created, so switch before the game starts.
void SetPlatform(PlatformFlags flags);

}  // namespace Device
