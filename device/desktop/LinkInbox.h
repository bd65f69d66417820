#pragma once

#include <string>
#include <vector>

#include "device/desktop/FileHandle.h"

namespace Device {

/// Keeps a package to one running copy, as a phone does. The first copy holds the lock on the package's pipe and reads
/// from it; a later one finds it locked and writes its link there.
class LinkInbox final {
 public:
  explicit LinkInbox(const std::string& pipePath) : _pipe(FileHandle::OpenPipe(pipePath)), _isOwner(_pipe.TryLock()) {}

  bool IsOwner() const { return _isOwner; }

  /// Throws `DeviceError` when the running copy has stopped taking links.
  void Send(const std::string& link) const;

  /// The links that have arrived since the previous call.
  std::vector<std::string> Receive();

 private:
  static constexpr char TERMINATOR = '\0';

  FileHandle _pipe;
  bool _isOwner;
  std::string _unfinished;
};

}  // namespace Device
