#pragma once

#include "engine/assets/Resources.h"

namespace Engine {

/// A field for a shared record, which is either written in place or named by the path of its file under data/.
template <class Record>
class DataRecord final {
 public:
  explicit operator bool() const { return _record != nullptr; }
  const Record& operator*() const { return *_record; }
  const Record* operator->() const { return _record.get(); }

  void ReadJson(const Json& json, const ReadContext& context) {
    if (JsonAccess::IsText(json)) {
      const std::string path = ValueOf<std::string>(json);
      _record = Resources::LoadShared<Record>(path);
      if (!_record) throw FieldError("there is no usable data file " + path);
    } else {
      auto record = std::make_shared<Record>();
      Codec<Record>::Read(*record, json, context);
      _record = std::move(record);
    }
  }

 private:
  std::shared_ptr<const Record> _record;
};

}  // namespace Engine
