/*
 * Turns the property name of a track into a setter that writes the track's values to a node or to
 * one of its components. A name with a dot leads to a component's field, a few names have setters
 * of their own, and the rest are looked up among those of the transform. Each setter holds its
 * target by Ref and tests it at every call. An empty function travels back up to the caller when
 * there is nothing to bind to.
 */
#include "engine/animation/Properties.h"

#include <nlohmann/json.hpp>

#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Renderers.h"
#include "engine/scene/Registry.h"

namespace Engine {
namespace {

using Track = AnimationClip::Track;

// A null target gives an empty function, so callers can pass on the result of `Get` untested. The
// lambda is mutable because `set` may keep state between calls, as the one in BindOffset does.
template <class Target, class Set>
PropertySetter Bind(Target* target, Set set) {
  if (!target) return nullptr;
  return [target = Ref<Target>(target), set](Vec4 value, size_t) mutable {
    if (target) set(*target, value);
  };
}

PropertySetter BindTransform(Node& node, const std::string& property) {
  // A property of one number finds it in `v.x`, even "y" and "scaleY", and reads the other axis
  // back from the node to keep it.
  static const std::map<std::string, void (*)(Node&, Vec4)> SETTERS = {
      {"position", [](Node& n, Vec4 v) { n.SetAnchoredPosition(Vec2(v)); }},
      {"x", [](Node& n, Vec4 v) { n.SetAnchoredPosition({v.x, n.AnchoredPosition().y}); }},
      {"y", [](Node& n, Vec4 v) { n.SetAnchoredPosition({n.AnchoredPosition().x, v.x}); }},
      {"rotation", [](Node& n, Vec4 v) { n.SetLocalRotation(v.x); }},
      {"scale", [](Node& n, Vec4 v) { n.SetLocalScale(Vec2(v)); }},
      {"scaleX", [](Node& n, Vec4 v) { n.SetLocalScale({v.x, n.LocalScale().y}); }},
      {"scaleY", [](Node& n, Vec4 v) { n.SetLocalScale({n.LocalScale().x, v.x}); }},
      {"size", [](Node& n, Vec4 v) { n.SetSizeDelta(Vec2(v)); }},
      {"active", [](Node& n, Vec4 v) { n.SetActive(v.x > 0); }},
  };
  const auto setter = SETTERS.find(property);
  return setter == SETTERS.end() ? nullptr : Bind(&node, setter->second);
}

PropertySetter BindOffset(Node& node) {
  return Bind(&node, [added = Vec2(0)](Node& target, Vec4 value) mutable {
    // Adds only what has changed since the last value, so the offset goes together with whatever
    // else moves the node. Values of 10 and then 15 move it by 10 and then by 5 more, and a value
    // of 0 takes the whole offset out again.
    target.SetAnchoredPosition(target.AnchoredPosition() + Vec2(value) - std::exchange(added, Vec2(value)));
  });
}

PropertySetter BindAlpha(Node& node) {
  // A group takes precedence; the node's own drawable is then left as it is.
  if (auto* group = node.Get<CanvasGroup>())
    return Bind(group, [](CanvasGroup& target, Vec4 v) { target.alpha = Clamp01(v.x); });
  return Bind(node.Get<Drawable>(), [](Drawable& target, Vec4 v) { target.SetAlpha(Clamp01(v.x)); });
}

template <class Shower>
PropertySetter BindSprite(Shower* shower, const Track& track) {
  if (!shower) return nullptr;
  // Pictures do not blend, so the setter goes by the key's index and ignores the value. The track
  // needs a sprite for each key.
  return [shower = Ref<Shower>(shower), &track](Vec4, size_t key) {
    if (shower) shower->SetSprite(track.sprites[key]);
  };
}

// A width of 0 stands for a flag, which is true above 0. A width of 1 gives a plain number, and a
// larger one a list of that many components.
Json ToJsonValue(Vec4 value, int width) {
  if (width == 0) return value.x > 0;
  if (width == 1) return value.x;
  Json list = Json::array();
  for (int i = 0; i < width; ++i) list.push_back(value[i]);
  return list;
}

PropertySetter BindField(Component& component, const std::string& name, int width) {
  // Writing the flag alone would not start or stop the component.
  if (name == "enabled") return Bind(&component, [](Component& target, Vec4 v) { target.SetEnabled(v.x > 0); });
  const Fields fields = Fields::Of(component);
  const Fields::Field* field = fields.FindField(name);
  if (!field) return nullptr;
  // The field is copied into the setter because `fields` ends with this call.
  return Bind(&component, [field = *field, width](Component& target, Vec4 value) {
    field.read(field.value, ToJsonValue(value, width), {});
    target.OnFieldsChanged();
  });
}

PropertySetter BindComponentField(Node& node, const Track& track, size_t dot) {
  for (const auto& component : node.Components()) {
    // "Skeleton.timeScale" is split into the type "Skeleton" and the field "timeScale". The first
    // component of that type decides, even if it lacks the field.
    if (Registry::IsA(*component, track.property.substr(0, dot)))
      return BindField(*component, track.property.substr(dot + 1), track.keys.Width());
  }
  return nullptr;
}

}  // namespace

PropertySetter BindProperty(Node& node, const Track& track) {
  const std::string& property = track.property;
  if (const size_t dot = property.find('.'); dot != std::string::npos) return BindComponentField(node, track, dot);
  if (property == "offset") return BindOffset(node);
  if (property == "alpha") return BindAlpha(node);
  if (property == "color")
    return Bind(node.Get<Drawable>(), [](Drawable& target, Vec4 v) { target.SetColor({v.x, v.y, v.z, v.w}); });
  if (property == "sprite")
    return node.Get<Image>() ? BindSprite(node.Get<Image>(), track) : BindSprite(node.Get<SpriteRenderer>(), track);
  return BindTransform(node, property);
}

}  // namespace Engine
