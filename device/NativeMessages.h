#pragma once

#include <string>

namespace Device {

/// How a plug-in answers: calls the named operation `method`, with one text, on the scene object named `object`.
void SendNativeMessage(const std::string& object, const std::string& method, const std::string& text);

}  // namespace Device
