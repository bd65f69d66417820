/*
 * Reads a clip from JSON and answers two questions about a running time: which place in the clip
 * it falls on, and which events lie between two such times. Neither query changes the clip, so the
 * caller keeps the running time, which may go past the length or below 0. Both depend on the
 * length that reading settles from the given value or from the last key or event.
 */
#include "engine/animation/AnimationClip.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

// A time that was set as a fraction of the length may miss an event by a rounding error.
constexpr double TIME_TOLERANCE = 1e-5;
constexpr int MAX_PASSES_PER_FRAME = 8;

/// Splits "Path/Of/Node:name" or "name".
std::pair<std::string, std::string> SplitTarget(const std::string& text) {
  // The last colon divides, so a path may hold colons itself: "a:b:c" gives the target "a:b" and
  // the name "c".
  const size_t colon = text.rfind(':');
  if (colon == std::string::npos) return {"", text};
  return {text.substr(0, colon), text.substr(colon + 1)};
}

AnimationClip::Track ReadTrack(const std::string& name, Keys keys) {
  auto [target, property] = SplitTarget(name);
  AnimationClip::Track track{std::move(target), std::move(property), std::move(keys)};
  if (track.property != "sprite") return track;
  for (const Keys::Key& key : track.keys.All()) Codec<SpritePtr>::Read(track.sprites.emplace_back(), key.text, {});
  return track;
}

}  // namespace

void AnimationClip::Cue::ReadJson(const Json& json, const ReadContext&) {
  if (!json.is_array() || json.size() < 2 || json.size() > 3)
    throw FieldError("an event is [time, name] or [time, name, argument]");
  time = ValueOf<float>(json[0]);
  std::tie(target, name) = SplitTarget(ValueOf<std::string>(json[1]));
  if (json.size() == 3) argument = std::make_shared<Json>(json[2]);
}

float AnimationClip::Wrapped(double time, Wrap how) const {
  // A length of 0 has to end here, whatever the wrap, because the formulas below divide by it.
  if (how == Wrap::Once || length <= 0) return std::clamp(static_cast<float>(time), 0.f, length);
  // floor, unlike a plain fmod, also brings negative times into the clip: with length 2, -0.5
  // becomes -0.5 + 2 = 1.5.
  if (how == Wrap::Loop) return static_cast<float>(time - length * std::floor(time / length));
  // The remainder lies between -length and length, and its size is the mirrored place: with length
  // 1, 1.25 gives -0.75 and so 0.75.
  return static_cast<float>(std::abs(std::remainder(time, 2.0 * length)));
}

std::vector<const AnimationClip::Cue*> AnimationClip::EventsBetween(double from, double to, bool includesStart,
                                                                    Wrap how) const {
  if (events.empty()) return {};
  const double direction = to < from ? -1 : 1;
  const double period = how == Wrap::PingPong ? 2.0 * length : length;
  const bool repeats = how != Wrap::Once && length > 0;
  const double firstPass = repeats ? std::floor(from / period) : 0;
  // For a loop of length 2, going from 1.5 to 4.5 starts in pass 0 and has 2 more to look at.
  const double morePasses = repeats ? std::abs(std::floor(to / period) - firstPass) : 0;

  // Each with how far along the way it lies.
  std::vector<std::pair<double, const Cue*>> passed;
  // The cap bounds the work when the clip is tiny beside the step; events in later passes are
  // dropped.
  for (int pass = 0; pass <= morePasses && pass < MAX_PASSES_PER_FRAME; ++pass) {
    const auto consider = [&](double timeInPass, const Cue& cue) {
      const double time = (firstPass + direction * pass) * period + timeInPass;
      const double along = (time - from) * direction;
      // The start is left out and the end counts, so an event on the border of two steps is not
      // called by both.
      if (along > (includesStart ? -TIME_TOLERANCE : 0) && (to - time) * direction >= 0)
        passed.emplace_back(along, &cue);
    };
    for (const Cue& cue : events) {
      consider(cue.time, cue);
      // At 0 and at the length the way back meets the way forth, so a second entry there would
      // call the event twice.
      if (how == Wrap::PingPong && cue.time > 0 && cue.time < length) consider(period - cue.time, cue);
    }
  }
  std::ranges::stable_sort(passed, {}, &std::pair<double, const Cue*>::first);
  std::vector<const Cue*> cues;
  for (const auto& [along, cue] : passed) cues.push_back(cue);
  return cues;
}

void AnimationClip::ReadJson(const Json& json, const ReadContext& context) {
  std::optional<float> givenLength;
  std::map<std::string, Keys> keysByName;
  Fields fields;
  fields("length", givenLength);
  fields("wrap", wrap);
  fields("ease", ease);
  fields("tracks", keysByName);
  fields("events", events);
  fields.Read(json, context);

  // Stable, so events at the same time keep their written order.
  std::ranges::stable_sort(events, {}, &Cue::time);
  const float lastEvent = events.empty() ? 0 : events.back().time;
  float end = lastEvent;
  for (auto& [name, keys] : keysByName) {
    // The end must be read before the next line moves the keys away.
    end = std::max(end, keys.EndTime());
    tracks.push_back(ReadTrack(name, std::move(keys)));
  }
  length = givenLength.value_or(end);
  // Keys may lie beyond a given length, events may not.
  if (length < lastEvent) throw FieldError("an event lies after the clip's end");
}

}  // namespace Engine
