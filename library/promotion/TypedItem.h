#pragma once

#include <memory>
#include <string>

#include "framework/utils/Records.h"

namespace OrvikCore {

/// An entry of a reply's list: the name of its kind, and its record as a JSON text of its own.
struct TypedItem {
  void Describe(Engine::Fields& fields) {
    fields("type", type);
    fields("data", data);
  }

  /// None, with an error line, when the text is not such a record.
  template <class Record>
  std::unique_ptr<Record> Read() const {
    auto record = std::make_unique<Record>();
    return Utils::TryLoadSerializableClassFromString(data, *record) ? std::move(record) : nullptr;
  }

  std::string type, data;
};

}  // namespace OrvikCore
