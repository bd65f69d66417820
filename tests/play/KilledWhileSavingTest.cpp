#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <random>
#include <thread>

#include "BackgroundMaker/BackgroundMakerManager.h"
#include "BackgroundMaker/catalogue/BackgroundMakerThumb.h"
#include "BackgroundMaker/items/BackgroundMakerItem.h"
#include "BackgroundMaker/overlays/BackgroundMakerResetPopupManager.h"
#include "engine/storage/Settings.h"
#include "framework/files/FileManager.h"
#include "framework/keychain/KeychainManager.h"
#include "game/state/GameConstants.h"
#include "tests/support/Decorator.h"
#include "tests/support/Play.h"

namespace {

using namespace BackgroundMaker;
using namespace Engine;
using namespace std::chrono_literals;
using OrvikCore::FileManager;
using OrvikCore::KeychainManager;
using Testing::Play;

constexpr int MAX_ITEMS = 6;
constexpr int PICTURE_SIDE = 64;
/// Two settings of many pages each, which change together.
constexpr const char* SETTING_KEYS[] = {"First", "Second"};
constexpr const char* KEYCHAIN_KEY = "Secret";

/// The versions that may be found of one stored thing. They differ only while it is being saved.
struct Versions {
  std::atomic<int> older, newer;

  void Save(int version, const std::function<void()>& save) {
    newer = version;
    save();
    older = version;
  }

  void Expect(int found, const char* what) {
    EXPECT_TRUE(found == older || found == newer) << what << " is " << found << ", not " << older << " or " << newer;
    older = newer = found;
  }
};

/// In memory that the test shares with the processes that it kills.
struct Ledger {
  Versions settings, room, picture, keychain;
  std::atomic<bool> isSaving;
};

std::string TextOf(int version) {
  return version == 0 ? "" : std::to_string(version) + std::string(20'000, static_cast<char>('a' + version % 26));
}

/// -1 for a text that is no whole version.
int VersionOf(const std::string& text) {
  const int version = std::atoi(text.c_str());
  return text == TextOf(version) ? version : -1;
}

int StoredPicture() {
  TexturePtr picture;
  if (!FileManager::Instance->TryLoadTexture(GameConstants::MY_PIZZERIA_SCREENSHOT_NAME, picture)) return 0;
  return picture->GetPixels().rgba.back();
}

int ItemsInRoom() { return static_cast<int>(Scenes::FindAll<BackgroundMakerItem>().size()); }

void ExpectOldOrNew(Play& game, Ledger& ledger) {
  EXPECT_EQ(game.GameErrors(), std::vector<std::string>());
  ledger.settings.Expect(VersionOf(Settings::GetString(SETTING_KEYS[0])), "The setting");
  EXPECT_TRUE(Settings::GetString(SETTING_KEYS[0]) == Settings::GetString(SETTING_KEYS[1]));
  ledger.room.Expect(ItemsInRoom(), "The number of items");
  ledger.picture.Expect(StoredPicture(), "The picture");
  ledger.keychain.Expect(VersionOf(KeychainManager::GetString(KEYCHAIN_KEY)), "The keychain's entry");
}

/// What writers killed midway left in the device's folder and nothing removed: each saving process sweeps the folders
/// it writes in, so only its own temporary files may be there.
std::vector<std::string> StaleTemporaryFiles(const std::string& device) {
  std::vector<std::string> stale;
  const std::string mine = fmt::format(".{}-", getpid());
  for (const auto& entry : std::filesystem::recursive_directory_iterator(device)) {
    const std::string name = entry.path().filename();
    if (name.ends_with(".tmp") && name.find(mine) == std::string::npos) stale.push_back(entry.path());
  }
  return stale;
}

void ChangeRoom(Play& game) {
  if (ItemsInRoom() == MAX_ITEMS) {
    BackgroundMakerResetPopupManager::OnResetSceneAction();
  } else {
    BackgroundMakerThumb::OnThumbClickAction(*Play::Find<BackgroundMakerThumb>());
  }
  game.Step();
}

void SaveEverything(Play& game, Ledger& ledger) {
  const int version = ledger.settings.newer + 1;
  ledger.settings.Save(version, [version] {
    for (const char* key : SETTING_KEYS) Settings::SetString(key, TextOf(version));
    Settings::Flush();
  });

  ChangeRoom(game);
  ledger.room.Save(ItemsInRoom(), [&game] { game.GetRuntime().SetPaused(true); });
  game.GetRuntime().SetPaused(false);

  const auto shade = static_cast<uint8_t>(1 + version % 255);
  ledger.picture.Save(shade, [shade] {
    Pixels pixels{PICTURE_SIDE, PICTURE_SIDE, std::vector<uint8_t>(PICTURE_SIDE * PICTURE_SIDE * 4, shade)};
    FileManager::Instance->ReplaceTexture(GameConstants::MY_PIZZERIA_SCREENSHOT_NAME,
                                          Texture::Create(std::move(pixels)));
  });

  ledger.keychain.Save(version, [version] { KeychainManager::SetString(KEYCHAIN_KEY, TextOf(version)); });
}

/// Starts the game, checks what the last life left behind, and saves until it is killed.
[[noreturn]] void Live(const std::string& device, Ledger& ledger) {
  Play game({.device = device});
  game.BootTo("BackgroundMaker");
  Testing::Decorator(game).ChooseCategory(CategoryType::Furniture);
  ExpectOldOrNew(game, ledger);
  SaveEverything(game, ledger);
  EXPECT_EQ(StaleTemporaryFiles(device), std::vector<std::string>());
  std::fflush(nullptr);
  if (testing::Test::HasFailure()) _exit(EXIT_FAILURE);
  alarm(60);  // In case the test is gone.
  for (ledger.isSaving = true;;) SaveEverything(game, ledger);
}

/// PIZZERIA_KILLS asks for a longer run.
TEST(KilledWhileSaving, EverythingIsTheOldOrTheNewOne) {
  const char* asked = std::getenv("PIZZERIA_KILLS");
  const int kills = asked ? std::atoi(asked) : 5;
  const Testing::TemporaryFolder device;
  auto& ledger = *new (mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Ledger;
  std::random_device chance;

  // One more life than kills, to look at what the last kill left.
  for (int life = 0; life <= kills; ++life) {
    ledger.isSaving = false;
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) Live(device.Path(), ledger);

    for (; !ledger.isSaving; std::this_thread::sleep_for(1ms)) {
      ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0) << "After kill " << life;
    }
    std::this_thread::sleep_for(chance() % 100'000 * 1us);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "It died by itself";
  }
}

}  // namespace
