#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

/// JSON that does not fit the field it is read into.
struct FieldError final : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The setting in which fields are read.
struct ReadContext {
  using Accepts = bool (*)(Object*);

  /// Authored content may hold no unknown field; stored and received records may.
  bool isStrict = true;
  /// Finds the node at a path, or the component of it that is acceptable.
  std::function<Object*(const std::string& path, Accepts accepts)> resolve;
};

/// Gives the copy of an object that lies inside a copied tree, and any other object itself.
using Remap = std::function<Object*(Object*)>;

/// How a type is read, written and copied. It exists for:
///  - bool, int, int64_t, float, double, std::string, Vec2, Vec3, Vec4 and Color (a number fills a whole vector);
///  - enumerations (read by name or number, written as a number);
///  - std::vector, std::optional, and std::map with text or enumeration keys;
///  - `Ref`s to nodes and components, by path;
///  - `std::shared_ptr`s to assets, by path, through `static T::Load(path)`;
///  - records, which have `void Describe(Fields&)`, and types with `void ReadJson(const Json&, const ReadContext&)`.
template <class T>
struct Codec;

/// The list of a type's fields and named operations. It serves scene loading, deep copy, clips and stored records:
///
///     void Whisk::Describe(Engine::Fields& fields) {
///       Selectable::Describe(fields);
///       fields("mixSoundEnabled", mixSoundEnabled);
///       fields.Operation("Destroy", this, &Whisk::Destroy);
///     }
///
/// A deep copy carries only what is listed.
class Fields final {
 public:
  struct Field {
    std::string_view name;
    void* value;
    void (*read)(void* value, const Json&, const ReadContext&);
    void (*write)(const void* value, Json&);
    void (*copy)(void* value, const void* from, const Remap&);
  };
  struct NamedOperation {
    std::string_view name;
    std::function<void(const Json& argument)> call;
  };

  template <class T>
  static Fields Of(const T& described) {
    Fields fields;
    const_cast<T&>(described).Describe(fields);  // Listing changes nothing.
    return fields;
  }

  template <class T>
  void operator()(std::string_view name, T& value) {
    Add({name, &value, [](void* v, const Json& j, const ReadContext& c) { Codec<T>::Read(*static_cast<T*>(v), j, c); },
         [](const void* v, Json& j) { Codec<T>::Write(*static_cast<const T*>(v), j); },
         [](void* v, const void* from, const Remap& remap) {
           Codec<T>::Copy(*static_cast<T*>(v), *static_cast<const T*>(from), remap);
         }});
  }

  /// Names a method with no or one argument, for buttons and clip events to call.
  template <class Self, class Class>
  void Operation(std::string_view name, Self* self, void (Class::*method)()) {
    Add(NamedOperation{name, [self, method](const Json&) { (self->*method)(); }});
  }
  template <class Self, class Class, class Argument>
  void Operation(std::string_view name, Self* self, void (Class::*method)(Argument)) {
    Add(NamedOperation{name, [self, method](const Json& json) {
                         std::decay_t<Argument> argument{};
                         Codec<std::decay_t<Argument>>::Read(argument, json, {});
                         (self->*method)(argument);
                       }});
  }

  const Field* FindField(std::string_view name) const;
  const NamedOperation* FindOperation(std::string_view name) const;

  /// Reads every field that fits, then throws a `FieldError` that names the others.
  void Read(const Json& json, const ReadContext& context) const;
  void Write(Json& json) const;
  void CopyFrom(const Fields& source, const Remap& remap) const;

 private:
  void Add(const Field& field);
  void Add(NamedOperation operation);

  std::vector<Field> _fields;
  std::vector<NamedOperation> _operations;
};

/// The few looks into a JSON value that the codecs need, so that they do without the library's heavy header.
namespace JsonAccess {

bool IsNull(const Json& json);
bool IsText(const Json& json);
size_t ArraySize(const Json& json);
const Json& Element(const Json& array, size_t index);
void ForEachMember(const Json& object, const std::function<void(const std::string&, const Json&)>& visit);
void MakeArray(Json& json);
void MakeObject(Json& json);
Json& Append(Json& array);
Json& Member(Json& object, const std::string& key);
bool ReadRecord(std::string_view text, const Fields& fields, std::string* error);
std::string WriteRecord(const Fields& fields);

}  // namespace JsonAccess

/// Each throws a `FieldError` for a value of another kind. Null reads as the empty text.
void ReadValue(const Json& json, bool& value);
void ReadValue(const Json& json, int& value);
void ReadValue(const Json& json, int64_t& value);
void ReadValue(const Json& json, float& value);
void ReadValue(const Json& json, double& value);
void ReadValue(const Json& json, std::string& value);
void ReadValue(const Json& json, Vec2& value);
void ReadValue(const Json& json, Vec3& value);
void ReadValue(const Json& json, Vec4& value);
void ReadValue(const Json& json, Color& value);

void WriteValue(Json& json, bool value);
void WriteValue(Json& json, int value);
void WriteValue(Json& json, int64_t value);
void WriteValue(Json& json, float value);
void WriteValue(Json& json, double value);
void WriteValue(Json& json, const std::string& value);
void WriteValue(Json& json, Vec2 value);
void WriteValue(Json& json, Vec3 value);
void WriteValue(Json& json, Vec4 value);
void WriteValue(Json& json, Color value);

template <class T>
T ValueOf(const Json& json) {
  T value{};
  ReadValue(json, value);
  return value;
}

/// None for null; throws a `FieldError` when the path leads to nothing acceptable.
Object* ResolveReference(const Json& path, const ReadContext& context, ReadContext::Accepts accepts);

/// The record serializer: compact JSON with the fields in their listed order.
template <class Record>
std::string ToJson(const Record& record) {
  return JsonAccess::WriteRecord(Fields::Of(record));
}

/// Fills a record from text, ignoring unknown fields. False when the text is broken or a value is of the wrong kind;
/// the fields that did fit are read all the same.
template <class Record>
bool FromJson(std::string_view text, Record& record, std::string* error = nullptr) {
  return JsonAccess::ReadRecord(text, Fields::Of(record), error);
}

template <class T>
struct PlainCodec {
  static void Write(const T&, Json&) {}
  static void Copy(T& value, const T& from, const Remap&) { value = from; }
};

template <class T, class... Options>
concept OneOf = (std::same_as<T, Options> || ...);

template <OneOf<bool, int, int64_t, float, double, std::string, Vec2, Vec3, Vec4, Color> T>
struct Codec<T> : PlainCodec<T> {
  static void Read(T& value, const Json& json, const ReadContext&) { ReadValue(json, value); }
  static void Write(const T& value, Json& json) { WriteValue(json, value); }
};

template <class E>
  requires std::is_enum_v<E>
struct Codec<E> : PlainCodec<E> {
  static E Named(const std::string& name) {
    if (const auto value = ParseEnum<E>(name)) return *value;
    throw FieldError("no value is named " + name);
  }
  static void Read(E& value, const Json& json, const ReadContext&) {
    value = JsonAccess::IsText(json) ? Named(ValueOf<std::string>(json)) : static_cast<E>(ValueOf<int>(json));
  }
  static void Write(const E& value, Json& json) { Codec<int>::Write(static_cast<int>(value), json); }
};

template <class T>
  requires requires(T record, Fields fields) { record.Describe(fields); }
struct Codec<T> {
  static void Read(T& record, const Json& json, const ReadContext& context) { Fields::Of(record).Read(json, context); }
  static void Write(const T& record, Json& json) { Fields::Of(record).Write(json); }
  static void Copy(T& record, const T& from, const Remap& remap) {
    Fields::Of(record).CopyFrom(Fields::Of(from), remap);
  }
};

template <class T>
  requires requires(T value, const Json& json, const ReadContext& context) { value.ReadJson(json, context); }
struct Codec<T> : PlainCodec<T> {
  static void Read(T& value, const Json& json, const ReadContext& context) { value.ReadJson(json, context); }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(std::vector<T>& list, const Json& json, const ReadContext& context) {
    list = std::vector<T>(JsonAccess::ArraySize(json));
    for (size_t i = 0; i < list.size(); ++i) {
      T element{};
      Codec<T>::Read(element, JsonAccess::Element(json, i), context);
      list[i] = std::move(element);
    }
  }
  static void Write(const std::vector<T>& list, Json& json) {
    JsonAccess::MakeArray(json);
    for (const T& element : list) Codec<T>::Write(element, JsonAccess::Append(json));
  }
  static void Copy(std::vector<T>& list, const std::vector<T>& from, const Remap& remap) {
    list.clear();
    for (const T& original : from) {
      T element{};
      Codec<T>::Copy(element, original, remap);
      list.push_back(std::move(element));
    }
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(std::optional<T>& value, const Json& json, const ReadContext& context) {
    value.reset();
    if (!JsonAccess::IsNull(json)) Codec<T>::Read(value.emplace(T{}), json, context);
  }
  static void Write(const std::optional<T>& value, Json& json) {
    if (value) Codec<T>::Write(*value, json);
  }
  static void Copy(std::optional<T>& value, const std::optional<T>& from, const Remap& remap) {
    value.reset();
    if (from) Codec<T>::Copy(value.emplace(T{}), *from, remap);
  }
};

template <class Key, class T>
struct Codec<std::map<Key, T>> {
  static void Read(std::map<Key, T>& map, const Json& json, const ReadContext& context) {
    map.clear();
    JsonAccess::ForEachMember(json, [&](const std::string& key, const Json& value) {
      if constexpr (std::is_enum_v<Key>) {
        Codec<T>::Read(map[Codec<Key>::Named(key)], value, context);
      } else {
        Codec<T>::Read(map[key], value, context);
      }
    });
  }
  static void Write(const std::map<Key, T>& map, Json& json) {
    JsonAccess::MakeObject(json);
    for (const auto& [key, value] : map) {
      if constexpr (std::is_enum_v<Key>) {
        Codec<T>::Write(value, JsonAccess::Member(json, EnumName(key)));
      } else {
        Codec<T>::Write(value, JsonAccess::Member(json, key));
      }
    }
  }
  static void Copy(std::map<Key, T>& map, const std::map<Key, T>& from, const Remap& remap) {
    map.clear();
    for (const auto& [key, value] : from) Codec<T>::Copy(map[key], value, remap);
  }
};

template <class T>
struct Codec<Ref<T>> : PlainCodec<Ref<T>> {
  static void Read(Ref<T>& ref, const Json& json, const ReadContext& context) {
    ref = dynamic_cast<T*>(ResolveReference(json, context, [](Object* o) { return dynamic_cast<T*>(o) != nullptr; }));
  }
  static void Copy(Ref<T>& ref, const Ref<T>& from, const Remap& remap) { ref = static_cast<T*>(remap(from.Get())); }
};

template <class T>
struct Codec<std::shared_ptr<T>> : PlainCodec<std::shared_ptr<T>> {
  static void Read(std::shared_ptr<T>& asset, const Json& json, const ReadContext&) {
    const std::string path = ValueOf<std::string>(json);
    asset = path.empty() ? nullptr : T::Load(path);
    if (!asset && !path.empty()) throw FieldError("there is no resource " + path);
  }
};

}  // namespace Engine
