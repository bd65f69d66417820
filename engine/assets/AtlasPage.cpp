#include "engine/assets/AtlasPage.h"

#include <fcntl.h>
#include <lz4.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {
namespace {

// As in tools/bake/atlas.py: each strip is its packed length, in four bytes, and an LZ4 block.
constexpr int STRIP_ROWS = 32;
// A page of this many bytes or more is unpacked on several threads while the caller takes its strips in order, since
// a scene change can wait for it. Below that, starting the threads costs more than they save.
constexpr size_t LEAST_SHARED_BYTES = size_t{4} << 20;
constexpr unsigned MOST_UNPACKERS = 4;
// Strips that may lie unpacked and not yet taken, for each thread.
constexpr size_t STRIPS_AHEAD = 2;

/// The bytes of a file, mapped rather than read, so that unpacking threads can share them.
class MappedFile final {
 public:
  explicit MappedFile(const std::string& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return;
    struct stat status{};
    if (fstat(descriptor, &status) == 0 && status.st_size > 0) {
      void* bytes = mmap(nullptr, static_cast<size_t>(status.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
      if (bytes != MAP_FAILED) _bytes = {static_cast<const char*>(bytes), static_cast<size_t>(status.st_size)};
    }
    close(descriptor);
  }
  MappedFile(const MappedFile&) = delete;
  ~MappedFile() {
    if (!_bytes.empty()) munmap(const_cast<char*>(_bytes.data()), _bytes.size());
  }

  /// Empty when the file is missing or empty.
  std::span<const char> Bytes() const { return _bytes; }

 private:
  std::span<const char> _bytes;
};

/// The packed strips, from the bottom, up to the first whose length does not fit the file or the strip.
std::vector<std::span<const char>> FindStrips(std::span<const char> bytes, size_t count, size_t largestPacked) {
  std::vector<std::span<const char>> strips;
  for (size_t at = 0; strips.size() < count;) {
    uint32_t length = 0;
    if (bytes.size() - at < sizeof length) break;
    std::memcpy(&length, &bytes[at], sizeof length);
    at += sizeof length;
    if (length > largestPacked || bytes.size() - at < length) break;
    strips.push_back(bytes.subspan(at, length));
    at += length;
  }
  return strips;
}

size_t StripBytes(int width, int height, size_t strip) {
  return size_t{4} * width * std::min(STRIP_ROWS, height - static_cast<int>(strip) * STRIP_ROWS);
}

/// False when the block does not unpack to exactly `size` bytes.
bool Unpack(std::span<const char> packed, size_t size, std::vector<uint8_t>& rows) {
  rows.resize(size);
  return LZ4_decompress_safe(packed.data(), reinterpret_cast<char*>(rows.data()), static_cast<int>(packed.size()),
                             static_cast<int>(size)) == static_cast<int>(size);
}

/// Unpacks strips on threads of its own, a few ahead of the one that takes them.
class Unpackers final {
 public:
  Unpackers(const std::vector<std::span<const char>>& strips, int width, int height, unsigned threads)
      : _strips(strips), _width(width), _height(height), _slots(threads * STRIPS_AHEAD), _isReady(strips.size()) {
    for (unsigned thread = 0; thread < threads; ++thread) {
      _threads.emplace_back([this, thread, threads] {
        for (size_t strip = thread; strip < _strips.size(); strip += threads) {
          if (!UnpackWhenFree(strip)) return;
        }
      });
    }
  }
  Unpackers(const Unpackers&) = delete;
  /// Also when the taker stops early, or throws.
  ~Unpackers() {
    {
      const std::lock_guard lock(_mutex);
      _isStopping = true;
    }
    _change.notify_all();
    for (std::thread& thread : _threads) thread.join();
  }

  /// Waits for the strip, and gives its pixels, which stay until the next strip is asked for; empty when it is damaged.
  std::span<const uint8_t> Take(size_t strip) {
    std::unique_lock lock(_mutex);
    _taken = strip;
    _change.notify_all();
    _change.wait(lock, [&] { return _isReady[strip] != 0; });
    if (_isReady[strip] < 0) return {};
    return _slots[strip % _slots.size()];
  }

 private:
  /// False when the work has stopped.
  bool UnpackWhenFree(size_t strip) {
    std::vector<uint8_t>* slot = nullptr;
    {
      // A slot is free once the strip before it that shared it has been taken and let go of.
      std::unique_lock lock(_mutex);
      _change.wait(lock, [&] { return _isStopping || strip < _taken + _slots.size(); });
      if (_isStopping) return false;
      slot = &_slots[strip % _slots.size()];
    }
    const bool isWhole = Unpack(_strips[strip], StripBytes(_width, _height, strip), *slot);
    {
      const std::lock_guard lock(_mutex);
      _isReady[strip] = isWhole ? 1 : -1;
    }
    _change.notify_all();
    return true;
  }

  const std::vector<std::span<const char>>& _strips;
  const int _width, _height;
  std::vector<std::vector<uint8_t>> _slots;
  std::mutex _mutex;
  std::condition_variable _change;
  /// For each strip: 0 while it is being unpacked, 1 when it is ready, -1 when it is damaged.
  std::vector<int> _isReady;
  size_t _taken = 0;
  bool _isStopping = false;
  std::vector<std::thread> _threads;
};

}  // namespace

bool ReadAtlasPage(const std::string& file, int width, int height,
                   const std::function<void(int, std::span<const uint8_t>)>& takeStrip) {
  const MappedFile mapped(file);
  const size_t stripBytes = size_t{4} * width * STRIP_ROWS, count = (height + STRIP_ROWS - 1) / STRIP_ROWS;
  const auto strips = FindStrips(mapped.Bytes(), count, LZ4_COMPRESSBOUND(stripBytes));
  if (size_t{4} * width * height >= LEAST_SHARED_BYTES) {
    Unpackers unpackers(strips, width, height, std::clamp(std::thread::hardware_concurrency(), 1u, MOST_UNPACKERS));
    for (size_t strip = 0; strip < strips.size(); ++strip) {
      const auto rows = unpackers.Take(strip);
      if (rows.empty()) return false;
      takeStrip(static_cast<int>(strip) * STRIP_ROWS, rows);
    }
    return strips.size() == count;
  }
  std::vector<uint8_t> rows;
  for (size_t strip = 0; strip < strips.size(); ++strip) {
    if (!Unpack(strips[strip], StripBytes(width, height, strip), rows)) return false;
    takeStrip(static_cast<int>(strip) * STRIP_ROWS, rows);
  }
  return strips.size() == count;
}

}  // namespace Engine
