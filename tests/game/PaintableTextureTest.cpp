/*
 * Presses on a paintable layer and reads back single pixels to see what the brush left. The
 * fixture only creates the layer; Prepare gives it a size, a picture, a source and a brush, in
 * that order, and tests that need another state or none do without it. Most checks sit just on
 * either side of a brush's edge, where an error of one pixel would show.
 */
#include <gtest/gtest.h>

#include "engine/scene/Registry.h"
#include "game/painting/BrushTransforms.h"
#include "game/painting/PaintableTexture.h"
#include "tests/support/Stage.h"

namespace {

using namespace Engine;

constexpr Color RED{1, 0, 0, 1}, GREEN{0, 1, 0, 1};

/// A layer of 100 x 100 pixels, shown at twice its size, with a square picture of 40 pixels in its middle.
class PaintableTextureTest : public testing::Test {
 protected:
  PaintableTextureTest() {
    Registry::Add<PaintableTexture>();
    layer = stage.MakeOnCanvas(R"({"scale": 2, "components": {"RawImage": {}, "PaintableTexture": {}}})")
                ->Get<PaintableTexture>();
  }

  // Paints with red from the source, while picture and brush are green, so a pixel's colour tells
  // where it came from.
  void Prepare() {
    const TexturePtr source = Texture::Create(100, 100, RED);
    layer->SetSize(100, 100);
    layer->SetTextureToPaintOn(*Texture::Create(40, 40, GREEN), *source);
    layer->SetTexture(source);
    layer->SetBrush(HalfBrush(), 1, 0);
  }

  /// Ten pixels square: opaque green on the right, clear on the left.
  static TexturePtr HalfBrush() {
    TexturePtr brush = Texture::Create(10, 10);
    // The block is 5 x 10 pixels, hence 50 colours.
    brush->SetBlock(5, 0, 5, 10, std::vector<Color>(50, GREEN));
    return brush;
  }

  // The layer is shown at twice its size, so a pixel counts double: (50, 50) is tapped at (400,
  // 300).
  void Press(Vec2 pixel) { stage.Tap(Vec2(300, 200) + pixel * 2.f); }
  Color At(int x, int y) { return layer->GetNode().Get<RawImage>()->GetTexture()->GetPixel(x, y); }

  Testing::Stage stage;
  PaintableTexture* layer;
};

TEST_F(PaintableTextureTest, OnlyThePictureIsPaintedThroughTheBrushAndCountsAsEdited) {
  Prepare();
  // The brush covers 45 to 54 and is opaque from 50 on. So 52 is painted, 47 lies under its clear
  // half and 55 is just outside.
  Press({50, 50});
  EXPECT_TRUE(layer->IsEdited());
  EXPECT_EQ(At(52, 50), RED);
  EXPECT_EQ(At(47, 50), Color::CLEAR);
  EXPECT_EQ(At(55, 50), Color::CLEAR);

  // The brush covers 10 to 19 here, and the picture starts only at 30. Pixel 12 turns red although
  // the brush is clear there.
  Press({15, 50});
  EXPECT_FALSE(layer->IsEdited());
  EXPECT_EQ(At(12, 50), RED) << "round the picture the whole rectangle is replaced";

  layer->SetBrush(Texture::Create(4, 4, GREEN), 1, 0);
  // The small brush covers 50 to 53, all of it inside the strip painted by the first press.
  Press({52, 50});
  EXPECT_FALSE(layer->IsEdited()) << "all of it was painted before";
}

TEST_F(PaintableTextureTest, ABrushOverAnEdgePaintsWithItsMatchingPart) {
  layer->SetTexture(Texture::Create(100, 100, RED));
  layer->SetMode(PaintableTexture::Mode::PaintBrush);
  layer->SetBrush(HalfBrush(), 1, 0);
  // The brush covers -4 to 5, so pixel 0 gets its column 4, which is clear, and pixel 1 its column
  // 5, the first green one.
  Press({1, 1});
  EXPECT_EQ(At(0, 0).a, 0);
  EXPECT_EQ(At(1, 0), GREEN);
  EXPECT_EQ(At(5, 5), GREEN);
  EXPECT_EQ(At(6, 5).a, 0);
  // The brush now starts at 93 and runs over the far edge: pixel 97 gets the clear column 4, and
  // 99 the green column 6.
  Press({98, 99});
  EXPECT_EQ(At(99, 99), GREEN);
  EXPECT_EQ(At(97, 99).a, 0);

  layer->SetMode(PaintableTexture::Mode::Erase);
  layer->SetBrushStrength(0.5f);
  // Half strength takes half of the opacity of 1 that the first press left.
  Press({1, 1});
  EXPECT_NEAR(At(1, 0).a, 0.5, 0.01);
}

TEST_F(PaintableTextureTest, APressThatSomethingElseTakesPaintsNothing) {
  Prepare();
  // The image is created after the layer and stretched over it, so it takes the press.
  stage.MakeOnCanvas(R"({"stretch": true, "components": {"Image": {}}})");
  Press({50, 50});
  EXPECT_EQ(At(52, 50), Color::CLEAR);
}

TEST_F(PaintableTextureTest, BrushesAreScaledAndTurned) {
  const TexturePtr doubled = BrushTransforms::ScaleTexture(*HalfBrush(), 20, 20);
  EXPECT_EQ(doubled->GetPixel(15, 19), GREEN);
  EXPECT_EQ(doubled->GetPixel(5, 19).a, 0);
  const TexturePtr turned = BrushTransforms::RotateTexture(*HalfBrush(), 90);
  // A quarter turn moves the green half from x of 5 and more to y of 5 and more.
  EXPECT_EQ(turned->GetPixel(3, 8), GREEN);
  EXPECT_EQ(turned->GetPixel(7, 2).a, 0);
}

TEST_F(PaintableTextureTest, UseBeforeItIsPreparedIsReported) {
  layer->SetColor(RED);
  // The size satisfies the first demand, so the press gets as far as the missing brush and logs
  // the second error.
  layer->SetSize(100, 100);
  Press({50, 50});
  EXPECT_EQ(stage.Errors(),
            (std::vector<std::string>{"Please use SetSize or SetTexture first.", "Please use SetBrush first."}));
}

}  // namespace
