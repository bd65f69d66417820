/*
 * Draws small scenes and reads single pixels back to check fills, masks, tints, sorting and
 * clipping. Many tests build nodes from JSON, take a shot and compare colours at chosen offsets
 * from the middle of the screen, written as short hex strings. Others look behind the picture: at
 * draw calls, at texture memory, at the draw list once the batcher has arranged it, and at the
 * cache that keeps a picture of what lies still under a moving piece. The last two read packed
 * atlases directly, one with damaged index data, the other texel by texel.
 */
#include <cstring>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/render/Batcher.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "engine/render/PrefixCache.h"
#include "engine/render/Renderers.h"
#include "tests/engine/world/WorldTest.h"

namespace Testing {
namespace {

using namespace Engine;

class Drawing : public WorldTest {
 protected:
  /// The colours at offsets from the middle of the screen, each as three hex digits.
  std::string Colors(std::initializer_list<Vec2> offsets) {
    const TexturePtr shot = Texture::Create(Shot());
    std::string text;
    for (Vec2 offset : offsets) {
      const Color c = shot->GetPixel(400 + static_cast<int>(offset.x), 300 + static_cast<int>(offset.y));
      text += fmt::format("{}{:X}{:X}{:X}", text.empty() ? "" : " ", Digit(c.r), Digit(c.g), Digit(c.b));
    }
    return text;
  }

  /// Eight pixels square: the lower half in one colour and the upper half in another.
  static TexturePtr Halves(Color lower, Color upper) {
    const TexturePtr texture = Texture::Create(8, 8, lower);
    texture->SetBlock(0, 4, 8, 4, std::vector<Color>(32, upper));
    return texture;
  }

 private:
  // Adding 0.4 before cutting off forgives channels that come out slightly low: 0.4 gives 6.4, so
  // 6, and 0.5 gives 7.9, so 7.
  static int Digit(float channel) { return static_cast<int>(channel * 15 + 0.4f); }
};

TEST_F(Drawing, FillsCoverTheirShare) {
  Image& image = *MakeOnCanvas(R"({"size": 200, "components": {"Image": {"color": "#F00"}}})")->Get<Image>();
  const auto quarters = [&](Image::FillMethod method, bool isClockwise, float amount) {
    image.SetFill(method, Image::FillOrigin::Top, isClockwise);
    image.SetFillAmount(amount);
    return Colors({{50, 50}, {50, -50}, {-50, -50}, {-50, 50}});
  };
  EXPECT_EQ(quarters(Image::FillMethod::Radial360, true, 0.25f), "F00 000 000 000");
  // Anticlockwise, 0.7 of a turn is 252 degrees; the lower right probe lies at 225 and is filled,
  // the upper right one at 315 is not.
  EXPECT_EQ(quarters(Image::FillMethod::Radial360, false, 0.7f), "000 F00 F00 F00");
  EXPECT_EQ(quarters(Image::FillMethod::Radial360, true, 0), "000 000 000 000");
  EXPECT_EQ(quarters(Image::FillMethod::Vertical, true, 0.5f), "F00 000 000 F00");
}

TEST_F(Drawing, MasksNestAndASoftOneFades) {
  Node* outer = MakeOnCanvas(R"({"size": 200, "components": {"Image": {}, "SoftMask": {}}, "children": [
      {"size": 400, "components": {"Mask": {"showMaskGraphic": false}, "Image": {"color": "#FFFFFF60", "type": "Filled", "fillAmount": 0.5}},
       "children": [{"size": 600, "components": {"Image": {"color": "#0F0"}}}]},
      {"position": [-50, 50], "size": 20, "components": {"RectMask": {}}, "children": [{"size": 600, "components": {"Image": {"color": "#00F"}}}]}]})");
  // The lower half of the soft mask lets 0.4 through, so full green becomes 6 of 15. The inner
  // mask cuts by shape alone: its own faint colour does not weaken the green, and its half fill
  // leaves the left side black.
  outer->Get<Image>()->SetSprite(Sprite::Create(Halves(Color::WHITE.WithAlpha(0.4f), Color::WHITE)));
  EXPECT_EQ(Colors({{50, 50}, {50, -50}, {-50, -50}, {150, 50}, {-50, 50}, {-70, 50}}), "0F0 060 000 000 00F 000");
}

TEST_F(Drawing, GroupsFadeTintsShiftAndShadowsFall) {
  MakeOnCanvas(
      R"({"components": {"CanvasGroup": {"alpha": 0.4}}, "children": [{"size": 20, "components": {"Image": {}}}]})");
  MakeOnCanvas(
      R"({"position": [50, 0], "size": 20, "components": {"Image": {"material": {"_HSLAAdjust": [0.3333, 0, -0.2, 0]}}}})")
      ->Get<Image>()
      ->SetSprite(Sprite::Create(Texture::Create(2, 2, {1, 0, 0, 1})));
  MakeOnCanvas(
      R"({"position": [100, 0], "size": 20, "components": {"Image": {}, "Shadow": {"color": "#00F", "distance": [0, -20]}}})");
  // White at 0.4 over black gives 6. Red turned a third of the way round is green, and lightness
  // 0.5 - 0.2 = 0.3 makes it 0.6, so 9. The shadow falls 20 below its square.
  EXPECT_EQ(Colors({{0, 0}, {50, 0}, {100, 0}, {100, -20}}), "666 090 FFF 00F");
}

TEST_F(Drawing, TheWorldIsSortedByLayerOrderAndGroup) {
  Make(R"({"components": {"Camera": {"orthographicSize": 3, "background": "#111"}}})");
  // Red wins in the middle because the order 9 of the green counts only inside its group, which as
  // a whole stands at 0. Blue has order 99 but a lower layer, so it lies behind. The fourth piece
  // reads the mask and shows only where the fifth, 150 to 250 pixels above the middle, writes it;
  // at 225 it has already ended.
  Node* world = Make(R"({"children": [
      {"components": {"SpriteRenderer": {"color": "#F00", "sortingOrder": 1}}},
      {"components": {"SortingGroup": {}}, "children": [{"scale": 2, "components": {"SpriteRenderer": {"color": "#0F0", "sortingOrder": 9}}}]},
      {"scale": 3, "components": {"SpriteRenderer": {"color": "#00F", "sortingLayer": "Background", "sortingOrder": 99}}},
      {"scale": 4, "components": {"SpriteRenderer": {"sortingOrder": 5, "material": {"readsMask": 1}}}},
      {"position": [0, 2], "components": {"SpriteRenderer": {"material": {"writesMask": 1}}}}]})");
  const SpritePtr unit = Sprite::Create(Texture::Create(100, 100, Color::WHITE));
  for (auto* renderer : world->GetAllInChildren<SpriteRenderer>()) renderer->SetSprite(unit);
  EXPECT_EQ(Colors({{0, 0}, {75, 0}, {125, 0}, {175, 0}, {0, 175}, {0, 225}}), "F00 0F0 00F 111 FFF 111");
}

TEST_F(Drawing, AMeshIsTexturedInPerspective) {
  // The far edge is three times as far away, so the picture's middle lies three quarters of the way up.
  Make(R"({"position": [400, 300], "components": {"MeshRenderer": {"mesh": {"triangles": [0, 1, 3, 1, 2, 3],
      "vertices": [[-150, 0], [-50, 200], [50, 200], [150, 0]], "uvs": [[0, 0, 1], [0, 0.3333, 0.3333], [0.3333, 0.3333, 0.3333], [1, 0, 1]]}}}})")
      ->Get<MeshRenderer>()
      ->GetMaterial()
      .texture = Halves({1, 0, 0, 1}, {0, 0, 1, 1});
  // Each uv is divided by its third number after interpolation. At share t of the height that
  // gives (t / 3) / (1 - 2t / 3), which is 0.5 at t = 0.75, or 150 of 200. Dividing at the corners
  // instead would put the border at 100, and both probes would be blue.
  EXPECT_EQ(Colors({{0, 125}, {0, 175}}), "F00 00F");
}

TEST_F(Drawing, PiecesThatDoNotOverlapShareADrawCall) {
  const SpritePtr sprites[] = {Sprite::Create(Texture::Create(2, 2, {1, 0, 0, 1})),
                               Sprite::Create(Texture::Create(2, 2, {0, 1, 0, 1}))};
  const auto add = [&](int x, int kind) {
    MakeOnCanvas(fmt::format(R"({{"position": [{}, 0], "size": 20, "components": {{"Image": {{}}}}}})", x))
        ->Get<Image>()
        ->SetSprite(sprites[kind]);
  };
  // Ten pairs stand side by side, in each a green piece over a red one. All reds can go first and
  // all greens second; the extra red lies over the first green and needs a third call.
  for (int i = 0; i < 20; ++i) add(i / 2 * 30, i % 2);
  add(0, 0);
  EXPECT_EQ(Colors({{0, 0}, {30, 0}}), "F00 0F0");
  EXPECT_EQ(Display::DrawCalls(), 3);
}

TEST_F(Drawing, AGraphicHearsWhenItIsClippedAway) {
  Node* inner = MakeOnCanvas(R"({"size": 100, "components": {"RectMask": {}},
                                 "children": [{"size": 20, "components": {"Image": {}}}]})")
                    ->Child(0);
  std::vector<bool> notices;
  inner->Get<Image>()->OnClipChanged.Subscribe(inner, [&](bool isAway) { notices.push_back(isAway); });
  // Half the mask is 50 and half the picture 10: at 55 it still shows in part, at 70 it is gone,
  // and at 90 nothing new happens, so only two notices come.
  for (float x : {0, 55, 70, 90, 0}) {
    inner->SetLocalPosition({x, 0});
    Step();
  }
  EXPECT_THAT(notices, testing::ElementsAre(true, false));
}

TEST_F(Drawing, ATrimmedPictureKeepsItsSizeAndItsPageLeavesWithItsLastUser) {
  const size_t before = Texture::TotalBytes();
  Node* button = MakeOnCanvas(R"({"components": {"Image": {"sprite": "Buttons/play"}}})");
  const TexturePtr whole = Texture::Load("Buttons/play");
  EXPECT_EQ(whole->Size(), button->Size());
  EXPECT_EQ(whole->GetPixel(0, 0), Color::WHITE.WithAlpha(0));
  EXPECT_EQ(ColorAt({400 - 60, 300 + 10}), whole->GetPixel(whole->Width() / 2 - 60, whole->Height() / 2 + 10));
  button->Destroy();
  Step();
  // Only the separately loaded picture may remain; the atlas page that the button drew from has to
  // be gone.
  EXPECT_EQ(Texture::TotalBytes(), before + whole->GetPixels().rgba.size());
}

TEST_F(Drawing, AnOpaqueMiddleHidesOnlyWhatLiesBehindIt) {
  // Green, in a clear rim one texel wide, and said to be solid where filtering reads nothing but green.
  const TexturePtr picture = Texture::Create(16, 16, Color::CLEAR);
  picture->SetBlock(1, 1, 14, 14, std::vector<Color>(196, {0, 1, 0, 1}));
  // A copy, on which the outline and the solid part can be set. The part runs from texel 2 to 14
  // while the green begins at 1 and ends at 15, so filtering at its border still reads only green.
  auto sprite = std::make_shared<Sprite>(*Sprite::Create(picture));
  sprite->outline = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  sprite->solid = {{Vec2(0.125f), Vec2(0.875f)}};

  MakeOnCanvas(R"({"size": [800, 600], "components": {"Image": {"color": "#F00"}}})");
  const SpritePtr hidden = Sprite::Create(Texture::Create(2, 2, Color::WHITE));
  MakeOnCanvas(R"({"size": 20, "components": {"Image": {}}})")->Get<Image>()->SetSprite(hidden);
  Image& middle = *MakeOnCanvas(R"({"size": [800, 600], "components": {"Image": {}}})")->Get<Image>();
  middle.SetSprite(sprite);
  MakeOnCanvas(R"({"size": 20, "components": {"Image": {"color": "#0000FF80"}}})");
  const auto drawn = [] {
    const Batched batched = Batcher(DrawList(), true).Arrange();
    std::set<const Texture*> textures;
    for (const Batch& batch : batched.batches) textures.insert(batch.state.texture);
    return std::pair(textures, batched.solids.size());
  };
  EXPECT_EQ(Colors({{0, 0}, {60, 0}, {390, 0}}), "077 0F0 F00");
  // The hidden sprite's texture is missing, since its 20 square lies wholly behind the solid part;
  // the null one belongs to the images that have only a colour.
  EXPECT_EQ(drawn(), std::pair(std::set<const Texture*>{nullptr, picture.get()}, size_t{1}));

  // Faded, it hides nothing.
  middle.SetAlpha(0.5f);
  // In the middle, half green over white is (0.5, 1, 0.5), and half blue over that is (0.25, 0.5,
  // 0.75), hence 47B.
  EXPECT_EQ(Colors({{0, 0}, {60, 0}, {390, 0}}), "47B 770 F00");
  EXPECT_EQ(drawn(), std::pair(std::set<const Texture*>{nullptr, hidden->texture.get(), picture.get()}, size_t{0}));
}

TEST_F(Drawing, WhatChangesUnderAMovingPieceShowsInTheNextFrame) {
  // Two layers over the whole screen are worth keeping a picture of.
  const TexturePtr paper = Texture::Create(4, 4, {1, 0, 0, 1});
  MakeOnCanvas(R"({"stretch": true, "components": {"Image": {}}})")->Get<Image>()->SetSprite(Sprite::Create(paper));
  MakeOnCanvas(R"({"stretch": true, "components": {"Image": {"color": "#FFFFFF02"}}})");
  Node* frame = MakeOnCanvas(R"({"position": [-100, 0], "size": 100, "components": {"RectMask": {}}})");
  Node* item = Make(R"({"size": 100, "components": {"Image": {"color": "#0F0"}}})", frame);
  Node* held = MakeOnCanvas(R"({"position": [200, 0], "size": 20, "components": {"Image": {"color": "#00F"}}})");
  drawsEveryFrame = true;
  float y = 0;
  const auto moveHeld = [&] {
    held->SetLocalPosition({200, y = 1 - y});
    Step();
  };
  for (int i = 0; i < 8; ++i) moveHeld();
  // One copy of what lies under the held piece, and the piece.
  EXPECT_EQ(Display::DrawCalls(), 2);

  const std::initializer_list<Vec2> probes = {{-100, 0}, {-140, 0}, {100, 0}, {200, 0}};
  const struct {
    const char* change;
    std::function<void()> make;
    const char* colors;
  } changes[] = {
      {"nothing", [] {}, "0F0 0F0 F00 00F"},
      {"the pixels of a texture", [&] { paper->SetBlock(0, 0, 4, 4, std::vector<Color>(16, {1, 1, 0, 1})); },
       "0F0 0F0 FF0 00F"},
      {"a colour", [&] { item->Get<Image>()->SetColor({0, 1, 1, 1}); }, "0FF 0FF FF0 00F"},
      {"a clip", [&] { frame->SetSizeDelta({40, 100}); }, "0FF FF0 FF0 00F"},
      {"a place", [&] { frame->SetLocalPosition({100, 0}); }, "FF0 FF0 0FF 00F"},
      {"a node's being shown", [&] { frame->SetActive(false); }, "FF0 FF0 FF0 00F"},
  };
  // The changes add up, and each row expects the sum of those before it. Six frames of movement
  // first let the copy settle again; after the change there is just one more step before the
  // colours are read.
  for (const auto& [change, make, colors] : changes) {
    for (int i = 0; i < 6; ++i) moveHeld();
    make();
    moveHeld();
    EXPECT_EQ(Colors(probes), colors) << change;
  }
}

TEST_F(Drawing, APictureOfTheStillPartIsMadeOnceAndLetGoOfWhenItDoesNotPay) {
  MakeOnCanvas(R"({"stretch": true, "components": {"Image": {"color": "#F00"}}})");
  MakeOnCanvas(R"({"stretch": true, "components": {"Image": {"color": "#FFFFFF40"}}})");
  Node* held = MakeOnCanvas(R"({"size": 20, "components": {"Image": {}}})");
  const Gl::Target screen(GL_RGBA8, Screen::Width(), Screen::Height());
  PrefixCache cache;
  int frame = 0;
  /// How many times the picture was made in those frames.
  const auto run = [&](int frames, bool moves, int recolourEvery) {
    int made = 0;
    for (int i = 0; i < frames; ++i, ++frame) {
      if (moves) held->SetLocalPosition({static_cast<float>(frame % 2), 0});
      const DrawList list;
      const Batcher batcher(list, true);
      const Color background = recolourEvery > 0 && frame / recolourEvery % 2 == 1 ? Color::WHITE : Color::BLACK;
      // When the plan asks for a remake, the picture must be handed over with Keep. It holds all
      // three pieces while nothing moves and the lower two once the top one does.
      const PrefixCache::Plan plan = cache.Prepare(batcher, background);
      if (plan.remakes) {
        EXPECT_EQ(plan.pieces, moves ? 2u : 3u);
        cache.Keep(screen.Framebuffer());
      }
      made += plan.remakes;
    }
    return made;
  };

  EXPECT_EQ(run(20, false, 0), 1) << "a still screen";
  EXPECT_EQ(run(20, true, 0), 1) << "a piece that moves over a still one";
  EXPECT_EQ(cache.Bytes(), size_t{4} * Screen::Width() * Screen::Height());
  // The background changes about 50 times in these 200 frames, but the picture may be made at most
  // twice.
  EXPECT_LE(run(200, true, 4), 2) << "a background that changes now and then";
  // With a change in every frame the picture could not be used again, so none is made and its
  // memory is given back.
  EXPECT_EQ(run(130, true, 1), 0) << "a background that changes all the time";
  EXPECT_EQ(cache.Bytes(), 0u);
}

TEST_F(Drawing, ADamagedAtlasIndexIsReadUpToTheDamageAndSaidToBeDamaged) {
  const std::string whole = *Resources::ReadFile("pictures/Buttons/atlas.index");
  const size_t count = Atlas("Buttons", whole).Names().size();
  ASSERT_GT(count, 2u);
  EXPECT_TRUE(Errors().empty());

  std::string countsTooMany = whole;
  std::memset(&countsTooMany[8], 0xFF, 4);
  // Cut to nothing, to 11 bytes, to half and by one byte, then one byte too long, then with a
  // wrong count. Each must log one error and give no more names than the whole index.
  for (const std::string& damaged : {whole.substr(0, 0), whole.substr(0, 11), whole.substr(0, whole.size() / 2),
                                     whole.substr(0, whole.size() - 1), whole + "x", countsTooMany}) {
    EXPECT_LE(Atlas("Buttons", damaged).Names().size(), count);
  }
  EXPECT_THAT(Errors(), testing::AllOf(testing::SizeIs(6), testing::Each(testing::HasSubstr("Buttons is damaged"))));
}

TEST_F(Drawing, ABakedPictureShowsNothingOutsideItsOutlineAndIsOpaqueAroundItsSolidParts) {
  for (const char* folder : {"Buttons", "BackgroundMaker/Items"}) {
    const AtlasPtr atlas = Atlas::Load(folder);
    ASSERT_TRUE(atlas);
    for (const std::string& name : atlas->Names()) {
      const SpritePtr sprite = atlas->GetSprite(name);
      const Pixels& page = sprite->texture->GetPixels();
      const glm::ivec2 corner(sprite->uv.min * sprite->texture->Size() + 0.5f);
      const glm::ivec2 stored(sprite->uv.Size() * sprite->texture->Size() + 0.5f);
      const auto alphaAt = [&](int x, int y) {
        // Four bytes a texel with alpha last; the size_t factor keeps the product from being
        // worked out in int.
        return page.rgba[4 * ((size_t{1} * corner.y + y) * page.width + corner.x + x) + 3];
      };
      // The outline runs anticlockwise, so a point inside lies to the left of each edge, where the
      // cross product is not negative. The -0.01 lets points on an edge pass despite rounding.
      const auto isInOutline = [&](Vec2 pixel) {
        const std::vector<Vec2>& outline = sprite->outline;
        for (size_t i = 0; i < outline.size(); ++i) {
          const Vec2 a = outline[i] * Vec2(stored), b = outline[(i + 1) % outline.size()] * Vec2(stored);
          if ((b.x - a.x) * (pixel.y - a.y) - (b.y - a.y) * (pixel.x - a.x) < -0.01f) return false;
        }
        return true;
      };

      // Filtering reads the neighbours of a texel too.
      std::vector<bool> isSolid(size_t{1} * stored.x * stored.y);
      // Each part is widened by one texel on every side and kept within the picture: one from 4 to
      // 8 marks texels 3 up to and including 8.
      for (const Rect& part : sprite->solid) {
        const glm::ivec2 from(part.min * Vec2(stored) + 0.5f), to(part.max * Vec2(stored) + 0.5f);
        const int left = std::max(from.x - 1, 0), right = std::min(to.x + 1, stored.x);
        for (int y = std::max(from.y - 1, 0); y < std::min(to.y + 1, stored.y); ++y)
          std::fill(isSolid.begin() + y * stored.x + left, isSolid.begin() + y * stored.x + right, true);
      }
      int outside = 0, clear = 0;
      for (int y = 0; y < stored.y; ++y) {
        std::optional<int> first, last;
        for (int x = 0; x < stored.x; ++x) {
          if (alphaAt(x, y) > 0) (first ? last : first) = x;
          clear += isSolid[y * stored.x + x] && alphaAt(x, y) < 255;
        }
        // The outline is convex, so the ends of each row tell.
        for (std::optional<int> x : {first, last.has_value() ? last : first}) {
          if (!x || sprite->outline.empty()) continue;
          for (Vec2 at : {Vec2(*x, y), Vec2(*x + 1, y), Vec2(*x, y + 1), Vec2(*x + 1, y + 1)})
            outside += !isInOutline(at);
        }
      }
      EXPECT_EQ(outside, 0) << sprite->path;
      EXPECT_EQ(clear, 0) << sprite->path;
      // A picture may go without an outline only if its shorter side is below 32.
      EXPECT_TRUE(!sprite->outline.empty() || std::min(stored.x, stored.y) < 32) << sprite->path;
    }
  }
}

}  // namespace
}  // namespace Testing
