/*
 * Reads JSON into the fields an object has described, writes them back, and copies them between
 * objects. A Fields list pairs names with untyped pointers and functions; Read, Write and CopyFrom
 * walk it, and the codecs behind those functions come back here to ReadValue, WriteValue and
 * JsonAccess. A value of the wrong kind raises a FieldError, mostly through Expect. Read gathers
 * these and throws one that names them together, which ReadRecord turns into false and a message.
 * The list points into the described object, which must therefore outlive it.
 */
#include "engine/core/Fields.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

void Expect(bool holds, const char* kind, const Json& json) {
  if (!holds) throw FieldError(fmt::format("expected {}, found {}", kind, json.type_name()));
}

template <class Integer>
void ReadInteger(const Json& json, Integer& value) {
  // 2^31 for int and 2^63 for int64_t. A double holds both exactly but not the largest int64_t, so
  // the upper bound is this limit, excluded.
  const double limit = -static_cast<double>(std::numeric_limits<Integer>::min());
  // The kind is tested first, because get on a non-number throws the library's own exception and
  // not a FieldError.
  Expect(json.is_number() && json.get<double>() >= -limit && json.get<double>() < limit, "a whole number", json);
  value = json.get<Integer>();
}

template <class Vector>
void ReadVector(const Json& json, Vector& value) {
  if (json.is_number()) {
    value = Vector(ValueOf<float>(json));
    return;
  }
  Expect(json.is_object() || (json.is_array() && json.size() == Vector::length()), "a vector", json);
  // A component missing from an object is 0, so {"y": 3} gives a Vec3 of (0, 3, 0), while a list
  // must have the exact length.
  for (int i = 0; i < Vector::length(); ++i) {
    value[i] = ValueOf<float>(json.is_array() ? json[i] : json.value(std::string(1, "xyzw"[i]), Json(0)));
  }
}

void WriteComponents(Json& json, const char* names, std::initializer_list<float> values) {
  for (float value : values) WriteValue(json[std::string(1, *names++)], value);
}

// The first of equal names wins. The result points into the vector, so a later Add may leave it
// dangling.
template <class Entry>
const Entry* FindNamed(const std::vector<Entry>& entries, std::string_view name) {
  const auto found = std::ranges::find(entries, name, &Entry::name);
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace

void ReadValue(const Json& json, bool& value) {
  Expect(json.is_boolean(), "true or false", json);
  value = json.get<bool>();
}

void ReadValue(const Json& json, int& value) { ReadInteger(json, value); }
void ReadValue(const Json& json, int64_t& value) { ReadInteger(json, value); }

void ReadValue(const Json& json, float& value) {
  // A double beyond the float range, such as 1e39, is refused here, since converting it has no
  // defined result.
  Expect(json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<float>::max(), "a number", json);
  value = json.get<float>();
}

void ReadValue(const Json& json, double& value) {
  Expect(json.is_number(), "a number", json);
  value = json.get<double>();
}

void ReadValue(const Json& json, std::string& value) {
  Expect(json.is_string() || json.is_null(), "a text", json);
  value = json.is_null() ? "" : json.get<std::string>();
}

void ReadValue(const Json& json, Vec2& value) { ReadVector(json, value); }
void ReadValue(const Json& json, Vec3& value) { ReadVector(json, value); }
void ReadValue(const Json& json, Vec4& value) { ReadVector(json, value); }

void ReadValue(const Json& json, Color& value) {
  if (json.is_string()) {
    const auto parsed = Color::Parse(json.get<std::string>());
    Expect(parsed.has_value(), "a colour", json);
    value = *parsed;
  } else if (json.is_object()) {
    // Channels left out are 1, unlike vector components: {"r": 0} gives (0, 1, 1, 1).
    const auto channel = [&json](const char* name) { return ValueOf<float>(json.value(name, Json(1))); };
    value = {channel("r"), channel("g"), channel("b"), channel("a")};
  } else {
    // A lone 0.5 fills alpha as well, and a list needs four entries.
    const auto channels = ValueOf<Vec4>(json);
    value = {channels.x, channels.y, channels.z, channels.w};
  }
}

void WriteValue(Json& json, bool value) { json = value; }
void WriteValue(Json& json, int value) { json = value; }
void WriteValue(Json& json, int64_t value) { json = value; }
// JSON has no NaN or infinity. The library would dump them as null, which ReadValue refuses for a
// double.
void WriteValue(Json& json, double value) { json = std::isfinite(value) ? value : 0.; }
void WriteValue(Json& json, const std::string& value) { json = value; }
void WriteValue(Json& json, Vec2 value) { WriteComponents(json, "xy", {value.x, value.y}); }
void WriteValue(Json& json, Vec3 value) { WriteComponents(json, "xyz", {value.x, value.y, value.z}); }
void WriteValue(Json& json, Vec4 value) { WriteComponents(json, "xyzw", {value.x, value.y, value.z, value.w}); }
void WriteValue(Json& json, Color value) { WriteComponents(json, "rgba", {value.r, value.g, value.b, value.a}); }

void WriteValue(Json& json, float value) {
  // By way of its shortest spelling, so that 0.1 is written as such and not as 0.10000000149.
  const std::string shortest = fmt::to_string(value);
  double widened = 0;
  std::from_chars(shortest.data(), shortest.data() + shortest.size(), widened);
  WriteValue(json, widened);
}

Object* ResolveReference(const Json& path, const ReadContext& context, ReadContext::Accepts accepts) {
  // Null clears the reference. With no resolver, as under ReadRecord, any other path ends in a
  // FieldError.
  if (path.is_null()) return nullptr;
  const auto text = ValueOf<std::string>(path);
  Object* found = context.resolve ? context.resolve(text, accepts) : nullptr;
  if (!found) throw FieldError(fmt::format("nothing of the field's type is at \"{}\"", text));
  return found;
}

void Fields::Add(const Field& field) { _fields.push_back(field); }
void Fields::Add(NamedOperation operation) { _operations.push_back(std::move(operation)); }
const Fields::Field* Fields::FindField(std::string_view name) const { return FindNamed(_fields, name); }
const Fields::NamedOperation* Fields::FindOperation(std::string_view name) const {
  return FindNamed(_operations, name);
}

void Fields::Read(const Json& json, const ReadContext& context) const {
  std::string faults;
  JsonAccess::ForEachMember(json, [&](const std::string& name, const Json& value) {
    const Field* field = FindField(name);
    // A lenient read leaves the field as it was on null. A strict one hands null to the codec,
    // which empties a text but refuses a number.
    if (!context.isStrict && (!field || value.is_null())) return;
    try {
      if (!field) throw FieldError("there is no such field");
      field->read(field->value, value, context);
    } catch (const FieldError& fault) {
      // One fault does not stop the rest. They join up as "gain: expected a number, found string;
      // glow: there is no such field", and a nested record's faults follow its own field name.
      faults += fmt::format("{}{}: {}", faults.empty() ? "" : "; ", name, fault.what());
    }
  });
  if (!faults.empty()) throw FieldError(faults);
}

void Fields::Write(Json& json) const {
  // Makes a record without fields {} and not null. A field whose codec writes nothing, such as an
  // empty optional, stays null.
  json = Json::object();
  for (const Field& field : _fields) field.write(field.value, json[std::string(field.name)]);
}

// Fields are paired by position and their types are not checked, so both lists must come from the
// same Describe with the same order. A shorter source makes at throw.
void Fields::CopyFrom(const Fields& source, const Remap& remap) const {
  for (size_t i = 0; i < _fields.size(); ++i) _fields[i].copy(_fields[i].value, source._fields.at(i).value, remap);
}

namespace JsonAccess {

bool IsNull(const Json& json) { return json.is_null(); }
bool IsText(const Json& json) { return json.is_string(); }

size_t ArraySize(const Json& json) {
  Expect(json.is_array(), "a list", json);
  return json.size();
}

const Json& Element(const Json& array, size_t index) { return array[index]; }

void ForEachMember(const Json& object, const std::function<void(const std::string&, const Json&)>& visit) {
  Expect(object.is_object(), "an object", object);
  for (const auto& [name, value] : object.get_ref<const Json::object_t&>()) visit(name, value);
}

void MakeArray(Json& json) { json = Json::array(); }
void MakeObject(Json& json) { json = Json::object(); }
// The new element starts as null. Write it before appending another, which may move the elements
// and invalidate the reference.
Json& Append(Json& array) { return array.emplace_back(); }
Json& Member(Json& object, const std::string& key) { return object[key]; }

bool ReadRecord(std::string_view text, const Fields& fields, std::string* error) {
  const Json json = ParseJson(text, error);
  if (json.is_discarded()) return false;
  try {
    // No resolver is given. Only a FieldError becomes false; other exceptions pass through to the
    // caller.
    fields.Read(json, {.isStrict = false});
    return true;
  } catch (const FieldError& fault) {
    if (error) *error = fault.what();
    return false;
  }
}

std::string WriteRecord(const Fields& fields) {
  Json json;
  fields.Write(json);
  return DumpJson(json);
}

}  // namespace JsonAccess
}  // namespace Engine
