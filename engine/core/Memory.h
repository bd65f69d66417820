#pragma once

#include <cstddef>
#include <functional>

/// How the program takes memory from the system. A page that the system hands out for the first time costs more to
/// touch than decoding the picture that fills it does.
namespace Engine::Memory {

/// Tells the allocator to keep what is freed, and to serve every thread from one store: a scene change frees tens of
/// megabytes of textures and wants as much again at once, and the context thread takes the driver's copies of pages
/// from what the main thread frees.
void KeepFreed();

/// Touches up to `bytes` of fresh memory, a megabyte at a time for as long as `goesOn` says so, and frees it for the
/// allocator to keep. For a thread that would otherwise only wait.
void TakeAhead(size_t bytes, const std::function<bool()>& goesOn);

/// Touches `bytes` at once, on several threads, and frees them for the allocator to keep, so that the next block of
/// that size is in place: for one that a library takes and fills on a single thread while a frame waits for it.
void TakeAheadOnThreads(size_t bytes);

}  // namespace Engine::Memory
