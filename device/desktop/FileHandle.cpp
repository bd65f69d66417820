#include "device/desktop/FileHandle.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstring>

#include "device/DeviceError.h"

namespace Device {
namespace {

[[noreturn]] void FailToOpen(const std::string& path) {
  throw DeviceError(fmt::format("Cannot open {}: {}", path, std::strerror(errno)));
}

}  // namespace

FileHandle FileHandle::OpenForReading(const std::string& path) { return {path, O_RDONLY}; }

FileHandle FileHandle::OpenPipe(const std::string& path) {
  if (mkfifo(path.c_str(), S_IRUSR | S_IWUSR) != 0 && errno != EEXIST) FailToOpen(path);
  return {path, O_RDWR | O_NONBLOCK};
}

FileHandle::FileHandle(const std::string& path, int flags) : _descriptor(open(path.c_str(), flags | O_CLOEXEC)) {
  if (_descriptor < 0) FailToOpen(path);
}

FileHandle::~FileHandle() { close(_descriptor); }

void FileHandle::Lock() const { flock(_descriptor, LOCK_EX); }

bool FileHandle::TryLock() const { return flock(_descriptor, LOCK_EX | LOCK_NB) == 0; }

std::string FileHandle::ReadAvailable() const {
  std::string bytes;
  std::array<char, PIPE_BUF> buffer;
  for (ssize_t count; (count = read(_descriptor, buffer.data(), buffer.size())) > 0;)
    bytes.append(buffer.data(), count);
  return bytes;
}

bool FileHandle::Write(std::string_view bytes) const {
  return write(_descriptor, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

}  // namespace Device
