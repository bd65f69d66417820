#include "framework/utils/JsonValues.h"

#include <nlohmann/json.hpp>

#include "framework/utils/Logging.h"
#include "framework/utils/Numbers.h"

namespace OrvikCore::Utils {
namespace {

using Engine::Json;

std::string TextOf(const Json& value) {
  if (value.is_null()) return "";
  if (value.is_string()) return value.get<std::string>();
  // The shortest form, so that 3.0 is "3" and reads as an integer.
  if (value.is_number_float()) return fmt::format("{}", value.get<double>());
  return Engine::DumpJson(value);
}

template <class Number>
Number NumberOf(const Json& value) {
  const std::string text = TextOf(value);
  if (const auto number = ParseNumber<Number>(text)) return *number;
  SystemLogError("Cant parse to {} stringValue[{}]", std::is_integral_v<Number> ? "int" : "float", text);
  return 0;
}

}  // namespace

template <>
int CastValueFromJson(const Json& value) {
  return NumberOf<int>(value);
}

template <>
int64_t CastValueFromJson(const Json& value) {
  return NumberOf<int64_t>(value);
}

template <>
float CastValueFromJson(const Json& value) {
  return NumberOf<float>(value);
}

template <>
double CastValueFromJson(const Json& value) {
  return NumberOf<double>(value);
}

template <>
std::string CastValueFromJson(const Json& value) {
  return TextOf(value);
}

template <>
bool CastValueFromJson(const Json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (!value.is_null()) SystemLogError("Wrong type! T[boolean] and got type {}", value.type_name());
  return false;
}

const Json* FindValueInJsonDictionary(const Json& dictionary, const std::vector<std::string>& keysPath) {
  if (!dictionary.is_object()) {
    SystemLogError("dictionary is null!");
    return nullptr;
  }
  const Json* current = &dictionary;
  for (const std::string& key : keysPath) {
    const bool isLast = &key == &keysPath.back();
    const auto found = current->find(key);
    if (found == current->end()) {
      SystemLogError("{} key[{}]", isLast ? "No value found for" : "No key found!", key);
      return nullptr;
    }
    current = &*found;
    if (isLast) return current->is_null() ? nullptr : current;
    if (!current->is_object()) {
      SystemLogError("object is not Dictionary<string, object>! key[{}]", key);
      return nullptr;
    }
  }
  return nullptr;
}

void ForEachInJsonList(const Json& list, const JsonVisitor& visit) {
  if (!list.is_array()) return SystemLogError("list is null!");
  for (const Json& value : list) visit(value);
}

void ForEachInListString(std::string_view stringToParse, const JsonVisitor& visit) {
  if (stringToParse.empty()) return SystemLogError("stringToParse is null or empty!");
  const Json list = Engine::ParseJson(stringToParse);
  if (!list.is_array()) return SystemLogError("result not an of List<object> type!");
  ForEachInJsonList(list, visit);
}

}  // namespace OrvikCore::Utils
