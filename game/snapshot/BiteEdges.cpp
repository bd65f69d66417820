#include "game/snapshot/BiteEdges.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Engine::Color;

constexpr int CHANNELS = 4;
constexpr int ALPHA = 3;
/// Dough less opaque than this is the soft edge of its picture or its shadow, and has no bread to show.
constexpr uint8_t DOUGH_OPACITY = 160;

// From the bite outwards: the baked skin along it, the crumb lit from inside, and the shade where the sauce begins.
constexpr float SKIN = 3.5f;
constexpr float SHADE = 5;
constexpr Color SKIN_COLOR{0.69f, 0.42f, 0.17f, 1};
constexpr Color CRUMB_INNER{0.99f, 0.88f, 0.64f, 1};
constexpr Color CRUMB_OUTER{0.93f, 0.72f, 0.40f, 1};
constexpr Color SHADE_COLOR{0.80f, 0.52f, 0.22f, 1};

constexpr float INFINITE = std::numeric_limits<float>::max() / 4;

/// The colour of the edge at a distance from the bite, transparent beyond it.
Color EdgeAt(float distance, float width) {
  if (distance <= SKIN) return SKIN_COLOR;
  if (distance <= width - SHADE) return Lerp(CRUMB_INNER, CRUMB_OUTER, (distance - SKIN) / (width - SHADE - SKIN));
  if (distance <= width) return Lerp(CRUMB_OUTER, SHADE_COLOR, (distance - width + SHADE) / SHADE);
  return SHADE_COLOR.WithAlpha(std::max(0.f, width + 1 - distance));
}

uint8_t Byte(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.f, 1.f) * 255)); }

void Put(uint8_t* pixel, Color color) {
  pixel[0] = Byte(color.r);
  pixel[1] = Byte(color.g);
  pixel[2] = Byte(color.b);
  pixel[ALPHA] = Byte(color.a);
}

Color Get(const uint8_t* pixel) { return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[ALPHA] / 255.f}; }

/// The squared distance transform of one row or column, in place (Felzenszwalb and Huttenlocher).
void Transform(std::vector<float>& values, int count, int stride, int first, std::vector<int>& hull,
               std::vector<float>& bounds, std::vector<float>& out) {
  const auto at = [&](int i) { return values[first + i * stride]; };
  int k = 0;
  hull[0] = 0;
  bounds[0] = -INFINITE;
  bounds[1] = INFINITE;
  for (int q = 1; q < count; ++q) {
    if (at(q) >= INFINITE) continue;
    while (true) {
      const int p = hull[k];
      if (at(p) >= INFINITE) {
        hull[k] = q;
        break;
      }
      const float s = ((at(q) + q * q) - (at(p) + p * p)) / (2.f * (q - p));
      if (s > bounds[k]) {
        ++k;
        hull[k] = q;
        bounds[k] = s;
        break;
      }
      if (k == 0) {
        hull[0] = q;
        break;
      }
      --k;
    }
    bounds[k + 1] = INFINITE;
  }
  k = 0;
  for (int q = 0; q < count; ++q) {
    while (bounds[k + 1] < q) ++k;
    const int p = hull[k];
    out[q] = at(p) >= INFINITE ? INFINITE : (q - p) * (q - p) + at(p);
  }
  for (int q = 0; q < count; ++q) values[first + q * stride] = out[q];
}

}  // namespace

BiteEdges::BiteEdges(const Engine::Texture& dough, Engine::TexturePtr layer, Engine::TexturePtr filling)
    : _layer(std::move(layer)),
      _filling(std::move(filling)),
      _width(_layer->Width()),
      _height(_layer->Height()),
      _states(static_cast<size_t>(_width) * _height, State::Outside) {
  const Engine::Pixels& picture = dough.GetPixels();
  // As the layer places it, halves rounded to even.
  const int left = static_cast<int>(std::nearbyint((_width - picture.width) / 2.));
  const int bottom = static_cast<int>(std::nearbyint((_height - picture.height) / 2.));
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const int lx = left + x, ly = bottom + y;
      if (lx < 0 || ly < 0 || lx >= _width || ly >= _height) continue;
      if (picture.rgba[(y * picture.width + x) * CHANNELS + ALPHA] >= DOUGH_OPACITY) {
        _states[ly * _width + lx] = State::Whole;
      }
    }
  }
}

void BiteEdges::Edge(const Engine::Rect& painted) {
  if (painted.IsEmpty()) return;
  const int x0 = std::max(0, static_cast<int>(painted.min.x)), y0 = std::max(0, static_cast<int>(painted.min.y));
  const int x1 = std::min(_width, static_cast<int>(painted.max.x)),
            y1 = std::min(_height, static_cast<int>(painted.max.y));
  TakeBite(x0, y0, x1, y1);

  // The edge reaches a width beyond the press, and whatever eaten pizza lies a width beyond that counts for it.
  const int ex0 = std::max(0, x0 - WIDTH - 1), ey0 = std::max(0, y0 - WIDTH - 1);
  const int ex1 = std::min(_width, x1 + WIDTH + 1), ey1 = std::min(_height, y1 + WIDTH + 1);
  const int ax0 = std::max(0, ex0 - WIDTH - 1), ay0 = std::max(0, ey0 - WIDTH - 1);
  const int ax1 = std::min(_width, ex1 + WIDTH + 1), ay1 = std::min(_height, ey1 + WIDTH + 1);
  const std::vector<float> distances = DistancesToEaten(ax0, ay0, ax1, ay1);

  const Engine::Pixels& layer = _layer->GetPixels();
  const Engine::Pixels& filling = _filling->GetPixels();
  Engine::Pixels block{ex1 - ex0, ey1 - ey0, {}};
  block.rgba.resize(static_cast<size_t>(block.width) * block.height * CHANNELS);
  for (int y = ey0; y < ey1; ++y) {
    for (int x = ex0; x < ex1; ++x) {
      const size_t index = static_cast<size_t>(y) * _width + x;
      uint8_t* out = &block.rgba[((y - ey0) * block.width + (x - ex0)) * CHANNELS];
      std::copy_n(&layer.rgba[index * CHANNELS], CHANNELS, out);
      if (_states[index] == State::Eaten) {
        // The brush's soft rim leaves the tray only partly over the pizza: there it lies over the skin instead.
        if (out[ALPHA] < 255)
          Put(out, Lerp(SKIN_COLOR, Get(&filling.rgba[index * CHANNELS]).WithAlpha(1), out[ALPHA] / 255.f));
        continue;
      }
      if (_states[index] != State::Whole) continue;
      const float distance = std::sqrt(distances[(y - ay0) * (ax1 - ax0) + (x - ax0)]);
      if (distance <= WIDTH + 1) Put(out, EdgeAt(distance, WIDTH));
    }
  }
  _layer->SetBlock(ex0, ey0, block);
}

void BiteEdges::TakeBite(int x0, int y0, int x1, int y1) {
  // The layer replaces every painted pixel in the rectangle, and so the edges that an earlier bite left there too.
  const Engine::Pixels& layer = _layer->GetPixels();
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const size_t index = static_cast<size_t>(y) * _width + x;
      if (_states[index] == State::Whole && layer.rgba[index * CHANNELS + ALPHA] > 0) _states[index] = State::Eaten;
    }
  }
}

std::vector<float> BiteEdges::DistancesToEaten(int x0, int y0, int x1, int y1) const {
  const int w = x1 - x0, h = y1 - y0;
  std::vector<float> values(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      values[y * w + x] = _states[(y0 + y) * _width + x0 + x] == State::Eaten ? 0 : INFINITE;
    }
  }
  const int longest = std::max(w, h);
  std::vector<int> hull(longest);
  std::vector<float> bounds(longest + 1), out(longest);
  for (int x = 0; x < w; ++x) Transform(values, h, w, x, hull, bounds, out);
  for (int y = 0; y < h; ++y) Transform(values, w, 1, y * w, hull, bounds, out);
  return values;
}
