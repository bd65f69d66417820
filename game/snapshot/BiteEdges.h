#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"

/// Gives every bite out of the pizza an edge of bread, so that it reads as bitten and not as cut out with a stamp.
///
/// It works on the bite layer's own pixels after each press: whole pizza close to eaten pizza takes the colours of the
/// crust by its distance from the bite, so that nothing more is drawn than the layer itself. Only the pizza gets an
/// edge: where a bite reaches beyond it, the tray around it stays bare.
class BiteEdges final {
 public:
  /// `dough` is the pizza's picture, which the layer centres as it does; `filling` is what the bites show.
  BiteEdges(const Engine::Texture& dough, Engine::TexturePtr layer, Engine::TexturePtr filling);

  /// After the layer has painted a press into this rectangle of its pixels.
  void Edge(const Engine::Rect& painted);

 private:
  enum class State : uint8_t { Outside, Whole, Eaten };

  /// In pixels of the layer.
  static constexpr int WIDTH = 30;

  void TakeBite(int x0, int y0, int x1, int y1);
  /// The squared distance of each pixel of the area from the nearest eaten pizza.
  std::vector<float> DistancesToEaten(int x0, int y0, int x1, int y1) const;

  Engine::TexturePtr _layer, _filling;
  int _width, _height;
  std::vector<State> _states;
};
