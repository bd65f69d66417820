/*
 * Runs the pizzeria-album program that lies beside the test binary and judges it by its exit code,
 * its two output streams and the files it leaves. Constructing an AlbumRun performs the whole run,
 * so the tests only read its fields afterwards. The temporary folder belongs to the run, and the
 * file checks need that object to be still alive.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <filesystem>

#include "engine/storage/Files.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

/// One run of the album program, in a new folder.
struct AlbumRun {
  explicit AlbumRun(const std::string& arguments) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("pizzeria-album");
    // The arguments stand outside the quotes so that the shell splits them into words. Because cd
    // comes first, relative paths and both output files land in the folder.
    const int status =
        std::system(fmt::format("cd '{}' && '{}' {} >out 2>err", folder.Path(), program, arguments).c_str());
    exitCode = WEXITSTATUS(status);
    out = Engine::Files::Read(folder / "out").value_or("");
    err = Engine::Files::Read(folder / "err").value_or("");
  }

  /// What the run left besides its output.
  std::vector<std::string> Made() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
      const std::string name = entry.path().filename();
      if (name != "out" && name != "err") names.push_back(name);
    }
    return names;
  }

  Testing::TemporaryFolder folder;
  int exitCode;
  std::string out, err;
};

constexpr const char* USAGE = "Usage: pizzeria-album [OPTIONS] FOLDER [WxH] [CHEF...]";

TEST(AlbumProgram, TellsHowToCallItAndMakesNothingWhenCalledWrong) {
  const AlbumRun help("--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_THAT(help.out, HasSubstr(USAGE));
  EXPECT_THAT(help.Made(), IsEmpty());

  // The third call differs from one that works below only in its width, 10 instead of 1024.
  for (const char* arguments : {"", "album 1024x768 Nobody", "album 10x768 Pirate", "album --sauce"}) {
    SCOPED_TRACE(arguments);
    const AlbumRun wrong(arguments);
    EXPECT_NE(wrong.exitCode, 0);
    EXPECT_THAT(wrong.err, HasSubstr(USAGE));
    EXPECT_THAT(wrong.Made(), IsEmpty());
  }
}

TEST(AlbumProgram, KeepsEachStepOfTheNamedChefsGameAtTheSizeGiven) {
  // Without a size, as in the second case, the file names carry 1280x720.
  for (const auto& [arguments, first, last] :
       {std::tuple("album 1024x768 Pirate", "Pirate-1024x768-00-card.png", "Pirate-1024x768-15-photo.png"),
        std::tuple("album Kawaii", "Kawaii-1280x720-00-card.png", "Kawaii-1280x720-15-photo.png")}) {
    SCOPED_TRACE(arguments);
    const AlbumRun run(arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::filesystem::path album = run.folder / "album";
    EXPECT_TRUE(std::filesystem::is_regular_file(album / first));
    EXPECT_TRUE(std::filesystem::is_regular_file(album / last));
  }
}

}  // namespace
