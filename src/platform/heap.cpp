#include "platform/heap.h"

#include <malloc.h>

namespace tarnwick {

void KeepHeapTight() {
  constexpr int kLargeBlock = 1 << 20;
  // What a software renderer takes and frees again in every frame.
  constexpr int kKeptInReserve = 16 << 20;
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, kKeptInReserve);
}

void ReturnFreedMemory() { malloc_trim(0); }

}  // namespace tarnwick
