/*
 * Plays keyed animations on a skeleton and shows the pictures of its slots. OnUpdate only moves
 * the clocks of the tracks and reports the events that they pass. Pieces works out the pose afresh
 * at each call: it lays the tracks over the set-up from the lowest number to the highest, chains
 * the bones, and finds a sprite for each slot. Draw and LocalBounds both go through it, so they
 * agree on what is shown. The entries of the tracks point at motions inside the skeleton's data.
 */
#include "engine/animation/Skeleton.h"

#include "engine/core/Time.h"

namespace Engine {
namespace {

using Placement = SkeletonData::Placement;
using Property = SkeletonData::Property;

const std::string DEFAULT_SKIN = "default";

// An empty attachment means the slot's plain picture, whose key is the slot's name alone.
struct SlotPose {
  std::string attachment;
  float alpha = 1;
};

/// How the bones and slots differ from their set-up.
struct Pose {
  // A default Placement has no offset, no rotation and a scale of 1, so an untouched pose is the
  // set-up itself.
  std::vector<Placement> bones;
  std::vector<SlotPose> slots;
};

AnimationClip::Wrap WrapOf(const Skeleton::TrackEntry& entry) {
  return entry.loops ? AnimationClip::Wrap::Loop : AnimationClip::Wrap::Once;
}

// Overwrites just what the clip keys and hands the rest on unchanged. This is how a higher track
// lies over the lower ones: a clip that keys only the head leaves the body to the track below.
Pose Animated(Pose pose, const Skeleton::TrackEntry& entry) {
  if (!entry.motion) return pose;
  const AnimationClip& clip = entry.motion->clip;
  const float time = clip.Wrapped(entry.time, WrapOf(entry));
  for (size_t i = 0; i < clip.tracks.size(); ++i) {
    const Keys& keys = clip.tracks[i].keys;
    const Vec4 value = keys.ValueAt(time, clip.ease);
    // `targets` runs parallel to the clip's tracks, so one index serves both.
    const auto [part, property] = entry.motion->targets[i];
    switch (property) {
      case Property::Position: pose.bones[part].position = Vec2(value); break;
      case Property::X: pose.bones[part].position.x = value.x; break;
      case Property::Y: pose.bones[part].position.y = value.x; break;
      case Property::Rotation: pose.bones[part].rotation = value.x; break;
      case Property::Scale: pose.bones[part].scale = Vec2(value); break;
      // A name cannot be blended, so the latest key holds until the next one.
      case Property::Attachment: pose.slots[part].attachment = keys.All()[keys.IndexAt(time)].text; break;
      case Property::Alpha: pose.slots[part].alpha = Clamp01(value.x); break;
    }
  }
  return pose;
}

/// Only the bones blend; the slots are those of `to`.
Pose Blended(const Pose& from, Pose to, float share) {
  for (size_t i = 0; i < to.bones.size(); ++i) {
    const Placement &a = from.bones[i], &b = to.bones[i];
    // The rotation goes the shorter way round. From 350 to 10 degrees at a share of 0.25, the
    // difference is -20, and 10 - 20 * 0.75 gives -5, which is the same as 355.
    to.bones[i] = {Lerp(a.position, b.position, share), b.rotation + DeltaAngle(b.rotation, a.rotation) * (1 - share),
                   Lerp(a.scale, b.scale, share)};
  }
  return to;
}

// One pass is enough because a parent stands before its children, so its transform is ready when
// they need it. The number of transforms made so far is the index of the current bone. Keyed
// positions and rotations are added to the set-up and scales multiply it: a bone set up at 5
// degrees and keyed to 8 stands at 13.
std::vector<Affine> BoneTransforms(const SkeletonData& data, const Pose& pose) {
  std::vector<Affine> transforms;
  for (const SkeletonData::Part& bone : data.bones) {
    const Placement &setup = bone.placement, &moved = pose.bones[transforms.size()];
    const Affine local =
        Affine::From(setup.position + moved.position, setup.rotation + moved.rotation, setup.scale * moved.scale);
    transforms.push_back(bone.bone < 0 ? local : transforms[bone.bone] * local);
  }
  return transforms;
}

// Puts the pivot on the origin: a sprite 100 wide with its pivot at 0.25 reaches from -25 to 75.
Rect RectOf(const Sprite& sprite) { return {-sprite.size * sprite.pivot, sprite.size * (1.f - sprite.pivot)}; }

}  // namespace

Skeleton::TrackEntry Skeleton::SetAnimation(int track, const std::string& name, bool loops) {
  const SkeletonData::Motion* motion = _data ? _data->FindAnimation(name) : nullptr;
  if (!motion) {
    Log::Error("The skeleton of [{}] has no animation [{}]", GetNode().Path(), name);
    // Returns before it touches the tracks, so an unknown name leaves the running animation alone.
    return {name};
  }
  Track& replaced = _tracks[track];
  // The right side is complete, with its copy of the old entry, before it is assigned. The old
  // entry's clock no longer runs, so the blend starts from the pose in which it was replaced. On a
  // new track the previous entry has no motion, and nothing blends.
  replaced = {.current = {name, motion->clip.length, loops, 0, motion}, .previous = replaced.current};
  return replaced.current;
}

const Skeleton::TrackEntry* Skeleton::Current(int track) const {
  const auto found = _tracks.find(track);
  return found == _tracks.end() ? nullptr : &found->second.current;
}

float Skeleton::AnimationDuration(const std::string& name) const {
  const SkeletonData::Motion* motion = _data ? _data->FindAnimation(name) : nullptr;
  return motion ? motion->clip.length : 0;
}

const Skin* Skeleton::FindSkin(const std::string& name) const { return _data ? _data->FindSkin(name) : nullptr; }

Rect Skeleton::LocalBounds() const {
  // Starts without a box, or the origin would be joined to the bounds even where no picture covers
  // it.
  std::optional<Rect> bounds;
  for (const Piece& piece : Pieces()) {
    const Rect box = piece.transform.Bounds(RectOf(*piece.sprite));
    bounds = bounds ? bounds->Union(box) : box;
  }
  return bounds.value_or(Rect{});
}

void Skeleton::Draw(Painter& painter) {
  for (const Piece& piece : Pieces()) {
    painter.SetTransform(GetNode().WorldTransform() * piece.transform);
    painter.DrawSprite(*piece.sprite, RectOf(*piece.sprite), GetColor() * Color::WHITE.WithAlpha(piece.alpha));
  }
}

void Skeleton::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("data", _data);
  fields("skin", _initialSkin);
  fields("animation", _initialAnimation);
  fields("mixSeconds", _mixSeconds);
  fields("timeScale", timeScale);
}

void Skeleton::OnCreate() {
  // A neighbour that was created first may have dressed or started it already.
  if (!_initialAnimation.empty() && _tracks.empty()) SetAnimation(0, _initialAnimation, true);
  if (_initialSkin.empty() || !_skin.attachments.empty()) return;
  if (const Skin* skin = FindSkin(_initialSkin)) {
    SetSkin(*skin);
  } else {
    Log::Error("The skeleton of [{}] has no skin [{}]", GetNode().Path(), _initialSkin);
  }
}

void Skeleton::OnUpdate() {
  for (auto& [number, track] : _tracks) {
    const double from = track.current.time;
    track.current.time += Time::Delta() * timeScale;
    // SetAnimation resets `hasAdvanced`, so this is true once for each animation that is started.
    const bool isFirstStep = !std::exchange(track.hasAdvanced, true);
    // A copy, because a listener may start another animation.
    const TrackEntry entry = track.current;
    // The motion needs no test, because SetAnimation puts only entries that have one on a track. A
    // listener may also start an animation on a new track here, as a std::map keeps its iterators
    // valid when it grows.
    for (const auto* cue : entry.motion->clip.EventsBetween(from, entry.time, isFirstStep, WrapOf(entry)))
      OnAnimationEvent(entry, cue->name);
  }
}

std::vector<Skeleton::Piece> Skeleton::Pieces() const {
  if (!_data) return {};
  Pose pose{std::vector<Placement>(_data->bones.size()), std::vector<SlotPose>(_data->slots.size())};
  for (const auto& [number, track] : _tracks) {
    // Blends while the new animation is younger than `_mixSeconds`. With 0.15 seconds and a time
    // of 0.06 the share is 0.4. Both animations are laid over the same pose of the lower tracks,
    // so what neither of them keys stays put.
    const bool isMixing = track.previous.motion && track.current.time < _mixSeconds;
    const float share = InverseLerp(0, _mixSeconds, static_cast<float>(track.current.time));
    pose = isMixing ? Blended(Animated(pose, track.previous), Animated(pose, track.current), share)
                    : Animated(std::move(pose), track.current);
  }

  const std::vector<Affine> bones = BoneTransforms(*_data, pose);
  std::vector<Piece> pieces;
  for (size_t i = 0; i < pose.slots.size(); ++i) {
    const SkeletonData::Part& slot = _data->slots[i];
    const Sprite* sprite = FindAttachment(slot.name, pose.slots[i].attachment);
    // A slot that is faded out fully makes no piece, and so does not count towards the bounds
    // either.
    if (sprite && pose.slots[i].alpha > 0)
      pieces.push_back({sprite, bones[slot.bone] * slot.placement.Transform(), pose.slots[i].alpha});
  }
  return pieces;
}

// Looks for "eyes", or "eyes:shut" when an attachment is set, first in the skeleton's own skin and
// then in the default one. An attachment that neither has gives none; it does not fall back to the
// slot's plain picture.
const Sprite* Skeleton::FindAttachment(const std::string& slot, const std::string& attachment) const {
  const std::string key = attachment.empty() ? slot : slot + ":" + attachment;
  for (const Skin* skin : {&_skin, FindSkin(DEFAULT_SKIN)}) {
    if (skin && skin->attachments.contains(key)) return skin->attachments.at(key).get();
  }
  return nullptr;
}

}  // namespace Engine
