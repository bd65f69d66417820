#include "engine/core/Json.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

constexpr size_t MAX_BYTES = 16 << 20;
constexpr int MAX_DEPTH = 100;

/// Copying and writing a value recurse, so the depth is bounded before there is one.
bool IsTooDeep(std::string_view text) {
  int depth = 0;
  bool isInString = false;
  for (size_t i = 0; i < text.size() && depth <= MAX_DEPTH; ++i) {
    const char c = text[i];
    if (c == '"') {
      isInString = !isInString;
    } else if (isInString) {
      i += c == '\\';
    } else {
      depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
  }
  return depth > MAX_DEPTH;
}

Json Refuse(std::string* error, std::string reason) {
  if (error) *error = std::move(reason);
  return Json(Json::value_t::discarded);
}

}  // namespace

Json ParseJson(std::string_view text, std::string* error) {
  if (text.size() > MAX_BYTES) return Refuse(error, "the JSON text is too long");
  if (IsTooDeep(text)) return Refuse(error, "the JSON text is nested too deeply");
  try {
    return Json::parse(text);
  } catch (const Json::exception& failure) {
    // The rest of the message quotes the text, which may hold a secret.
    const std::string message = failure.what();
    return Refuse(error, message.substr(0, message.find("; last read")));
  }
}

std::string DumpJson(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace Engine
