#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>

namespace tarnwick {

/// Things that can be made again. Beyond a budget, it forgets those that have gone unused the longest.
/// A thing is in use in the frames in which it is looked up, and for as long as someone holds on to it.
template <class Key, class Thing>
class RecentCache {
 public:
  using Held = std::shared_ptr<const Thing>;

  explicit RecentCache(size_t budgetBytes) : m_Budget(budgetBytes) {}

  /// Null if it is not kept.
  Held Find(const auto& key) {
    const auto found = m_Entries.find(key);
    if (found == m_Entries.end()) return nullptr;
    found->second.lastUsed = m_Frame;
    return found->second.thing;
  }

  /// Whether it is kept. Unlike Find, it does not count as a use.
  bool Contains(const auto& key) const { return m_Entries.contains(key); }

  Held Add(Key key, Thing thing, size_t bytes) {
    const auto [entry, isNew] = m_Entries.try_emplace(
        std::move(key), std::make_shared<const Thing>(std::move(thing)), bytes, m_Frame);
    if (isNew) m_Bytes += bytes;
    return entry->second.thing;
  }

  /// Those who hold it keep it.
  void Forget(const auto& key) {
    const auto found = m_Entries.find(key);
    if (found == m_Entries.end()) return;
    m_Bytes -= found->second.bytes;
    m_Entries.erase(found);
  }

  /// Forgets what is beyond the budget, but nothing that is in use.
  void EndFrame() {
    for (auto& [key, entry] : m_Entries) {
      if (entry.thing.use_count() > 1) entry.lastUsed = m_Frame;
    }
    while (m_Bytes > m_Budget && ForgetOldest()) continue;
    ++m_Frame;
  }

 private:
  struct Entry {
    Held thing;
    size_t bytes;
    uint64_t lastUsed;
  };

  bool ForgetOldest() {
    const auto oldest =
        std::ranges::min_element(m_Entries, {}, [](const auto& entry) { return entry.second.lastUsed; });
    if (oldest->second.lastUsed == m_Frame) return false;
    m_Bytes -= oldest->second.bytes;
    m_Entries.erase(oldest);
    return true;
  }

  size_t m_Budget;
  size_t m_Bytes = 0;
  uint64_t m_Frame = 0;
  std::map<Key, Entry, std::less<>> m_Entries;
};

}  // namespace tarnwick
