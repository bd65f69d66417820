/*
 * Reads a skeleton from JSON and turns the names by which its parts refer to each other into
 * indices. ReadJson takes in the authored form first and then resolves bones, slots, skins and
 * animations in this order, because each step looks names up in the lists that earlier ones have
 * filled. A name that is not found throws a FieldError, so the lookups that follow at run time can
 * use the indices untested.
 */
#include "engine/animation/SkeletonData.h"

namespace Engine {
namespace {

using Part = SkeletonData::Part;

struct AuthoredPart {
  void Describe(Fields& fields) {
    fields("name", name);
    fields("position", placement.position);
    fields("rotation", placement.rotation);
    fields("scale", placement.scale);
  }

  // ReadJson unpacks these three by position, so their order matters: the first two are both
  // strings, and swapping them would still compile.
  std::string name;
  std::string bone;
  SkeletonData::Placement placement;
};

// Differs from a slot only in the key under which `bone` is read. It must not add data members,
// because a structured binding needs them all in one class.
struct AuthoredBone : AuthoredPart {
  void Describe(Fields& fields) {
    AuthoredPart::Describe(fields);
    fields("parent", bone);
  }
};

struct AuthoredSlot : AuthoredPart {
  void Describe(Fields& fields) {
    AuthoredPart::Describe(fields);
    fields("bone", bone);
  }
};

// Where a name occurs twice, the first part wins. `kind` only serves the message.
int IndexOf(const std::vector<Part>& parts, const std::string& name, const std::string& kind) {
  const auto part = std::ranges::find(parts, name, &Part::name);
  if (part == parts.end()) throw FieldError("there is no " + kind + " " + name);
  return static_cast<int>(part - parts.begin());
}

template <class T>
const T* FindIn(const std::map<std::string, T>& map, const std::string& name) {
  const auto entry = map.find(name);
  return entry == map.end() ? nullptr : &entry->second;
}

}  // namespace

void Skin::Add(const Skin& other) {
  for (const auto& [key, sprite] : other.attachments) attachments[key] = sprite;
}

// Goes by the key alone, whatever sprite is under it, and does not bring back one that Add has
// replaced.
void Skin::Remove(const Skin& other) {
  for (const auto& [key, sprite] : other.attachments) attachments.erase(key);
}

const Skin* SkeletonData::FindSkin(const std::string& name) const { return FindIn(_skins, name); }

const SkeletonData::Motion* SkeletonData::FindAnimation(const std::string& name) const {
  return FindIn(_animations, name);
}

void SkeletonData::ReadJson(const Json& json, const ReadContext& context) {
  std::vector<AuthoredBone> authoredBones;
  std::vector<AuthoredSlot> authoredSlots;
  std::map<std::string, std::map<std::string, SpritePtr>> skins;
  std::map<std::string, AnimationClip> clips;
  Fields fields;
  fields("bones", authoredBones);
  fields("slots", authoredSlots);
  fields("skins", skins);
  fields("animations", clips);
  fields.Read(json, context);

  for (const auto& [name, parent, placement] : authoredBones) {
    // `bones` holds only the bones before this one, so a parent that comes later, or the bone
    // itself, is not found. Skeleton relies on this order to chain the transforms in one pass.
    bones.push_back({name, parent.empty() ? -1 : IndexOf(bones, parent, "earlier bone"), placement});
  }
  for (const auto& [name, bone, placement] : authoredSlots) {
    slots.push_back({name, IndexOf(bones, bone.empty() ? name : bone, "bone"), placement});
  }
  for (auto& [name, attachments] : skins) {
    // Called only for its check. "eyes:shut" is tested as "eyes"; without a colon `find` gives
    // npos, and `substr` takes the whole key.
    for (const auto& [key, sprite] : attachments) IndexOf(slots, key.substr(0, key.find(':')), "slot");
    _skins[name] = {name, std::move(attachments)};
  }
  for (auto& [name, clip] : clips) {
    Motion motion{std::move(clip)};
    // Keeps the order of the tracks, since Skeleton pairs the two lists by index.
    for (const AnimationClip::Track& track : motion.clip.tracks) motion.targets.push_back(Resolve(track));
    _animations[name] = std::move(motion);
  }
}

SkeletonData::Motion::Target SkeletonData::Resolve(const AnimationClip::Track& track) const {
  static const std::map<std::string, Property> PROPERTIES = {
      {"position", Property::Position}, {"x", Property::X},         {"y", Property::Y},
      {"rotation", Property::Rotation}, {"scale", Property::Scale}, {"attachment", Property::Attachment},
      {"alpha", Property::Alpha}};
  const Property* property = FindIn(PROPERTIES, track.property);
  if (!property) throw FieldError("a skeleton has no property " + track.property);
  // Tells which list the index is for: attachments and alpha belong to slots, all else to bones.
  const bool isOfSlot = *property == Property::Attachment || *property == Property::Alpha;
  return {isOfSlot ? IndexOf(slots, track.target, "slot") : IndexOf(bones, track.target, "bone"), *property};
}

}  // namespace Engine
