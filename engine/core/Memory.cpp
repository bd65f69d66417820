#include "engine/core/Memory.h"

#include <malloc.h>

#include <memory>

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

}  // namespace Engine
