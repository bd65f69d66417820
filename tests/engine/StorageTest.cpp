/*
 * Checks that file writes replace their target whole and clear up after dead writers, and that
 * settings survive restarts, kills and damage. Settings is one store shared by the whole process,
 * so SettingsTest closes it after each test. Its RunAndKill does the writing in a child process
 * and then reopens the store to see what reached the disk.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "tests/support/TemporaryFolder.h"

namespace Engine {
namespace {

using Testing::TemporaryFolder;

TEST(Files, WritingMakesFoldersReplacesAndLeavesNothingElse) {
  const TemporaryFolder folder;
  const std::string path = folder / "a/b/secret", bytes("new\0er", 6);
  ASSERT_TRUE(Files::Write(path, "the old content"));
  // The last argument makes the file readable by its owner alone, and this must hold although the
  // file already exists. The length of 6 keeps the zero byte in the content.
  ASSERT_TRUE(Files::Write(path, bytes, true));
  EXPECT_EQ(Files::Read(path), bytes);
  struct stat status{};
  stat(path.c_str(), &status);
  EXPECT_EQ(status.st_mode & 0777, 0600u);

  EXPECT_FALSE(Files::Write(folder / "a/b", "over a folder"));
  EXPECT_EQ(Files::LastError(), "Is a directory");
  // The failed write must leave no temporary file beside the folder.
  EXPECT_EQ(Files::List(folder / "a"), std::vector<std::string>{"b"});
  EXPECT_FALSE(Files::Read(folder / "a"));
  EXPECT_FALSE(Files::Read("/dev/zero"));
}

TEST(Files, AKilledWritersTemporaryFileIsRemovedAndALiveOnesIsKept) {
  const TemporaryFolder folder;
  const pid_t dead = fork();
  if (dead == 0) _exit(EXIT_SUCCESS);
  // Until it is waited for, an ended child still holds its process id; only after this does the id
  // belong to no process.
  waitpid(dead, nullptr, 0);
  // The name carries the writer's process id, by which a sweep can tell whether the writer is
  // still running.
  const auto temporary = [](pid_t writer, const char* file) { return fmt::format("{}.{}-0.tmp", file, writer); };
  // The parent of this test lives, and so does a writer that may not be asked.
  const std::vector<std::string> kept = {
      temporary(getppid(), "room"), temporary(1, "room"), "room.json", "notes.12x-0.tmp", "0-0.tmp", "a.-0.tmp"};
  // Not by Files::Write, whose first write would sweep the folder before they are all there.
  const auto place = [&folder](const std::string& name) {
    // A failed ASSERT here leaves only this lambda, not the test.
    ASSERT_TRUE((std::ofstream(folder / name) << "left").good());
  };
  for (const std::string& name : kept) place(name);
  place(temporary(dead, "room"));
  // Another file's leftover must go too, as the write to "room" sweeps the whole folder.
  place(temporary(dead, "picture.png"));

  ASSERT_TRUE(Files::Write(folder / "room", "new"));
  std::vector<std::string> expected = kept;
  expected.emplace_back("room");
  std::ranges::sort(expected);
  EXPECT_EQ(Files::List(folder.Path()), expected);
}

class SettingsTest : public testing::Test {
 protected:
  void TearDown() override { Settings::Close(); }

  /// Runs `work` in another process, which is killed without warning when it is done or after `microseconds`.
  void RunAndKill(void (*work)(), int microseconds = 0) const {
    // The store is closed before the fork so that the child opens its own instead of inheriting
    // this one.
    Settings::Close();
    const pid_t child = fork();
    if (child == 0) {
      Settings::Open(_file);
      work();
      // SIGKILL runs no destructors or exit handlers, so only what was already stored survives.
      raise(SIGKILL);
    }
    if (microseconds > 0) {
      usleep(microseconds);
      kill(child, SIGKILL);
    }
    // The child must be gone before the store is opened here, or two processes would use it
    // together.
    waitpid(child, nullptr, 0);
    Settings::Open(_file);
  }

  // Declared before `_file`, whose initial value is built from it.
  TemporaryFolder _folder;
  std::string _file = _folder / "data/settings.db";
};

TEST_F(SettingsTest, ValuesKeepTheirTypesBetweenRuns) {
  // The text starts with digits and holds a zero and a non-UTF-8 byte, so reading it as a number
  // or a C string would change it.
  const std::string text("12\0\xff", 4);
  Settings::Open(_file);
  Settings::SetInt("wiped", 1);
  Settings::Flush();
  Settings::DeleteAll();
  Settings::SetInt("int", -7);
  Settings::SetFloat("float", 2);
  Settings::SetString("text", text);
  Settings::SetString("empty", "");
  // Opening again without Close or Flush must still save the pending values.
  Settings::Open(_file);

  EXPECT_EQ(Settings::GetInt("int"), -7);
  EXPECT_EQ(Settings::GetFloat("float"), 2);
  EXPECT_EQ(Settings::GetString("text"), text);
  EXPECT_EQ(Settings::GetString("empty", "default"), "");
  EXPECT_FALSE(Settings::HasKey("wiped"));
  // A stored value of another type counts as absent, so the default comes back without conversion.
  EXPECT_EQ(Settings::GetInt("float", 5), 5);
  EXPECT_EQ(Settings::GetString("int", "default"), "default");
}

TEST_F(SettingsTest, AChangeIsOnDiskWithinASecondEvenWhileOthersFollow) {
  RunAndKill([] {
    // Sixty ticks make one second with a change in each frame. A delay restarted by each change
    // would never run out, and nothing would be stored.
    for (int frame = 1; frame <= 60; ++frame) {
      Settings::SetInt("frame", frame);
      Settings::Tick(1.0 / 60);
    }
  });
  EXPECT_GT(Settings::GetInt("frame"), 0);
}

TEST_F(SettingsTest, AKillLeavesAWholeFlush) {
  for (int attempt = 1; attempt <= 10; ++attempt) {
    RunAndKill(
        [] {
          for (int count = 1; count < 100000; ++count) {
            Settings::SetInt("count", count);
            Settings::SetString("padding", std::string(10000 + count, 'x'));
            Settings::Flush();
          }
        },
        attempt * 3000);
    // Both values must come from the same flush: count 7 goes with 10007 bytes. If the kill comes
    // before the first flush, the defaults give 10000 and 0, which also agree.
    EXPECT_EQ(Settings::GetString("padding", std::string(10000, 'x')).size(), 10000u + Settings::GetInt("count"));
  }
  EXPECT_FALSE(Files::Exists(_file + ".damaged"));
}

TEST_F(SettingsTest, ADamagedStoreIsSetAside) {
  Files::Write(_file, std::string(5000, '?'));
  Settings::Open(_file);
  Settings::SetString("long", std::string(50000, 'x'));
  Settings::Close();
  // The second damage is a real store cut short. It gets a name of its own, so the first damaged
  // store is kept as it was.
  Files::Write(_file, Files::Read(_file)->substr(0, 20000));
  Settings::Open(_file);

  EXPECT_FALSE(Settings::HasKey("long"));
  EXPECT_EQ(Files::Read(_file + ".damaged"), std::string(5000, '?'));
  EXPECT_TRUE(Files::Exists(_file + ".damaged2"));
}

TEST_F(SettingsTest, AnUnwritableFolderIsAnError) {
  Files::Write(_folder / "data", "a file where the folder should be");
  // TearDown still calls Close after this failed Open.
  EXPECT_THROW(Settings::Open(_file), std::runtime_error);
}

}  // namespace
}  // namespace Engine
