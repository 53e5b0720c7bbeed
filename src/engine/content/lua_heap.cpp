/*
 * Serves Lua's requests from free lists, one for each size in grains, and passes large blocks on
 * to operator new. Blocks carry no header, so Take and GiveBack both choose by size and must be
 * told the same one.
 */
#include "engine/content/lua_heap.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace tarnwick {

void* LuaHeap::Reallocate(void* heap, void* block, size_t oldSize, size_t newSize) {
  auto& self = *static_cast<LuaHeap*>(heap);
  void* moved = newSize > 0 ? self.Take(newSize) : nullptr;
  // Without a block, Lua passes a type code as `oldSize`, so it must not be used before this.
  if (!block) return moved;
  if (moved) std::memcpy(moved, block, std::min(oldSize, newSize));
  self.GiveBack(block, oldSize);
  return moved;
}

void* LuaHeap::Take(size_t size) {
  if (size > kLargestSmall) return ::operator new(size);
  // 20 bytes are 3 grains, so they come from list 3 or as 24 fresh bytes.
  FreeBlock*& first = m_FreeByGrains[Grains(size)];
  return first ? std::exchange(first, first->next) : m_Fresh.allocate(Grains(size) * kGrain, kGrain);
}

void LuaHeap::GiveBack(void* block, size_t size) {
  if (size > kLargestSmall) return ::operator delete(block);
  FreeBlock*& first = m_FreeByGrains[Grains(size)];
  first = new (block) FreeBlock{first};
}

}  // namespace tarnwick
