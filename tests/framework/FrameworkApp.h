#pragma once

#include <gmock/gmock.h>

#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "framework/files/AndroidFileManager.h"
#include "framework/files/FileManager.h"
#include "tests/framework/FaultyPhone.h"
#include "tests/support/OtherApp.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/Stage.h"
#include "tests/support/TemporaryFolder.h"

namespace Testing {

inline const std::string FIRST_APP = "com.orvikgames.first";
inline const std::string SECOND_APP = "com.orvikgames.second";
inline const std::string THIRD_APP = "com.orvikgames.third";

/// A base, so that the phone is there before the world starts and until it has ended.
struct OwnPhone {
  OwnPhone(const Device::DesktopPhoneOptions& options, Fault fault) : phone(options), front(phone, fault) {}

  Device::DesktopPhone phone;
  FaultyPhone front;
};

/// One run of an app that has only the framework's managers, made but not yet given a frame. Runs on one device folder
/// follow each other as real runs do.
class FrameworkApp final : public OwnPhone, public Stage {
 public:
  FrameworkApp(const TemporaryFolder& device, const std::string& package, Fault fault = Fault::None);
  ~FrameworkApp() override;

  static OrvikCore::FileManager& Store() { return *OrvikCore::FileManager::Instance; }

  /// What the lifecycle listener does for these managers.
  static void Resume();

  /// Runs frames until the load has answered.
  Engine::TexturePtr LoadShared(const std::string& name);
};

/// The bytes of a PNG file whose width tells it from others.
std::string Png(int width, uint8_t alpha = 255);

std::string SharedFolderOf(const TemporaryFolder& device, const std::string& package);
void Uninstall(const TemporaryFolder& device, const std::string& package);

}  // namespace Testing
