/*
 * Emits particles, moves them, draws them and pops those that touch given colliders. An update
 * runs any prewarm that is due, then the frame's own step, and tests for collisions last. The
 * stored position leaves out the sway; drawing, bounds and collisions all go through PositionOf
 * and SizeOf, so they agree on where a particle is and how large.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Fan.h"

namespace Engine {
namespace {

constexpr int MAX_PARTICLES = 1000;
constexpr float PREWARM_STEP_SECONDS = 0.05f;

float Within(Vec2 range) { return Lerp(range.x, range.y, Random::Value()); }

}  // namespace

void ParticleSystem::Play() {
  // Playing again while it emits changes nothing; it does not start over.
  if (std::exchange(_isEmitting, true)) return;
  // The burst is only noted here and leaves with the next simulated step.
  _isBurstDue = true;
  _prewarmDue = prewarm;
  _time = 0;
  _particlesDue = 0;
}

Rect ParticleSystem::LocalBounds() const {
  // Optional, so that the first box is not joined with an empty one at the origin.
  std::optional<Rect> bounds;
  for (const Particle& particle : _particles) {
    const Vec2 centre = PositionOf(particle), half = SizeOf(particle) / 2.f;
    const Rect box{centre - half, centre + half};
    bounds = bounds ? bounds->Union(box) : box;
  }
  return bounds.value_or(Rect{});
}

void ParticleSystem::Draw(Painter& painter) {
  for (const Particle& particle : _particles) {
    const Color color = GetColor() * particle.color * colorOverLife.Evaluate(particle.Life());
    const Vec2 half = SizeOf(particle) / 2.f;
    painter.SetTransform(GetNode().WorldTransform() * Affine::From(PositionOf(particle), particle.rotation));
    if (const Sprite* sprite = SpriteOf(particle)) {
      painter.DrawSprite(*sprite, {-half, half}, color);
    } else {
      DrawFan(painter, Vec2(0), {half.x, 0}, 360, color);
    }
  }
}

void ParticleSystem::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("playOnEnable", playOnEnable);
  fields("duration", duration);
  fields("loop", loop);
  fields("burst", burst);
  fields("rate", rate);
  fields("prewarm", prewarm);
  fields("radius", radius);
  fields("area", area);
  fields("lifetime", lifetime);
  fields("speed", speed);
  fields("direction", direction);
  fields("rotation", rotation);
  fields("spin", spin);
  fields("gravity", gravity);
  fields("drag", drag);
  fields("sway", sway);
  fields("swaySeconds", swaySeconds);
  fields("sprites", sprites);
  fields("size", size);
  fields("startColor", startColor);
  fields("colorOverLife", colorOverLife);
  fields("sizeOverLife", sizeOverLife);
  fields("popsOn", popsOn);
  fields("popsInto", popsInto);
  fields.Operation("Play", this, &ParticleSystem::Play);
  fields.Operation("Stop", this, &ParticleSystem::Stop);
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

void ParticleSystem::OnUpdate() {
  // The steps are whole, so the time is rounded up: a prewarm of 0.12 takes three steps, or 0.15
  // seconds. Collisions are not tested in between.
  for (; _prewarmDue > 0; _prewarmDue -= PREWARM_STEP_SECONDS) Simulate(PREWARM_STEP_SECONDS);
  Simulate(Time::Delta());
  for (const Node* node : popsOn) {
    const Collider2D* collider = node ? node->Get<Collider2D>() : nullptr;
    if (collider && collider->IsRunning()) PopOn(*collider);
  }
}

void ParticleSystem::Simulate(float seconds) {
  // Moving comes before emitting, so new particles are first seen at their birthplace with age 0.
  if (!_particles.empty()) Move(seconds);
  if (_isEmitting) ContinueEmitting(seconds);
}

void ParticleSystem::Move(float seconds) {
  // World down is turned into the node's own space, where the particles live. Normalising keeps
  // the node's scale from changing the strength of gravity.
  const Vec2 down = Normalized(GetNode().WorldTransform().Inverse().Vector({0, -1}));
  // The exponential makes the damping independent of the frame rate: two steps of 0.1 seconds keep
  // the same share of speed as one of 0.2.
  const float speedKept = std::exp(-drag * seconds);
  for (Particle& particle : _particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + down * gravity * seconds) * speedKept;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::ContinueEmitting(float seconds) {
  if (std::exchange(_isBurstDue, false)) Emit(burst);
  // The fraction is carried over to later frames. At a rate of 10 and 0.016 seconds a frame, 0.16
  // is added each time, so the seventh frame reaches 1.12, emits one and keeps 0.12.
  _particlesDue += rate * seconds;
  const int count = static_cast<int>(_particlesDue);
  _particlesDue -= count;
  Emit(count);

  _time += seconds;
  // Checked after emitting, so even a duration of 0 without a loop sends its burst.
  if (_time < duration) return;
  // Subtracting instead of resetting keeps the surplus, so loops do not drift. `loop` then decides
  // both whether emitting goes on and whether another burst is due.
  _time -= duration;
  _isEmitting = _isBurstDue = loop;
}

void ParticleSystem::Emit(int count, Vec2 centre, Color tint) {
  // Particles beyond the limit are dropped, not put off until there is room.
  for (; count > 0 && ParticleCount() < MAX_PARTICLES; --count) {
    // One draw a statement, so that their order is the same with every compiler.
    const float outwards = Within({0, 360});
    // The root spreads them evenly over the disc: the inner half of the radius holds a quarter of
    // the area and gets a quarter of the draws. Without it they would crowd at the centre.
    Vec2 position = centre + Rotated({radius * std::sqrt(Random::Value()), 0}, outwards);
    position += area * Vec2{Within({-0.5f, 0.5f}), Within({-0.5f, 0.5f})};
    // Without a direction they fly straight out from the centre, along the angle of their offset
    // in the disc.
    const float heading = direction ? Within(*direction) : outwards;
    // Braces are evaluated from left to right, so these draws keep their order as well; moving a
    // field changes which draw it gets.
    _particles.push_back({.position = position,
                          .velocity = Rotated({Within(speed), 0}, heading),
                          .age = 0,
                          .lifetime = Within(lifetime),
                          .size = Within(size),
                          .rotation = Within(rotation),
                          .spin = Within(spin),
                          .swayPhase = Within({0, 2 * PI}),
                          .look = Random::Value(),
                          .color = tint * startColor.Evaluate(Random::Value())});
  }
}

void ParticleSystem::PopOn(const Collider2D& collider) {
  // The touched particles are taken out first and handled afterwards, because emitting adds to a
  // particle list. If `popsInto` were this same system, doing so inside erase_if would upset the
  // list being walked.
  std::vector<Particle> popped;
  std::erase_if(_particles, [&](const Particle& particle) {
    const Affine place = GetNode().WorldTransform() * Affine{.origin = PositionOf(particle)};
    const bool touches = Outline({CapsulePath(SizeOf(particle))}, place).Overlaps(collider.WorldOutline());
    if (touches) popped.push_back(particle);
    return touches;
  });
  for (const Particle& particle : popped) {
    // The place goes through world space into the other system's own, and the colour is handed on
    // as a tint.
    if (popsInto)
      popsInto->Emit(popsInto->burst, popsInto->GetNode().ToLocal(GetNode().ToWorld(PositionOf(particle))),
                     particle.color);
    OnParticleCollision();
  }
}

Vec2 ParticleSystem::PositionOf(const Particle& particle) const {
  const float angle = particle.swayPhase + 2 * PI * particle.age / swaySeconds;
  // Subtracting the sine of the first phase makes the sway 0 at birth, so a particle starts
  // exactly at its position whatever its random phase.
  return particle.position + Vec2(sway * (std::sin(angle) - std::sin(particle.swayPhase)), 0);
}

Vec2 ParticleSystem::SizeOf(const Particle& particle) const {
  // A curve without keys evaluates to 0 and would hide the particle, hence the 1.
  const float width = particle.size * (sizeOverLife.Keys().empty() ? 1 : sizeOverLife.Evaluate(particle.Life()));
  const Sprite* sprite = SpriteOf(particle);
  // The height follows the sprite's proportions: width 10 with a sprite of 200 by 100 gives 10 by
  // 5.
  return {width, sprite ? width * sprite->size.y / sprite->size.x : width};
}

const Sprite* ParticleSystem::SpriteOf(const Particle& particle) const {
  // `look` is drawn once at birth, so a particle keeps its sprite: 0.7 with three sprites gives
  // index 2. It must be below 1 for the index to stay in the list.
  return sprites.empty() ? nullptr : sprites[static_cast<size_t>(particle.look * sprites.size())].get();
}

}  // namespace Engine
