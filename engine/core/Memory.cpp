#include "engine/core/Memory.h"

#include <malloc.h>

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

namespace Engine {

void Memory::KeepFreed() {
  constexpr int KEPT_BYTES = 128 << 20;
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, KEPT_BYTES);
  mallopt(M_ARENA_MAX, 1);
}

void Memory::TakeAhead(size_t bytes, const std::function<bool()>& goesOn) {
  constexpr size_t STEP = 1 << 20, PAGE = 4096;
  const std::unique_ptr<char[]> block(new char[bytes]);
  volatile char* const touched = block.get();
  for (size_t done = 0; done + STEP <= bytes && goesOn(); done += STEP) {
    for (size_t at = done; at < done + STEP; at += PAGE) touched[at] = 0;
  }
}

void Memory::TakeAheadOnThreads(size_t bytes) {
  constexpr size_t PAGE = 4096;
  constexpr unsigned MOST_THREADS = 8;
  const auto block = std::make_unique_for_overwrite<char[]>(bytes);
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, MOST_THREADS);
  const size_t share = (bytes / threads + PAGE - 1) / PAGE * PAGE;
  // Joined before the block is freed.
  std::vector<std::jthread> touching;
  for (size_t from = 0; from < bytes; from += share) {
    touching.emplace_back([from, to = std::min(bytes, from + share), touched = block.get()] {
      for (size_t at = from; at < to; at += PAGE) static_cast<volatile char*>(touched)[at] = 0;
    });
  }
}

}  // namespace Engine
