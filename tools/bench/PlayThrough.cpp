/*
 * Plays whole rounds of the game, once to find the longest frames and the memory peaks, and 20
 * times to see whether nodes, routines or textures pile up. Both measurements share PlayOnce,
 * which starts and ends on the home screen so that rounds can follow each other.
 */
#include <sys/resource.h>

#include "engine/render/Texture.h"
#include "tests/support/Cook.h"
#include "tests/support/Play.h"
#include "tools/bench/Measurements.h"
#include "tools/bench/Report.h"

namespace Bench {
namespace {

using namespace Engine;

constexpr int REPETITIONS = 20;

// Linux gives ru_maxrss in units of 1024 bytes, so 204800 reads as 200 MB. It is the highest value
// so far and never falls, which is why the home screen's is read before the round.
double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return Megabytes(static_cast<size_t>(usage.ru_maxrss) * 1024);
}

/// From the home screen, and back to it.
void PlayOnce(Testing::Play& play, const std::function<void(bool)>& onPhoto = [](bool) {}) {
  Testing::Cook cook(play);
  cook.ChooseChef(CharacterKind::Unicorn);
  cook.MixDough();
  cook.MakePizza(ShapeType::Flower);
  cook.Bite(5);
  onPhoto(true);
  cook.TakePhoto();
  onPhoto(false);
  play.Back();
  play.WaitForScene("Home");
  play.Wait(5);
}

}  // namespace

void MeasurePlayThrough() {
  Testing::Play play;
  play.drawsEveryFrame = true;
  play.WaitForScene("Home");
  play.Wait(5);
  const double homeMegabytes = PeakResidentMegabytes();

  // The frame hook writes through `longest`. PlayOnce's callback turns it to `photo` while the
  // photo is taken, so that those frames are held to 100 ms and the others to 50.
  struct Longest {
    double ms = 0;
    std::string scene;
  } ordinary, photo, *longest = &ordinary;
  size_t textureBytes = 0;
  play.onFrame = [&](const Drive::Driver::FrameCost& cost) {
    if (cost.logicMs + cost.drawMs > longest->ms) *longest = {cost.logicMs + cost.drawMs, Scenes::Active().Name()};
    textureBytes = std::max(textureBytes, Texture::TotalBytes());
  };
  PlayOnce(play, [&](bool isTakingPhoto) { longest = isTakingPhoto ? &photo : &ordinary; });

  PrintHeading("A whole play-through at 1280x720");
  PrintRow("longest frame (in " + ordinary.scene + ")", ordinary.ms, 50, "ms");
  PrintRow("longest frame at the photo", photo.ms, 100, "ms");
  PrintRow("textures at their peak, slides between scenes included", Megabytes(textureBytes), 96, "MB");
  PrintRow("peak resident memory on the home screen", homeMegabytes, 190, "MB");
  PrintRow("peak resident memory", PeakResidentMegabytes(), 280, "MB");
}

void MeasureRepetition() {
  Testing::Play play;
  play.WaitForScene("Home");
  play.Wait(5);
  const auto count = [] { return Vec3(Drive::Driver::CountNodes(), Routines::Count(), Texture::Count()); };
  PlayOnce(play);
  // Counted after a whole round, so that what the first one loads and keeps is not taken for
  // growth.
  const Vec3 first = count();
  for (int i = 1; i < REPETITIONS; ++i) PlayOnce(play);

  PrintHeading("After 20 play-throughs, against the first");
  PrintRow("nodes", count().x, first.x, "");
  PrintRow("routines", count().y, first.y, "");
  PrintRow("textures", count().z, first.z, "");
}

}  // namespace Bench
