#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Json.h"

/// Lenient access to JSON from outside: a value that does not fit is logged and reads as the type's default.
namespace OrvikCore::Utils {

/// For `int`, `int64_t`, `float`, `double`, `std::string` and `bool`. Numbers are also read from texts, and any value
/// can be read as its text.
template <class T>
T CastValueFromJson(const Engine::Json& value);

template <>
int CastValueFromJson(const Engine::Json& value);
template <>
int64_t CastValueFromJson(const Engine::Json& value);
template <>
float CastValueFromJson(const Engine::Json& value);
template <>
double CastValueFromJson(const Engine::Json& value);
template <>
std::string CastValueFromJson(const Engine::Json& value);
template <>
bool CastValueFromJson(const Engine::Json& value);

/// The value at the end of a path of keys through nested dictionaries. None when it is missing or null.
const Engine::Json* FindValueInJsonDictionary(const Engine::Json& dictionary, const std::vector<std::string>& keysPath);

template <class T>
T GetValueFromJsonDictionary(const Engine::Json& dictionary, const std::vector<std::string>& keysPath) {
  const Engine::Json* value = FindValueInJsonDictionary(dictionary, keysPath);
  return value ? CastValueFromJson<T>(*value) : T{};
}

using JsonVisitor = std::function<void(const Engine::Json&)>;
void ForEachInJsonList(const Engine::Json& list, const JsonVisitor& visit);
void ForEachInListString(std::string_view stringToParse, const JsonVisitor& visit);

template <class T>
std::vector<T> GetListFromJsonList(const Engine::Json& list) {
  std::vector<T> values;
  ForEachInJsonList(list, [&values](const Engine::Json& value) { values.push_back(CastValueFromJson<T>(value)); });
  return values;
}

template <class T>
std::vector<T> GetListFromString(std::string_view stringToParse) {
  std::vector<T> values;
  ForEachInListString(stringToParse,
                      [&values](const Engine::Json& value) { values.push_back(CastValueFromJson<T>(value)); });
  return values;
}

}  // namespace OrvikCore::Utils
