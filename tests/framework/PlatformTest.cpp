/*
 * Checks behavior that depends on the platform: opening store links on Android, reaching the
 * native plug-in on iOS and passing on its messages. A fake plug-in is registered for the whole of
 * each test, so it is the platform check in the framework, and not a missing plug-in, that keeps
 * calls away. Tests switch the platform as they go; managers are chosen when the app is made, so a
 * test that needs the iOS ones switches first.
 */
#include "device/IOSPlugin.h"
#include "device/NativeMessages.h"
#include "framework/keychain/KeychainManager.h"
#include "framework/lifecycle/NativeEventsReceiver.h"
#include "framework/platform/IOSOrvikAPI.h"
#include "framework/utils/Links.h"
#include "framework/utils/Platform.h"
#include "tests/framework/FrameworkApp.h"

namespace Testing {
namespace {

using namespace OrvikCore;
using testing::ElementsAre;
using testing::StartsWith;

/// Stands for the plug-in, which only an iOS build has.
struct FakeIOSPlugin final : Device::IOSPlugin {
  // Makes this object the one plug-in the program sees, and the destructor takes it back, so that
  // no pointer to a dead object remains.
  FakeIOSPlugin() { Current = this; }
  ~FakeIOSPlugin() override { Current = nullptr; }

  std::string GetCountryCode() override { return "NZ"; }
  std::string GetCultureInfo() override { return "en-NZ"; }
  std::string GetAppGroupSharedFolder() override { return sharedFolder; }
  // A key that is not there yet is added with an empty value, so reading changes the map.
  std::string GetKeychainString(const std::string& key) override { return keychain[key]; }
  bool SetKeychainString(const std::string& key, const std::string& value) override {
    keychain[key] = value;
    return true;
  }
  // False when the key was not stored.
  bool RemoveKeychain(const std::string& key) override { return keychain.erase(key) > 0; }
  void RateApp(const std::string&) override {}
  void OpenGameWithInfo(const std::string&, const std::string&) override {}
  void OpenUrl(const std::string&) override {}
  void OpenAppInStore(int64_t) override {}
  bool IsGameInstalled(const std::string&) override { return true; }
  void OnGameResume() override {}
  void ContactUs() override {}

  std::string sharedFolder;
  std::map<std::string, std::string> keychain;
};

struct PlatformTest : testing::Test {
  TemporaryFolder device;
  FakeIOSPlugin plugin;
};

// Link a falls back to its web address because com.store is not installed, and d opens as it is
// once that app has been added. The address unusable is refused and logged, and in all five calls
// the action runs once.
TEST_F(PlatformTest, ALinkThatItsAppCannotOpenTakesTheFallback) {
  FrameworkApp app(device, FIRST_APP);
  int actions = 0;
  const auto action = [&actions] { ++actions; };
  Utils::OpenSpecialUrlAndroid("market://a", "com.store", "https://store.example/a", action);
  Utils::OpenSpecialUrlAndroid("market://b", "com.store", "", action);
  Utils::OpenSpecialUrlAndroid("market://c", "com.store", "unusable", action);
  Utils::OpenSpecialUrlAndroid("", "com.store", "", action);
  // Installs the store app in the middle of the run; the next call must notice it without a
  // restart.
  Device::DeviceFolder(device.Path()).WriteSettings({.storeApps = {"com.store"}});
  Utils::OpenSpecialUrlAndroid("market://d", "com.store", "https://store.example/d", action);

  EXPECT_THAT(app.opened, ElementsAre("https://store.example/a", "market://d"));
  EXPECT_EQ(actions, 1);
  EXPECT_THAT(app.Errors(), ElementsAre(StartsWith("OpenSpecialUrlAndroid: Failed! fallbackUrl[unusable]"),
                                        "url and fallbackUrl are null or empty!"));
}

// On Android the call returns false and logs an error, although the fake would answer true. An
// editor that poses as iOS passes the platform check but still stays away from the plug-in. Only
// the iOS build reaches it, for the keychain as well.
TEST_F(PlatformTest, OnlyAnIOSDeviceReachesThePlugIn) {
  FrameworkApp app(device, FIRST_APP);
  EXPECT_FALSE(IOSOrvikAPI::IsGameInstalled("game"));
  EXPECT_THAT(app.Errors(), ElementsAre("Current platform is not IOS!"));

  Device::SetPlatform(Device::EDITOR_BUILD);
  // The choice is stored for the next play mode and takes effect when it is loaded in the line
  // after.
  Utils::SetForcePlatformForNextPlayMode(Utils::EditorForcePlatformType::IOS);
  Utils::LoadEditorForcePlatformIfNeeded();
  EXPECT_EQ(IOSOrvikAPI::GetCountryCode(), "");
  EXPECT_EQ(app.CountLogged("Called IOSOrvikAPI[GetCountryCode] in the Editor."), 1);

  Device::SetPlatform(Device::IOS_BUILD);
  KeychainManager::SetString("key", "value");
  EXPECT_EQ(plugin.keychain["key"], "value");
  for (const auto& [given, folder] :
       {std::pair{"file:///private/var/group/", "var/group"}, {"file:///group", "group"}}) {
    plugin.sharedFolder = given;
    EXPECT_EQ(IOSOrvikAPI::GetAppGroupSharedFolder(), folder);
  }
}

TEST_F(PlatformTest, ReachabilityMessagesAreAlwaysPassedOn) {
  using Status = NativeEventsReceiver::NetworkStatus;
  // Must come before the app is made, since the receiver of native messages is created only on
  // iOS.
  Device::SetPlatform(Device::IOS_BUILD);
  FrameworkApp app(device, FIRST_APP);
  std::vector<Status> statuses;
  const Engine::Object listener;
  NativeEventsReceiver::OnReachabilityChangedAction.Subscribe(&listener,
                                                              [&](Status status) { statuses.push_back(status); });

  // Case does not matter, so the first text is read as ReachableViaWiFi. The second is unknown,
  // but listeners are still told, with None, and an error is logged.
  for (const char* text : {"reachableviawifi", "Smoke"}) {
    Device::SendNativeMessage("NativeEventsReceiver", "OnReachabilityChanged", text);
  }
  EXPECT_THAT(statuses, ElementsAre(Status::ReachableViaWiFi, Status::None));
  EXPECT_THAT(app.Errors(), ElementsAre("Failed to parse NetworkStatus from message[Smoke]"));
}

}  // namespace
}  // namespace Testing
