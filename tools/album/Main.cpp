/*
 * A command-line program that plays one full game for each chosen chef and saves numbered
 * screenshots. The arguments fill an album and a list of chefs, and a bad one ends the program
 * before the folder is made. Every game runs in a child process, since a process can hold only
 * one. The test library is used without its runner: a failed child marks a failure in the parent,
 * which becomes the exit code.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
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
    // Two digits keep the files in order when sorted by name: the eighth moment, "photo", gets
    // "07-photo".
    const std::string number = (count < 10 ? "0" : "") + std::to_string(count);
    ++count;
    const auto path = album.folder / (prefix + "-" + number + "-" + moment + ".png");
    // A failed screenshot is reported and the game goes on; its number stays used, which leaves a
    // gap.
    if (!play.Shot(path.string())) std::cerr << "No screenshot at " << path << "\n";
  };
  // The cook reports the moments along the way through this; only the last one is kept by hand
  // below.
  cook.onMoment = keep;
  play.WaitForScene("Home");
  cook.ChooseChef(chef);
  cook.MixDough();
  cook.MakePizza(shape);
  cook.Bite(3);
  cook.TakePhoto();
  keep("photo");
}

constexpr int SMALLEST_SIDE = 64;
constexpr int LARGEST_SIDE = 8192;
// Counts from 0 up to Random, so Random must stay the last kind.
constexpr int CHEF_COUNT = static_cast<int>(CharacterKind::Random) + 1;

bool IsSize(const std::string& text, int& width, int& height) {
  char rest = 0;
  // The extra character catches trailing text: "1280x720" reads 2 values, "1280x720p" reads 3 and
  // "1280" reads 1. A side has at most five characters, so the numbers cannot overflow.
  return std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) == 2;
}

/// Only a text of this shape is taken for the size, so that a chef's name can stand in its place.
const CLI::Validator SIZE_SHAPE(
    [](const std::string& text) {
      // The numbers are thrown away, as only the shape matters here. "10x10" passes, and ReadSize
      // then refuses it with a message about the range.
      int width = 0, height = 0;
      return IsSize(text, width, height) ? std::string() : "not a size like 1280x720";
    },
    "");

void ReadSize(const std::string& text, Album& album) {
  const auto fits = [](int side) { return side >= SMALLEST_SIDE && side <= LARGEST_SIDE; };
  if (!IsSize(text, album.width, album.height) || !fits(album.width) || !fits(album.height)) {
    throw CLI::ValidationError("WxH", fmt::format("each side goes from {} to {} pixels", SMALLEST_SIDE, LARGEST_SIDE));
  }
}

std::vector<CharacterKind> ReadChefs(const std::vector<std::string>& names) {
  std::vector<CharacterKind> chefs;
  for (const std::string& name : names) {
    const auto chef = ParseEnum<CharacterKind>(name);
    // One unknown name stops the run before any game starts.
    if (!chef) throw CLI::ValidationError("CHEF", "there is no chef " + name);
    chefs.push_back(*chef);
  }
  return chefs;
}

std::string ChefsHelp() {
  std::vector<std::string> names;
  for (int number = 0; number < CHEF_COUNT; ++number) names.push_back(ToString(static_cast<CharacterKind>(number)));
  return fmt::format("One game for each: {}; every one of them when none is named", fmt::join(names, ", "));
}

}  // namespace

/// Keeps screenshots of every step of a game: for each chef that the arguments name, or for all of them.
int main(int argc, char** argv) {
  Album album;
  std::vector<CharacterKind> chefs;
  CLI::App app("Plays a game through for each chef named, or for every chef, and keeps a screenshot of each step.",
               "pizzeria-album");
  app.add_option("FOLDER", album.folder, "Where the screenshots go; made when missing")->required()->type_name("");
  app.add_option_function<std::string>(
         "WxH", [&album](const std::string& text) { ReadSize(text, album); }, "The screen in pixels (1280x720)")
      ->check(SIZE_SHAPE)
      ->type_name("");
  app.add_option_function<std::vector<std::string>>(
         "CHEF", [&chefs](const std::vector<std::string>& names) { chefs = ReadChefs(names); }, ChefsHelp())
      ->type_name("");
  // A chef may come where the size could be.
  app.validate_positionals();
  app.failure_message([](const CLI::App* parser, const CLI::Error& error) {
    return fmt::format("pizzeria-album: {}\n{}", error.what(), parser->help());
  });
  CLI11_PARSE(app, argc, argv);

  std::filesystem::create_directories(album.folder);
  if (chefs.empty()) {
    // Random is among them, and gets a game like the others.
    for (int number = 0; number < CHEF_COUNT; ++number) chefs.push_back(static_cast<CharacterKind>(number));
  }
  for (const CharacterKind chef : chefs) {
    const auto shape = CharacterKindExtensionMethods::HasShapes(chef) ? ShapeType::Flower : ShapeType::Circle;
    // Capturing by reference works because the call waits for the child to end. A failed game does
    // not keep the next chef from playing.
    Testing::InOwnProcess([&] { Cook(album, chef, shape); });
  }
  return testing::Test::HasFailure();
}
