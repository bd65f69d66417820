#include <future>

#include "engine/assets/Resources.h"
#include "engine/render/Image.h"
#include "engine/render/PagesAhead.h"
#include "engine/render/gl/ContextThread.h"
#include "engine/render/gl/Gl.h"
#include "tests/engine/world/WorldTest.h"
#include "tests/support/TemporaryFolder.h"

namespace Testing {
namespace {

using namespace Engine;
using Gl::ContextThread;

/// Until the thread has done what it was given before: a waiting errand that is finished would be taken back instead.
void WaitForTheThread() {
  std::promise<void> done;
  ASSERT_TRUE(ContextThread::RunAside([&] { done.set_value(); }));
  done.get_future().wait();
}

/// Keeps the thread busy from its making until `Release`, so that what is handed to the thread meanwhile waits.
class Holder final {
 public:
  Holder() {
    std::promise<void> started;
    _errand = ContextThread::RunAside([&started, released = _release.get_future().share()] {
      started.set_value();
      released.wait();
    });
    if (_errand) started.get_future().wait();
  }

  bool IsHolding() const { return _errand != nullptr; }
  /// Whether it ran.
  bool Release() {
    _release.set_value();
    return _errand->Finish();
  }

 private:
  std::promise<void> _release;
  ContextThread::ErrandPtr _errand;
};

/// A base, so that the thread is there before the world and outlives its pictures.
struct OwnContextThread {
  ContextThread contextThread{Gl::OpenOffscreen};
};

class SendingAhead : public OwnContextThread, public WorldTest {
 protected:
  SendingAhead() {
    // The first drawing takes the context, and from then on pages go ahead.
    ColorAt({0, 0});
  }

  static constexpr const char* BUTTON =
      R"({"position": [-200, 0], "components": {"Image": {"sprite": "Buttons/play"}}})";
};

TEST_F(SendingAhead, APageSentAheadShowsWhatOneSentAtItsDrawingShows) {
  Node* sent = MakeOnCanvas(BUTTON);
  Step();
  WaitForTheThread();
  const TexturePtr ahead = Texture::Create(Shot());

  const TexturePtr whole = Texture::Load("Buttons/play");
  Node* kept = MakeOnCanvas(R"({"position": [200, 0], "components": {"Image": {}}})");
  kept->Get<Image>()->SetSprite(Sprite::Create(Texture::Create(whole->GetPixels())));
  kept->SetSizeDelta(sent->Size());
  const TexturePtr read = Texture::Create(Shot());
  for (Vec2 offset : {Vec2(0, 0), Vec2(-40, 25), Vec2(30, -35), Vec2(-60, -10), Vec2(55, 30)}) {
    const Vec2 at = Vec2(200, 300) + offset;
    const Color early = ahead->GetPixel(at.x, at.y), late = read->GetPixel(at.x + 400, at.y);
    for (const auto channel : {&Color::r, &Color::g, &Color::b}) EXPECT_NEAR(early.*channel, late.*channel, 1.5f / 255);
  }
}

TEST_F(SendingAhead, APageWhoseTurnHasNotComeIsDrawnAtOnceOrFreedUnsent) {
  Holder holder;
  ASSERT_TRUE(holder.IsHolding());
  const size_t before = Texture::Count();
  Node* drawn = MakeOnCanvas(BUTTON);
  Node* freed = MakeOnCanvas(R"({"components": {"Image": {"sprite": "OrvikCore/Art/loading/shine"}}})");
  Step();
  freed->Destroy();
  Step();
  // The drawing takes its page back rather than wait behind the held errand.
  const Color button = ColorAt({200, 300});
  EXPECT_TRUE(holder.Release());
  EXPECT_EQ(ColorAt({200, 300}), button);
  EXPECT_NE(button, ColorAt({200, 550}));
  drawn->Destroy();
  Step();
  EXPECT_EQ(Texture::Count(), before);
}

TEST_F(SendingAhead, AnExpectedPageGoesAheadThoughNothingShowsItYetAndOnlyThatOne) {
  // Pages of copied files, which are then taken away: a page that was not sent is read at its first drawing.
  const TemporaryFolder folder;
  const TexturePtr original = Sprite::Load("Buttons/play")->texture;
  const auto copy = [&](const std::string& name) {
    Files::Write(folder / name, *Resources::ReadFile("pictures/Buttons/page-0.lz4"));
    return Texture::FromFile(folder / name, original->Width(), original->Height());
  };
  const TexturePtr expected = copy("expected.lz4"), heldOnly = copy("held.lz4");
  PagesAhead::Expect(expected);
  PagesAhead::Expect(copy("dropped.lz4"));
  Step();
  WaitForTheThread();
  for (const std::string name : {"expected.lz4", "held.lz4", "dropped.lz4"}) Files::Remove(folder / name);

  for (const auto& [page, x] : {std::pair(original, -260), std::pair(expected, 0), std::pair(heldOnly, 260)}) {
    MakeOnCanvas(fmt::format(R"({{"position": [{}, 0], "size": [240, 240], "components": {{"RawImage": {{}}}}}})", x))
        ->Get<RawImage>()
        ->SetTexture(page);
  }
  // Points of the original's picture that differ from the background, and of the copies that differ from it.
  const TexturePtr shot = Texture::Create(Shot());
  const auto isBackground = [&](int x, int y) { return shot->GetPixel(x, y) == shot->GetPixel(x, 560); };
  int drawn = 0, unlikeExpected = 0, heldDrawn = 0;
  for (int y = 200; y < 400; y += 10) {
    for (int x = 40; x < 240; x += 10) {
      drawn += !isBackground(x, y);
      unlikeExpected += shot->GetPixel(x + 260, y) != shot->GetPixel(x, y);
      heldDrawn += !isBackground(x + 520, y);
    }
  }
  EXPECT_GT(drawn, 100);
  EXPECT_EQ(unlikeExpected, 0);
  EXPECT_EQ(heldDrawn, 0);
  EXPECT_THAT(Errors(), testing::ElementsAre(testing::HasSubstr("held.lz4")));
}

TEST(ContextThread, ATakenBackErrandNeverRunsAndAFailedOpeningReachesTheTaker) {
  {
    ContextThread thread(Gl::OpenOffscreen);
    thread.TakeWindow();
    Holder holder;
    bool hasRun = false;
    const auto waiting = ContextThread::RunAside([&] { hasRun = true; });
    EXPECT_FALSE(waiting->Finish());
    EXPECT_TRUE(holder.Release());
    WaitForTheThread();
    EXPECT_FALSE(hasRun);
  }
  ContextThread failing([]() -> SDL_Window* { throw std::runtime_error("No display"); });
  EXPECT_THROW(failing.TakeWindow(), std::runtime_error);
  EXPECT_FALSE(ContextThread::RunAside([] {}));
}

}  // namespace
}  // namespace Testing
