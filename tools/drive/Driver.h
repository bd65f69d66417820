#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/ImageCodec.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scenes.h"

namespace Drive {

struct LogLine {
  Engine::Log::Level level;
  std::string text;
};

struct PlayedSound {
  int64_t frame;
  std::string clip;
  float gain, pitch;
  bool loop;
};

/// Plays a world with no display and no sound card, at 60 virtual frames a second.
/// Points here are the engine's own: screen pixels from the bottom left.
class Driver {
 public:
  static constexpr double FRAME_SECONDS = 1. / 60;
  using Condition = std::function<bool()>;

  /// What has happened so far.
  std::vector<LogLine> log;
  std::vector<PlayedSound> sounds;
  std::vector<std::string> opened;

  /// For a second player, who acts whoever runs the frames.
  std::function<void()> beforeFrame;

  Driver();
  Driver(const Driver&) = delete;
  virtual ~Driver();

  virtual Engine::Runtime& GetRuntime() = 0;

  struct FrameCost {
    double logicMs, drawMs;
  };
  /// For measuring: has every frame drawn, as the window would, and tells what each cost.
  bool drawsEveryFrame = false;
  std::function<void(const FrameCost&)> onFrame;

  FrameCost RunFrame(bool draws);
  void Step(int frames = 1);
  void Wait(double seconds);
  /// Runs frames until the condition holds; false when the game time ran out first.
  bool WaitUntil(const Condition& condition, double seconds = 20);
  bool WaitForScene(const std::string& name, double seconds = 30);
  /// Runs frames until no web request has been in flight for five of them. Before each frame it waits for the replies,
  /// for at most `realSeconds` in all.
  bool Settle(double realSeconds = 10);
  /// Runs frames, paced in real time while a request is in flight, until the condition holds.
  bool SettleUntil(const Condition& condition, double realSeconds = 10);

  // Each of these runs the frames in which it takes effect.
  void Down(Engine::Vec2 point, int finger = 0);
  /// Moves in a straight line, one drag event a frame.
  void MoveTo(Engine::Vec2 point, int frames = 1, int finger = 0);
  void Up(int finger = 0);
  void Tap(Engine::Vec2 point);
  /// Taps the middle of what the node shows. Throws when there is no such node.
  void Tap(const Engine::Node* node);
  void Tap(const std::string& name);
  void Drag(Engine::Vec2 from, Engine::Vec2 to, int frames = 15);
  void Back();
  void Type(const std::string& text);
  void Load(const std::string& scene);

  /// The first active node whose path ends in `name`, like "Play" or "Message/OK".
  static Engine::Node* Find(const std::string& name);
  /// The first component of the type on an active node.
  template <class T>
  static T* Find() {
    const auto all = Engine::Scenes::FindAll<T>();
    return all.empty() ? nullptr : all.front();
  }
  /// The active nodes, in tree order.
  static std::vector<Engine::Node*> FindAll(const std::function<bool(const Engine::Node&)>& matches);
  /// Inactive ones too.
  static int CountNodes();
  /// The box on the screen round what the node and its children show.
  static Engine::Rect BoundsOf(const Engine::Node& node);
  static Engine::Vec2 CenterOf(const Engine::Node* node);

  Engine::Pixels Shot();
  /// Writes a PNG file.
  bool Shot(const std::string& path);

  std::vector<std::string> Errors() const;
  /// How many lines of the log contain the text.
  int CountLogged(std::string_view text) const;
  /// How many played clips begin with the name.
  int CountSounds(std::string_view clip) const;

 private:
  std::map<int, Engine::Vec2> _fingers;
};

}  // namespace Drive
