/*
 * Makes glibc's allocator hold on to freed memory, and fills that store early by taking a block,
 * touching its pages and freeing it again. `KeepFreed` has to come first: under the default
 * settings a large block goes back to the system when it is freed.
 */
#include "engine/core/Memory.h"

#include <malloc.h>

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

namespace Engine {
namespace {

constexpr size_t PAGE = 4096;

/// A byte written into each page is what makes the system hand it over.
void Touch(char* from, char* to) {
  // Without `volatile` the compiler could drop these writes, as nothing reads them.
  for (volatile char* at = from; at < to; at += PAGE) *at = 0;
}

}  // namespace

void Memory::KeepFreed() {
  constexpr int KEPT_BYTES = 128 << 20;
  // With no separate mappings, large blocks come from the heap too, where the trim threshold
  // applies.
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, KEPT_BYTES);
  mallopt(M_ARENA_MAX, 1);
}

void Memory::TakeAhead(size_t bytes, const std::function<bool()>& goesOn) {
  constexpr size_t STEP = 1 << 20;
  const auto block = std::make_unique_for_overwrite<char[]>(bytes);
  // A remainder of less than a megabyte stays untouched.
  for (size_t done = 0; done + STEP <= bytes && goesOn(); done += STEP) Touch(&block[done], &block[done] + STEP);
}

void Memory::TakeAheadOnThreads(size_t bytes) {
  constexpr unsigned MOST_THREADS = 8;
  const auto block = std::make_unique_for_overwrite<char[]>(bytes);
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, MOST_THREADS);
  // Rounded up to whole pages: 10,000 bytes on 4 threads give shares of 4096, and so only three
  // threads start.
  const size_t share = (bytes / threads + PAGE - 1) / PAGE * PAGE;
  // Joined before the block is freed.
  std::vector<std::jthread> touching;
  for (size_t from = 0; from < bytes; from += share) {
    touching.emplace_back(
        [from, to = std::min(bytes, from + share), begin = block.get()] { Touch(begin + from, begin + to); });
  }
}

}  // namespace Engine
