#pragma once

#include <optional>
#include <span>
#include <string>
#include <unordered_map>

#include "engine/core/Fields.h"

namespace OrvikCore {

/// Looks up the texts that the service sends as a list. Of a repeated key the first counts.
class TextTable final {
 public:
  struct Entry {
    void Describe(Engine::Fields& fields);

    std::string key, value;
  };

  /// `entries` is read at the first call only. An unknown key gives the fall-back text or, without one, an error line
  /// and the key itself.
  std::string Find(std::span<const Entry> entries, const std::string& key,
                   const std::optional<std::string>& fallBackText) const;

 private:
  mutable std::unordered_map<std::string, std::string> _texts;
};

}  // namespace OrvikCore
