#pragma once

#include <string>

namespace Device {

/// Hands the user over to another app.
class Intents {
 public:
  virtual ~Intents() = default;

  /// Shows `url` in `package`, or in its default handler when `package` is empty. Throws `DeviceError` when no such app
  /// takes it.
  virtual void StartView(const std::string& url, const std::string& package) = 0;

  /// Starts an installed app as its icon would. Throws `DeviceError` when it cannot be started.
  virtual void Launch(const std::string& package) = 0;

  /// The platform's address opener: shows `url` in its default handler. A failure is logged and gives false.
  bool OpenUrl(const std::string& url);
};

}  // namespace Device
