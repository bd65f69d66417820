/*
 * Starts the framework's managers on a desktop phone inside a stage, so that tests can play whole
 * runs of an app. The phone base comes first, then the stage, which polls the phone, and last the
 * settings and managers. Helpers wait for asynchronous loads, make small pictures and find or
 * remove an app's folders.
 */
#include "tests/framework/FrameworkApp.h"

#include "framework/Components.h"
#include "framework/files/AndroidOrvikGamesOnDeviceGetter.h"
#include "framework/keychain/KeychainManager.h"
#include "framework/utils/Platform.h"

namespace Testing {

using namespace OrvikCore;

namespace {

// The callback keeps a pointer to an app still under construction. The list it fills belongs to
// the stage, which is built after the phone, so no link may be opened before that.
Device::DesktopPhoneOptions Recording(Device::DesktopPhoneOptions options, FrameworkApp* app) {
  options.onOpenLink = [app](const std::string& link) { app->opened.push_back(link); };
  return options;
}

void MakeManager(const std::string& name) { Engine::Template::Load("OrvikCore/Managers/" + name)->Instantiate(); }

}  // namespace

// The order counts: settings are opened and the keychain's cache from an earlier run in this
// process is cleared before a manager exists, and components are registered before templates that
// need them are loaded. The platform at this moment decides which managers are made.
FrameworkApp::FrameworkApp(const TemporaryFolder& device, const std::string& package, Fault fault)
    : OwnPhone(Recording(PhoneOptions(device.Path(), package), this), fault),
      Stage(800, 600, [this] { phone.Poll(); }) {
  Engine::Settings::Open(phone.DataFolder() + "/settings.db");
  KeychainManager::ClearCache();
  RegisterFrameworkComponents();
  MakeManager("FileManager");
  if (Utils::IsIOS()) MakeManager("NativeEventsReceiver");
  if (Utils::IsAndroidBuild()) {
    for (const char* name : {"AndroidOrvikGamesOnDeviceGetter", "AndroidFileManager", "AndroidKeycainManager"}) {
      MakeManager(name);
    }
  }
  MakeManager("RemoteTexturesManager");
}

// Runs before the bases are destroyed, so the world ends with the settings already closed.
FrameworkApp::~FrameworkApp() { Engine::Settings::Close(); }

// Needs an app made for an Android build, because the last two managers do not exist otherwise.
void FrameworkApp::Resume() {
  KeychainManager::OnGameResume();
  Store().OnGameResume();
  AndroidOrvikGamesOnDeviceGetter::Instance->OnGameResume();
  AndroidFileManager::Instance->OnGameResume();
}

Engine::TexturePtr FrameworkApp::LoadShared(const std::string& name) {
  // The outer optional tells whether an answer came, and a null texture inside it is an answer
  // too. It is shared with the callback, which may still run after this method has stopped
  // waiting.
  const auto answer = std::make_shared<std::optional<Engine::TexturePtr>>();
  Store().TryLoadSharedTextureAsync(name, [answer](Engine::TexturePtr texture) { *answer = texture; });
  EXPECT_TRUE(SettleUntil([answer] { return answer->has_value(); })) << name;
  return answer->value_or(nullptr);
}

std::string Png(int width, uint8_t alpha) {
  // Four channels for each pixel in one row: width 3 gives 12 bytes, all equal to alpha.
  return Engine::EncodePng({width, 1, std::vector<uint8_t>(width * 4, alpha)});
}

std::string SharedFolderOf(const TemporaryFolder& device, const std::string& package) {
  return Device::DeviceFolder(device.Path()).FilesFolder(package) + "/SharedFiles";
}

void Uninstall(const TemporaryFolder& device, const std::string& package) {
  Engine::Files::RemoveFolder(Device::DeviceFolder(device.Path()).PackageFolder(package));
}

}  // namespace Testing
