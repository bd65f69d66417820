/*
 * Feeds a script of JSON lines to the pizzeria-drive program and parses each line it prints as one
 * answer. A Session does the whole run in its constructor, after which the tests look at the
 * answers, the exit code and the files in its folder. Answers are matched to commands by position.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/storage/Files.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Engine::Files::Read;
using nlohmann::json;

/// One run of the real driver program, on a new device.
struct Session {
  Session(const std::string& options, const std::string& script) {
    Engine::Files::Write(folder / "in", script);
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("pizzeria-drive");
    const int status = std::system(
        fmt::format("cd '{}' && '{}' --device phone {} <in >out 2>err", folder.Path(), program, options).c_str());
    exitCode = WEXITSTATUS(status);
    // The shell creates the output file even if the program fails to start, so there is normally
    // something to read. A printed line that is not JSON makes parse throw and fails the test.
    std::istringstream lines(*Read(folder / "out"));
    for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
  }

  Testing::TemporaryFolder folder;
  int exitCode;
  std::vector<json> answers;
};

TEST(DriverProgram, TheSameSeedAndTouchesGiveTheSamePicture) {
  const auto picture = [](int seed) {
    const Session run(fmt::format("--size 640x480 --seed {}", seed), R"({"do": "step", "frames": 700}
        {"do": "drag", "x": 100, "y": 300, "toX": 200, "toY": 250}
        {"do": "shot", "path": "home.png"})");
    return Read(run.folder / "home.png").value();
  };
  const std::string first = picture(7);
  // Comparing inside EXPECT_TRUE keeps a failure from printing whole PNG files.
  EXPECT_TRUE(picture(7) == first);
  EXPECT_FALSE(picture(8) == first);  // The balloons are elsewhere.
}

TEST(DriverProgram, AnswersEveryLineAndCountsPixelsFromTheTop) {
  const Session run("--size 800x600", R"({"do": "step", "frames": 5}
      nonsense
      {"do": "touch", "phase": "down"}
      {"do": "load", "scene": "Select"}
      {"do": "find", "component": "Selectable"}
      {"do": "setting", "key": "orvikcore_app_launch"}
      {"do": "quit"}
      {"do": "stats"})");
  // Eight lines go in and seven answers come out, because nothing after "quit" is answered.
  ASSERT_EQ(run.answers.size(), 7u);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.answers[0]["logicMs"].size(), 5u);
  // Neither unreadable text nor a touch without a position ends the run; each takes up one answer.
  EXPECT_TRUE(run.answers[1]["ok"] == false && run.answers[2].contains("error"));
  EXPECT_EQ(run.answers[3]["scenes"], json({"Select"}));
  EXPECT_EQ(run.answers[5]["value"], 1);

  const json& buttons = run.answers[4]["objects"];
  // Objects without an onClick field count as having an empty one instead of making the search
  // throw.
  const auto home = std::ranges::find(buttons, "OnTapHome", [](const json& b) { return b.value("onClick", ""); });
  ASSERT_NE(home, buttons.end());
  // The picture is 600 high, so a top edge under 60 puts the button in the uppermost tenth.
  EXPECT_LT((*home)["rect"][1].get<float>(), 60);
}

TEST(DriverProgram, ABadStartIsOneLineAndAFailure) {
  for (const char* options : {"--size 12", "--sauce", "--package ../elsewhere"}) {
    const Session run(options, "");
    EXPECT_NE(run.exitCode, 0) << options;
    EXPECT_EQ(std::ranges::count(*Read(run.folder / "err"), '\n'), 1) << options;
  }
}

}  // namespace
