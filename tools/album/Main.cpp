#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <iostream>

#include "engine/core/Enum.h"
#include "tests/support/Cook.h"
#include "tests/support/Play.h"

namespace {

using namespace Engine;

struct Album {
  std::filesystem::path folder;
  int width = 1280;
  int height = 720;
};

/// A whole game for one chef, from the carousel to the session's end, with a screenshot at each of its moments.
void Cook(const Album& album, CharacterKind chef, ShapeType shape) {
  Testing::Play play({.width = album.width, .height = album.height});
  Testing::Cook cook(play);
  const std::string prefix = ToString(chef) + "-" + std::to_string(album.width) + "x" + std::to_string(album.height);
  int count = 0;
  const auto keep = [&](const std::string& moment) {
    const std::string number = (count < 10 ? "0" : "") + std::to_string(count);
    ++count;
    const auto path = album.folder / (prefix + "-" + number + "-" + moment + ".png");
    if (!play.Shot(path.string())) std::cerr << "No screenshot at " << path << "\n";
  };
  cook.onMoment = keep;
  play.WaitForScene("Home");
  cook.ChooseChef(chef);
  cook.MixDough();
  cook.MakePizza(shape);
  cook.Bite(3);
  cook.TakePhoto();
  keep("photo");
}

}  // namespace

/// Keeps screenshots of every step of a game: for each chef that the arguments name, or for all of them.
/// pizzeria-album FOLDER [WIDTHxHEIGHT] [CHEF...]
int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "pizzeria-album FOLDER [WIDTHxHEIGHT] [CHEF...]\n";
    return 2;
  }
  Album album{.folder = argv[1]};
  std::filesystem::create_directories(album.folder);
  int first = 2;
  if (argc > 2 && std::sscanf(argv[2], "%dx%d", &album.width, &album.height) == 2) ++first;

  std::vector<CharacterKind> chefs;
  for (int i = first; i < argc; ++i) {
    const auto chef = ParseEnum<CharacterKind>(argv[i]);
    if (!chef) {
      std::cerr << "No chef " << argv[i] << "\n";
      return 2;
    }
    chefs.push_back(*chef);
  }
  if (chefs.empty()) {
    for (int number = 0; number <= static_cast<int>(CharacterKind::Random); ++number) {
      chefs.push_back(static_cast<CharacterKind>(number));
    }
  }
  for (const CharacterKind chef : chefs) {
    const auto shape = CharacterKindExtensionMethods::HasShapes(chef) ? ShapeType::Flower : ShapeType::Circle;
    Testing::InOwnProcess([&] { Cook(album, chef, shape); });
  }
  return testing::Test::HasFailure();
}
