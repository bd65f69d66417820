#pragma once

#include <string>

namespace OrvikCore::OrvikCloud {

/// Makes a reply fit for the log by hiding the values of its tokens and passphrase. The text need not be whole JSON.
std::string MaskSecrets(std::string text);

}  // namespace OrvikCore::OrvikCloud
