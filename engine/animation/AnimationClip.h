#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Keys.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// Keyed properties and timed events. Wherever a clip is asked for, it is written in place or named by its path under
/// data/.
///
///     { "length": 1.5, "wrap": "Once", "ease": "InOutSine",
///       "tracks": { "rotation":      [[0, 0], [0.4, -70, "OutBack"], [1.1, -70], [1.5, 0]],
///                   "Lid:position":  [[0, [0, 90]], [0.3, [40, 160]]],
///                   "Stream:active": [[0, false], [0.4, true], [1.1, false]],
///                   "Stream:Image.fillAmount": [[0.4, 0], [0.6, 1, "Linear"]] },
///       "events": [[0.4, "SetFrame", 1], [0.5, "Lid:Play"], [1.5, "AddToBowl"]] }
///
/// The length defaults to the last key or event; "wrap" and "ease" default to the values shown. Before a colon stands
/// the path of a node below the animated one. An event calls a named operation, with at most one argument.
///
/// Properties: `position` (anchored), `x`, `y`, `offset` (added to wherever the node stands), `rotation`, `scale`,
/// `scaleX`, `scaleY`, `size`, `active`, `color`, `alpha` (of the node's canvas group, or else of its drawable),
/// `sprite` (paths), and `Component.field` for any other number, vector or flag, `enabled` included.
class AnimationClip final {
 public:
  /// `PingPong` plays forth in the normalised times 0 to 1 and back in 1 to 2, with its events in both directions.
  enum class Wrap { Once, Loop, PingPong };

  struct Track {
    std::string target;
    std::string property;
    Keys keys;
    /// One for each key of a `sprite` track.
    std::vector<SpritePtr> sprites;
  };

  struct Cue {
    void ReadJson(const Json& json, const ReadContext& context);

    float time = 0;
    std::string target;
    std::string name;
    std::shared_ptr<const Json> argument;
  };

  /// The place in the clip after it has run for `time`.
  float Wrapped(double time, Wrap how) const;

  /// The events passed on the way between two running times, in that order. One that lies exactly at `from` counts
  /// only when `includesStart`.
  std::vector<const Cue*> EventsBetween(double from, double to, bool includesStart, Wrap how) const;

  void ReadJson(const Json& json, const ReadContext& context);

  float length = 0;
  Wrap wrap = Wrap::Once;
  Ease ease = Ease::InOutSine;
  std::vector<Track> tracks;
  /// Sorted by time.
  std::vector<Cue> events;
};

}  // namespace Engine
