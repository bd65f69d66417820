#pragma once

#include <map>
#include <string>

#include "engine/animation/SkeletonData.h"
#include "engine/assets/DataRecord.h"
#include "engine/render/Drawable.h"

namespace Engine {

/// Shows and animates a `SkeletonData` in the UI, with its root bones on the node's origin. The pose is worked out from
/// the skin and the tracks whenever it is drawn, so a change of either shows at once.
///
///     "Skeleton": { "data": "Skeletons/DeliveryBoy", "skin": "party", "animation": "Idle", "mixSeconds": 0.15 }
class Skeleton final : public Graphic {
 public:
  /// An animation on a track.
  struct TrackEntry {
    std::string animationName;
    /// Of one pass, in seconds.
    float duration = 0;
    bool loops = false;
    double time = 0;
    const SkeletonData::Motion* motion = nullptr;
  };

  /// An animation passed the event of this name.
  Event<const TrackEntry&, const std::string&> OnAnimationEvent;

  /// 0 freezes it.
  float timeScale = 1;

  /// Starts an animation in place of the track's previous one, from which it blends. One that does not loop holds its
  /// last pose. Higher tracks lie over lower ones. An unknown name is logged, and gives an entry of no duration.
  TrackEntry SetAnimation(int track, const std::string& name, bool loops);
  /// None when the track is empty.
  const TrackEntry* Current(int track) const;
  bool HasAnimation(const std::string& name) const { return _data && _data->FindAnimation(name); }
  /// 0 for an unknown name.
  float AnimationDuration(const std::string& name) const;

  /// None when there is no such skin.
  const Skin* FindSkin(const std::string& name) const;
  const Skin& GetSkin() const { return _skin; }
  void SetSkin(Skin skin) { _skin = std::move(skin); }

  Rect LocalBounds() const override;
  void Draw(Painter& painter) override;
  void Describe(Fields& fields) override;

 private:
  struct Track {
    TrackEntry current;
    TrackEntry previous;
    bool hasAdvanced = false;
  };

  /// A slot's picture as the pose has it, in the node's coordinates.
  struct Piece {
    const Sprite* sprite;
    Affine transform;
    float alpha;
  };

  void OnCreate() override;
  void OnUpdate() override;

  std::vector<Piece> Pieces() const;
  const Sprite* FindAttachment(const std::string& slot, const std::string& attachment) const;

  DataRecord<SkeletonData> _data;
  std::string _initialSkin;
  std::string _initialAnimation;
  float _mixSeconds = 0.15f;
  Skin _skin;
  std::map<int, Track> _tracks;
};

}  // namespace Engine
