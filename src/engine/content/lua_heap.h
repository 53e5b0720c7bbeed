#pragma once

#include <array>
#include <cstddef>
#include <memory_resource>

namespace tarnwick {

/// Memory for a Lua state. Its millions of small blocks are kept apart from what outlives them, which is
/// faster than malloc and leaves no holes behind.
class LuaHeap {
 public:
  /// A `lua_Alloc`, whose first argument is the heap.
  static void* Reallocate(void* heap, void* block, size_t oldSize, size_t newSize);

 private:
  static constexpr size_t kGrain = 8;
  static constexpr size_t kLargestSmall = 512;

  struct FreeBlock {
    FreeBlock* next;
  };

  void* Take(size_t size);
  void GiveBack(void* block, size_t size);
  static size_t Grains(size_t size) { return (size + kGrain - 1) / kGrain; }

  std::pmr::monotonic_buffer_resource m_Fresh;
  std::array<FreeBlock*, kLargestSmall / kGrain + 1> m_FreeByGrains{};
};

}  // namespace tarnwick
