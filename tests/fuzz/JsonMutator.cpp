// Changing bytes at random nearly always spoils a JSON text, and then only the parser is tested. This changes one
// value.
#include <nlohmann/json.hpp>

#include "tests/monkey/Dice.h"

extern "C" size_t LLVMFuzzerMutate(char* bytes, size_t size, size_t maxSize);

namespace {

using Json = nlohmann::ordered_json;
using Testing::Dice;

constexpr size_t MAX_DEPTH = 50;

const Json& Extremes() {
  // Mostly values at the edge of a type, such as the limits of 32 and 64 bits and numbers close to
  // the largest float and double, together with texts that look like numbers, formats, paths or
  // markup.
  static const Json extremes = Json::parse(R"([null, true, false, 0, 1, -1, 2, 1000001, 2147483647, -2147483648,
      4294967296, 9223372036854775807, -9223372036854775808, 18446744073709551615, 0.5, 1e-40, 3e38, -3e38, 1e308,
      "", " ", "1", "-1", "NaN", "{0}{", "../../x", "file:///dev/zero", "<size=99999>A", "None", [], {}, [null], [{}]])");
  return extremes;
}

/// Discarded when it is no JSON, or nested too deeply to walk.
Json Parse(std::string_view text) {
  const auto isShallow = [](size_t depth, Json::parse_event_t, Json&) { return depth < MAX_DEPTH; };
  // The last argument turns exceptions off: bad text gives a discarded value, for which
  // is_object() is false.
  return Json::parse(text, isShallow, false);
}

// Changed strings may hold invalid UTF-8, on which dump would throw by default; here such bytes
// are replaced.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// The pointers lead into the tree itself, root included, and hold only until a list or object in
// it is changed.
void Gather(Json& json, std::vector<Json*>& values) {
  values.push_back(&json);
  if (!json.is_structured()) return;
  for (Json& child : json) Gather(child, values);
}

// Needs a list or object with at least one child, or the range of the draw would end at -1. Arrays
// may have an element doubled; objects only lose members.
void ChangeList(Json& list, Dice& dice) {
  const auto child = std::next(list.begin(), dice.Between(0, static_cast<int>(list.size()) - 1));
  if (list.is_array() && dice.OneIn(2)) {
    // The copy is made first, because push_back may move the elements that child points to.
    list.push_back(Json(*child));
  } else {
    list.erase(child);
  }
}

void Change(Json& root, Dice& dice) {
  std::vector<Json*> values;
  Gather(root, values);
  Json& value = *dice.Pick(values);

  if (value.is_string()) {
    std::string text = value;
    // Records travel as texts inside other records.
    if (Json inner = Parse(text); inner.is_object() && !dice.OneIn(10)) {
      Change(inner, dice);
      value = Dump(inner);
      return;
    }
    if (dice.OneIn(2)) {
      const size_t size = text.size();
      // The spare 32 bytes give the mutator room to lengthen the text.
      text.resize(size + 32);
      value = text.substr(0, LLVMFuzzerMutate(text.data(), size, text.size()));
      return;
    }
  }
  if (value.is_structured() && !value.empty() && !dice.OneIn(4)) return ChangeList(value, dice);
  // The picked value is copied before the assignment, since it may be the very value replaced or
  // one that contains it.
  value = dice.OneIn(3) ? Json(*dice.Pick(values)) : dice.Pick(Extremes());
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(char* bytes, size_t size, size_t maxSize, unsigned seed) {
  Dice dice(seed);
  if (Json json = Parse({bytes, size}); json.is_object() && !dice.OneIn(8)) {
    Change(json, dice);
    // A result that is too long is dropped with bytes still untouched, and the plain mutation
    // below takes over.
    if (const std::string text = Dump(json); text.size() <= maxSize) return text.copy(bytes, maxSize);
  }
  return LLVMFuzzerMutate(bytes, size, maxSize);
}
