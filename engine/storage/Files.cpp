#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <mutex>
#include <unordered_set>

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

constexpr size_t MAX_FILE_BYTES = 256 << 20;
constexpr mode_t OWNER_ONLY = 0600;
constexpr mode_t EVERYONE = 0666;

thread_local std::error_code lastError;

/// Notes an error for LastError(); true when there is none.
bool Succeeded(std::error_code error) {
  if (error) lastError = error;
  return !error;
}

bool Fail(int errorNumber) { return Succeeded({errorNumber, std::generic_category()}); }

class OpenFile final {
 public:
  OpenFile(const std::string& path, int flags, mode_t mode = 0)
      : _descriptor(open(path.c_str(), flags | O_CLOEXEC, mode)) {
    if (!IsOpen()) Fail(errno);
  }
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() {
    if (IsOpen()) close(_descriptor);
  }

  bool IsOpen() const { return _descriptor >= 0; }

  bool ReadInto(std::string& bytes, size_t limit) const {
    struct stat status{};
    if (fstat(_descriptor, &status) != 0) return Fail(errno);
    if (!S_ISREG(status.st_mode)) return Fail(S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
    const size_t size = std::min(static_cast<size_t>(status.st_size), limit);
    if (size > MAX_FILE_BYTES) return Fail(EFBIG);
    bytes.resize(size);
    for (size_t done = 0; done < size;) {
      const ssize_t count = read(_descriptor, bytes.data() + done, size - done);
      if (count == 0) return Fail(EIO);
      if (count < 0 && errno != EINTR) return Fail(errno);
      done += std::max<ssize_t>(count, 0);
    }
    return true;
  }

  bool Append(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t count = write(_descriptor, bytes.data(), bytes.size());
      if (count < 0 && errno != EINTR) return Fail(errno);
      bytes.remove_prefix(std::max<ssize_t>(count, 0));
    }
    return true;
  }

  bool WaitForDisk() const { return fsync(_descriptor) == 0 || Fail(errno); }

 private:
  int _descriptor;
};

constexpr std::string_view TEMPORARY_END = ".tmp";

/// "NAME.PROCESS-COUNT.tmp": the process that writes it is in the name, so that another can tell whether it still
/// lives.
std::string TemporaryName(const std::string& path) {
  static std::atomic<unsigned> counter = 0;
  return path + "." + std::to_string(getpid()) + "-" + std::to_string(counter++) + std::string(TEMPORARY_END);
}

/// The process that wrote a temporary file, or 0 for a name that is not one of ours.
pid_t WriterOf(std::string_view name) {
  if (!name.ends_with(TEMPORARY_END)) return 0;
  name.remove_suffix(TEMPORARY_END.size());
  const size_t dash = name.rfind('-'), dot = name.rfind('.', dash);
  if (dash == std::string_view::npos || dot == std::string_view::npos || dot == 0) return 0;
  const auto isNumber = [](std::string_view digits) {
    return !digits.empty() && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
  };
  const std::string_view writer = name.substr(dot + 1, dash - dot - 1), count = name.substr(dash + 1);
  pid_t process = 0;
  if (!isNumber(writer) || !isNumber(count)) return 0;
  std::from_chars(writer.data(), writer.data() + writer.size(), process);
  return process;
}

/// A writer that is killed between making its temporary file and renaming it leaves the file behind, and nothing else
/// would ever remove it. Only the files of processes that are gone are removed: those of a live one may be in the
/// middle of a write, and a process that cannot be asked is taken to be alive. Each folder is swept once a run.
void RemoveStaleTemporaries(const fs::path& folder) {
  static std::mutex mutex;
  static std::unordered_set<std::string> swept;
  const fs::path where = folder.empty() ? fs::path(".") : folder;
  {
    const std::scoped_lock lock(mutex);
    if (!swept.insert(where.string()).second) return;
  }
  std::error_code error;
  for (fs::directory_iterator entry(where, error); !error && entry != fs::directory_iterator();
       entry.increment(error)) {
    const pid_t writer = WriterOf(entry->path().filename().native());
    if (writer > 0 && writer != getpid() && kill(writer, 0) != 0 && errno == ESRCH) unlink(entry->path().c_str());
  }
}

}  // namespace

std::optional<std::string> Read(const std::string& path) { return ReadStart(path, std::string::npos); }

std::optional<std::string> ReadStart(const std::string& path, size_t count) {
  // Without O_NONBLOCK, opening a named pipe would wait for ever.
  const OpenFile file(path, O_RDONLY | O_NONBLOCK);
  std::string bytes;
  if (!file.IsOpen() || !file.ReadInto(bytes, count)) return std::nullopt;
  return bytes;
}

bool Write(const std::string& path, std::string_view bytes, bool ownerOnly) {
  const fs::path folder = fs::path(path).parent_path();
  if (!folder.empty() && !MakeFolder(folder)) return false;
  RemoveStaleTemporaries(folder);
  const std::string temporary = TemporaryName(path);
  const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, ownerOnly ? OWNER_ONLY : EVERYONE);
  if (!file.IsOpen()) return false;
  // Waiting for the disk can cost a frame, so it is done only when a power cut could take an older version with it.
  if (file.Append(bytes) && (!Exists(path) || file.WaitForDisk()) && Rename(temporary, path)) return true;
  unlink(temporary.c_str());
  return false;
}

bool Exists(const std::string& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

std::optional<bool> TryExists(const std::string& path) {
  std::error_code error;
  const bool exists = fs::exists(path, error);
  return Succeeded(error) ? std::optional(exists) : std::nullopt;
}

bool Remove(const std::string& path) {
  std::error_code error;
  fs::remove(path, error);
  return Succeeded(error);
}

bool RemoveFolder(const std::string& path) {
  std::error_code error;
  fs::remove_all(path, error);
  return Succeeded(error);
}

bool Rename(const std::string& from, const std::string& to) {
  std::error_code error;
  fs::rename(from, to, error);
  return Succeeded(error);
}

bool MakeFolder(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  return Succeeded(error);
}

std::vector<std::string> List(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error); Succeeded(error) && entry != fs::directory_iterator();
       entry.increment(error)) {
    names.push_back(entry->path().filename());
  }
  std::ranges::sort(names);
  return names;
}

std::string LastError() { return lastError.message(); }

}  // namespace Engine::Files
