#pragma once

#include <string>

#include "engine/ui/text/Text.h"
#include "shell/localization/rtl/RTLUtils.h"

namespace OrvikCore {

/// Shows a text of the service's on a label that does not wrap. It may be in a language that runs from right to left.
inline void SetLabel(Engine::Text& label, const std::string& text) {
  RTLUtils::SetRTLText(text, {.lines = false}, &label);
}

}  // namespace OrvikCore
