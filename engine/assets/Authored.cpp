/*
 * Reads authored JSON and works out its parameters, repetitions and bases into one plain tree. A
 * file's text is parsed, its defaults are overlaid with the given values and filled in, and its
 * "each" elements are repeated. Only then are bases loaded, since their names may come from
 * parameters. Each base goes through the same steps, one level deeper, before the node that named
 * it is laid over it. Failures travel as exceptions up to `Parse`, which logs them and gives null.
 */
#include "engine/assets/Authored.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace Engine::Authored {
namespace {

// Depth counts bases nested in bases, so a file that leads back to itself ends in an error instead
// of endless recursion.
constexpr int MAX_BASES = 32;

Json ParseOrThrow(std::string_view text) {
  std::string error;
  Json json = ParseJson(text, &error);
  if (json.is_discarded()) throw FieldError(error);
  return json;
}

/// Removes a key and gives its value, or null.
Json Take(Json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end()) return nullptr;
  Json value = std::move(*found);
  object.erase(found);
  return value;
}

/// Parameters that are not given stay as they are, for an inner "each" to fill.
std::string FillText(std::string text, const Json& values) {
  // The search goes on behind an inserted text, so placeholders inside a filling are not filled in
  // turn. With a = "xy", "${a}${b}" becomes "xy${b}", `start` becomes 1 and the next search begins
  // at 2. An empty filling wraps `start` back by one, which the + 1 makes good.
  for (size_t start = text.find("${"); start != text.npos; start = text.find("${", start + 1)) {
    const size_t end = text.find('}', start);
    const auto value = end == text.npos ? values.end() : values.find(text.substr(start + 2, end - start - 2));
    if (value == values.end()) continue;
    const std::string filling = value->is_string() ? value->get<std::string>() : value->dump();
    text.replace(start, end - start + 1, filling);
    start += filling.size() - 1;
  }
  return text;
}

Json Fill(const Json& json, const Json& values) {
  if (json.is_string()) {
    const auto& text = json.get_ref<const std::string&>();
    // A string that is one placeholder takes the value with its type: "${size}" with size 3
    // becomes the number 3, while "${size} m" becomes the text "3 m".
    const bool isWhole = text.starts_with("${") && text.find('}') == text.size() - 1;
    const auto value = isWhole ? values.find(text.substr(2, text.size() - 3)) : values.end();
    return value != values.end() ? *value : Json(FillText(text, values));
  }
  if (!json.is_structured()) return json;
  // Made with the same type, so that an empty list or object does not turn into null.
  Json filled(json.type());
  for (const auto& [key, value] : json.items()) {
    (json.is_array() ? filled.emplace_back() : filled[FillText(key, values)]) = Fill(value, values);
  }
  return filled;
}

/// Replaces each list element that has "each" by its repetitions.
void Repeat(Json& json) {
  if (json.is_array()) {
    for (Json& element : std::exchange(json, Json::array())) {
      const Json items = element.is_object() ? Take(element, "each") : nullptr;
      if (items.is_null()) json.push_back(std::move(element));
      for (size_t i = 0; !items.is_null() && i < JsonAccess::ArraySize(items); ++i) {
        // An object's own keys become the parameters; any other item is reached as "${item}". The
        // index counts from 0 and replaces a key of that name.
        Json values = items[i].is_object() ? items[i] : Json{{"item", items[i]}};
        values["index"] = i;
        json.push_back(Fill(element, values));
      }
    }
  }
  // Inner lists come after the outer filling, so an outer item can supply the list of an inner
  // "each".
  if (json.is_structured()) {
    for (Json& inner : json) Repeat(inner);
  }
}

void LayOver(Json& base, const Json& top);

void LayChildrenOver(Json& children, const Json& top) {
  // Only the base's children are matched, so that new ones may share a name.
  size_t inherited = children.size();
  for (const Json& child : top) {
    // A child without a name matches nothing and is appended.
    size_t i = child.contains("name") ? 0 : inherited;
    while (i < inherited && children[i].value("name", Json()) != child["name"]) ++i;
    if (i == inherited) {
      children.push_back(child);
    } else if (child.value("remove", false)) {
      children.erase(i);
      // Keeps the border between the base's children and new ones. With three inherited, a new
      // child sits at 3; erasing one moves it to 2, which is again the first index past the
      // border.
      --inherited;
    } else {
      LayOver(children[i], child);
    }
  }
}

// Objects merge key by key, and children by name. Anything else, other lists and null included,
// replaces what was there.
void LayOver(Json& base, const Json& top) {
  for (const auto& [key, value] : top.items()) {
    Json& under = base[key];
    if (key == "children" && under.is_array()) {
      LayChildrenOver(under, value);
    } else if (under.is_object() && value.is_object()) {
      LayOver(under, value);
    } else {
      under = value;
    }
  }
}

/// Fills in the parameters of a file's content and works out everything that it is built on.
class Expander final {
 public:
  explicit Expander(const std::string& baseFolder) : _baseFolder(baseFolder) {}

  Json ExpandFile(Json content, const Json& given, int depth) const {
    Json values = content.is_object() ? Take(content, "defaults") : nullptr;
    if (!given.is_null()) values.update(given);
    // The values are first filled from each other, so a default may mention another one, but only
    // one step deep.
    if (!values.is_null()) content = Fill(content, Fill(values, values));
    Repeat(content);
    // The values go on to the base of the file's root, where they win over that base's defaults.
    return ExpandNode(std::move(content), values, depth);
  }

 private:
  Json ExpandNode(Json node, Json values, int depth) const {
    if (!node.is_object()) return node;
    if (const auto children = node.find("children"); children != node.end()) {
      // Children get no values from here, so the base of a child sees only its own "with".
      for (Json& child : *children) {
        // Read beforehand, because expanding the child removes the key. "ui/Button" gives the name
        // "Button", unless the child or its base has one; `LayChildrenOver` needs names to match
        // by.
        const std::string base = child.is_object() ? child.value("base", "") : "";
        child = ExpandNode(std::move(child), nullptr, depth);
        if (!base.empty() && !child.contains("name")) child["name"] = base.substr(base.find_last_of('/') + 1);
      }
    }
    const Json base = Take(node, "base"), with = Take(node, "with");
    if (base.is_null()) return node;

    const std::string file = _baseFolder + "/" + base.get<std::string>() + ".json";
    const auto text = Resources::ReadFile(file);
    if (!text) throw FieldError("there is no base " + file);
    if (depth == MAX_BASES) throw FieldError(file + " is built on itself");
    if (!with.is_null()) values.update(with);
    Json expanded = ExpandFile(ParseOrThrow(*text), values, depth + 1);
    // The base is complete by now, so the node can change or remove children that come from deeper
    // bases.
    LayOver(expanded, node);
    return expanded;
  }

  const std::string& _baseFolder;
};

}  // namespace

Json Load(const std::string& folder, const std::string& path, const std::string& baseFolder) {
  const std::string file = folder + "/" + path + ".json";
  const auto text = Resources::ReadFile(file);
  return text ? Parse(*text, file, baseFolder) : nullptr;
}

Json Parse(std::string_view text, const std::string& source, const std::string& baseFolder) {
  // Wrong types that the JSON library throws on, such as a number as "base", end here too and cost
  // the whole file.
  try {
    return Expander(baseFolder).ExpandFile(ParseOrThrow(text), nullptr, 0);
  } catch (const std::exception& fault) {
    Log::Error("{}: {}", source, fault.what());
    return nullptr;
  }
}

}  // namespace Engine::Authored
