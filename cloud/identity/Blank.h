#pragma once

#include <algorithm>
#include <string_view>

#include "engine/ui/text/Unicode.h"

namespace OrvikCore {

/// Empty, or only white space of any script.
inline bool IsBlank(std::string_view text) {
  return std::ranges::all_of(Engine::Unicode::Decode(text), Engine::Unicode::IsWhiteSpace);
}

}  // namespace OrvikCore
