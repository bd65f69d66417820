#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace Engine {

/// The pictures that dress a skeleton, under the key "slot", or "slot:attachment" where a slot has several.
struct Skin final {
  /// Lays another skin's attachments over this one's.
  void Add(const Skin& other);
  /// Takes out every attachment for which the other skin has one.
  void Remove(const Skin& other);

  std::string name;
  std::map<std::string, SpritePtr> attachments;
};

/// A figure of bones with pictures on them; written in place or named by its path under data/.
///
///     { "bones": [ { "name": "body" },
///                  { "name": "head", "parent": "body", "position": [0, 180], "rotation": 5, "scale": 1 } ],
///       "slots": [ { "name": "body" }, { "name": "head" }, { "name": "eyes", "bone": "head", "position": [0, 60] },
///                  { "name": "hat", "bone": "head" } ],
///       "skins": { "default": { "body": "Boy/body", "head": "Boy/head", "eyes": "Boy/eyes", "eyes:shut": "Boy/blink"
///       },
///                  "party": { "hat": "Boy/hat" } },
///       "animations": {
///         "Idle": { "tracks": { "head:rotation": [[0, 0], [1, 8], [2, 0]],
///                               "eyes:attachment": [[0, ""], [1.5, "shut"], [1.6, ""]] },
///                   "events": [[1.5, "Blink"]] } } }
///
/// Parents come before their children. Slots are drawn in order, each with its sprite's pivot on its position; a slot's
/// bone defaults to the one of its name. What the skeleton's skin lacks comes from the skin "default".
///
/// Animations are `AnimationClip`s. Their tracks key a bone's `position`, `x`, `y`, `rotation` and `scale`, all
/// relative to how it is set up, and a slot's `attachment` (one that no skin has shows nothing) and `alpha`.
class SkeletonData final {
 public:
  struct Placement {
    Affine Transform() const { return Affine::From(position, rotation, scale); }

    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1};
  };

  /// A bone, or a slot.
  struct Part {
    std::string name;
    /// The index of the bone that it hangs on; -1 for a root bone.
    int bone = -1;
    Placement placement;
  };

  enum class Property { Position, X, Y, Rotation, Scale, Attachment, Alpha };

  struct Motion {
    struct Target {
      /// The index of a bone, or for `Attachment` and `Alpha` of a slot.
      int part;
      Property property;
    };

    AnimationClip clip;
    /// One for each track of the clip.
    std::vector<Target> targets;
  };

  /// None when there is no such skin or animation.
  const Skin* FindSkin(const std::string& name) const;
  const Motion* FindAnimation(const std::string& name) const;

  void ReadJson(const Json& json, const ReadContext& context);

  std::vector<Part> bones;
  std::vector<Part> slots;

 private:
  Motion::Target Resolve(const AnimationClip::Track& track) const;

  std::map<std::string, Skin> _skins;
  std::map<std::string, Motion> _animations;
};

}  // namespace Engine
