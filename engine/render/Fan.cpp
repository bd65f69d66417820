/*
 * Approximates a slice of a disc by a fan of triangles round its centre and hands it to the
 * painter without a texture.
 */
#include "engine/render/Fan.h"

#include <array>

namespace Engine {

void DrawFan(Painter& painter, Vec2 centre, Vec2 spoke, float degrees, Color color) {
  constexpr int EDGES_PER_TURN = 32;
  // Rounded up, so 90 degrees take 8 edges and 1 degree takes one; past a full turn the count
  // stays at what the arrays hold.
  const int edges = std::min(static_cast<int>(std::ceil(std::abs(degrees) / 360 * EDGES_PER_TURN)), EDGES_PER_TURN);
  if (edges == 0) return;

  std::array<Vertex, EDGES_PER_TURN + 2> vertices;
  // Zeroed, so the first index of a triangle already names the centre.
  std::array<uint16_t, 3 * EDGES_PER_TURN> indices{};
  vertices[0] = {.position = centre, .color = color};
  for (int i = 0; i <= edges; ++i)
    vertices[i + 1] = {.position = centre + Rotated(spoke, degrees * i / edges), .color = color};
  for (int i = 0; i < edges; ++i) {
    indices[3 * i + 1] = i + 1;
    indices[3 * i + 2] = i + 2;
  }
  painter.DrawTriangles(nullptr, std::span(vertices).first(edges + 2), std::span(indices).first(3 * edges));
}

}  // namespace Engine
