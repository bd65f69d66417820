/*
 * Bites into a painted layer and checks the bread drawn along each bite. The fixture prepares a
 * pizza on a tray, and Bite taps the layer and then hands the rectangle just painted to BiteEdges.
 * The tests read single pixels: clear means untouched pizza, the tray's colour means eaten, and
 * another opaque colour means edge.
 */
#include <gtest/gtest.h>

#include "engine/scene/Registry.h"
#include "game/painting/PaintableTexture.h"
#include "game/snapshot/BiteEdges.h"
#include "tests/support/Stage.h"

namespace {

using namespace Engine;

// In whole bytes, as the textures keep them.
constexpr Color TRAY{153 / 255.f, 90 / 255.f, 51 / 255.f, 1}, DOUGH{1, 204 / 255.f, 128 / 255.f, 1};

TexturePtr Disc(int side, float radius, Color color) {
  TexturePtr disc = Texture::Create(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Measured from the centre of each pixel, so the disc is symmetrical for an even side.
      if (std::hypot(x + 0.5f - side / 2.f, y + 0.5f - side / 2.f) <= radius) disc->SetBlock(x, y, 1, 1, {color});
    }
  }
  return disc;
}

/// A layer of 200 x 200 pixels over a round pizza of radius 70 in its middle, bitten with a disc of radius 20.
class BiteEdgesTest : public testing::Test {
 protected:
  BiteEdgesTest() {
    // The type must be registered before the JSON can name it as a component.
    Registry::Add<PaintableTexture>();
    layer = stage.MakeOnCanvas(R"({"components": {"RawImage": {}, "PaintableTexture": {}}})")->Get<PaintableTexture>();
    const TexturePtr dough = Disc(160, 70, DOUGH), tray = Texture::Create(200, 200, TRAY);
    layer->SetSize(200, 200);
    layer->SetTextureToPaintOn(*dough, *tray);
    layer->SetTexture(tray);
    layer->SetBrush(Disc(40, 20, Color::WHITE), 1, 0);
    // The edges work on the layer's own texture, so they are made only after SetTexture has put it
    // in place.
    edges.emplace(*dough, layer->GetNode().Get<RawImage>()->GetTexture(), tray);
  }

  void Bite(Vec2 pixel) {
    // The layer's pixel (0, 0) lies at (300, 200) on the stage, so pixel (170, 100) is tapped at
    // (470, 300).
    stage.Tap(Vec2(300, 200) + pixel);
    edges->Edge(layer->LastPainted());
  }
  Color At(int x, int y) { return layer->GetNode().Get<RawImage>()->GetTexture()->GetPixel(x, y); }
  static bool IsEdge(Color color) { return color.a == 1 && color != TRAY; }

  Testing::Stage stage;
  PaintableTexture* layer;
  std::optional<BiteEdges> edges;
};

TEST_F(BiteEdgesTest, ABiteIsEdgedWithBreadOnThePizzaAlone) {
  // The bite spans x from 150 to 190 and the pizza ends at 170, so half of the bite falls on the
  // bare tray.
  Bite({170, 100});
  EXPECT_EQ(At(165, 100), TRAY) << "eaten";
  EXPECT_TRUE(IsEdge(At(148, 100)));
  EXPECT_TRUE(IsEdge(At(135, 100)));
  EXPECT_EQ(At(100, 100), Color::CLEAR) << "whole pizza, which a later bite can still take";
  EXPECT_EQ(At(185, 100), TRAY) << "the tray beside the pizza has no edge";
  EXPECT_EQ(At(192, 100).a, 0);
  EXPECT_TRUE(layer->IsEdited());
}

TEST_F(BiteEdgesTest, ALaterBiteEatsTheEdgeOfAnEarlierOneAndEdgesItself) {
  Bite({170, 100});
  const Color skin = At(149, 100);
  // This bite spans 120 to 160 and so covers pixel 149, part of the first edge. Pixel 119 lies as
  // far from its centre as 149 did from that of the first, 30 pixels over, so the skin must match.
  Bite({140, 100});
  EXPECT_TRUE(layer->IsEdited());
  EXPECT_EQ(At(149, 100), TRAY);
  EXPECT_EQ(At(119, 100), skin) << "the same skin a whole bite further in";
  EXPECT_EQ(At(60, 100), Color::CLEAR);
}

}  // namespace
