#pragma once

#include <string>
#include <string_view>

namespace Device {

/// An open file descriptor, for the two things that whole-file operations cannot do: locks and pipes. Closing it, which
/// the system also does when the program dies, releases its lock.
class FileHandle final {
 public:
  /// Both throw `DeviceError`.
  static FileHandle OpenForReading(const std::string& path);
  /// Opens both ends of a named pipe, made when missing, so that neither reading nor writing ever waits.
  static FileHandle OpenPipe(const std::string& path);

  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle();

  /// Waits until no other handle holds the file's lock.
  void Lock() const;
  bool TryLock() const;

  /// Whatever a pipe holds now.
  std::string ReadAvailable() const;
  bool Write(std::string_view bytes) const;

 private:
  FileHandle(const std::string& path, int flags);

  int _descriptor;
};

}  // namespace Device
