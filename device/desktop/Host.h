#pragma once

#include <string>

#include "device/DeviceInfo.h"
#include "device/Locale.h"

/// What the computer and its user's session supply when the options name nothing.
namespace Device::Host {

/// Under $XDG_DATA_HOME.
std::string DefaultDeviceFolder();

/// The user's pictures folder, by whatever name their desktop gave it.
std::string PicturesFolder();

/// The language of the user's messages.
Locale UserLocale();

DeviceInfo Describe(int sdkInt);

}  // namespace Device::Host
