#pragma once

#include "device/Platform.h"

namespace OrvikCore::Utils {

inline bool IsEditor() { return Device::Platform().isEditor; }
inline bool IsIOS() { return Device::Platform().isIOS; }
inline bool IsAndroid() { return Device::Platform().isAndroid; }
/// On an Android device, as opposed to an editor run that aims at one.
inline bool IsAndroidBuild() { return IsAndroid() && !IsEditor(); }

enum class EditorForcePlatformType { None = 0, Android = 1, IOS = 2 };

/// Has the next editor run, and only that one, aim at a platform.
void SetForcePlatformForNextPlayMode(EditorForcePlatformType platform);
/// Takes up that choice at the start of an editor run. A device build ignores it.
void LoadEditorForcePlatformIfNeeded();

}  // namespace OrvikCore::Utils
