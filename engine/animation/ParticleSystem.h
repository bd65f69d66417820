#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/animation/Gradient.h"
#include "engine/render/Drawable.h"

namespace Engine {

/// Small pictures that fly, drawn in the UI in tree order. They live in their node's coordinates, so all lengths are
/// multiplied by its scale, and they move with it. Where a field is a range, [lowest, highest] or one number, each
/// particle draws its own value.
///
///     "ParticleSystem": { "sprites": ["Kitchen/crumb"], "burst": 14, "radius": 40, "speed": [200, 500], "gravity":
///     1800,
///                         "lifetime": [0.4, 0.6], "size": [14, 30], "spin": [-300, 300], "sizeOverLife": [[0.7, 1],
///                         [1, 0]] }
///     "ParticleSystem": { "rate": 6, "loop": true, "area": [300, 0], "direction": [80, 100], "speed": 120, "lifetime":
///     2,
///                         "size": 90, "sway": 20, "colorOverLife": ["#FFFFFF00", "#FFFFFFC0", "#FFFFFF00"] }
///
/// Operations: "Play", "Stop".
class ParticleSystem final : public Graphic {
 public:
  /// A particle touched one of `popsOn` and is gone.
  Event<> OnParticleCollision;

  ParticleSystem() { SetRaycastTarget(false); }

  /// Starts to emit, unless it is emitting. The first particles come in the next update, so fields may still be set.
  void Play();
  /// Stops emitting; the particles in the air live on.
  void Stop() { _isEmitting = false; }
  void Clear() { _particles.clear(); }
  bool IsEmitting() const { return _isEmitting; }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }

  /// Gives all particles this one picture.
  void SetSprite(SpritePtr sprite) { sprites = {std::move(sprite)}; }

  Rect LocalBounds() const override;
  void Draw(Painter& painter) override;
  void Describe(Fields& fields) override;

  // Emission: `burst` particles at the start of each `duration`, and `rate` a second during it.

  bool playOnEnable = true;
  float duration = 1;
  bool loop = false;
  int burst = 0;
  float rate = 0;
  /// It starts as if it had been running for this many seconds.
  float prewarm = 0;

  // Where they start: anywhere in a disc, plus anywhere in a centred rectangle.

  float radius = 0;
  Vec2 area{0};

  // Motion. Angles are degrees, and 90 is up.

  Vec2 lifetime{1};
  Vec2 speed{0};
  /// Without one they fly away from the centre.
  std::optional<Vec2> direction;
  Vec2 rotation{0};
  Vec2 spin{0};
  /// Downwards on the screen, however the node is turned.
  float gravity = 0;
  /// The share of its speed that a particle loses in a second, roughly; may be above 1.
  float drag = 0;
  /// How far they swing to each side, and how long a swing there and back takes.
  float sway = 0;
  float swaySeconds = 2.5f;

  // Looks.

  /// Each particle takes one of them; without any it is a plain disc.
  std::vector<SpritePtr> sprites;
  /// The width.
  Vec2 size{20};
  /// Each particle takes a colour from anywhere in it.
  Gradient startColor;
  /// These multiply the colour and the size, over a life from 0 to 1.
  Gradient colorOverLife;
  Curve sizeOverLife;

  // Popping.

  /// Nodes whose collider, while it is enabled, pops the particles that it touches.
  std::vector<Ref<Node>> popsOn;
  /// A system that emits its `burst` where one pops, tinted with that one's colour. Give it "playOnEnable": false.
  Ref<ParticleSystem> popsInto;

 private:
  struct Particle {
    float Life() const { return age / lifetime; }

    Vec2 position;
    Vec2 velocity;
    float age;
    float lifetime;
    float size;
    float rotation;
    float spin;
    float swayPhase;
    /// From 0 to 1: which of the sprites it shows.
    float look;
    Color color;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  void Simulate(float seconds);
  void Move(float seconds);
  void ContinueEmitting(float seconds);
  void Emit(int count, Vec2 centre = Vec2(0), Color tint = Color::WHITE);
  void PopOn(const Collider2D& collider);
  Vec2 PositionOf(const Particle& particle) const;
  Vec2 SizeOf(const Particle& particle) const;
  const Sprite* SpriteOf(const Particle& particle) const;

  std::vector<Particle> _particles;
  bool _isEmitting = false;
  bool _isBurstDue = false;
  float _prewarmDue = 0;
  float _time = 0;
  float _particlesDue = 0;
};

}  // namespace Engine
