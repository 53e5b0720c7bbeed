#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

namespace tarnwick {

/// FNV-1a. It is the same in every run, so it can name cooked files.
class Hasher {
 public:
  Hasher& AddBytes(std::string_view bytes) {
    for (const char byte : bytes) m_State = (m_State ^ static_cast<uint8_t>(byte)) * 0x100000001b3;
    return *this;
  }

  /// For numbers, vectors and matrices: anything without padding or pointers.
  template <class T>
  requires(std::is_standard_layout_v<T>&& std::is_trivially_destructible_v<T>) Hasher& Add(const T& value) {
    return AddBytes({reinterpret_cast<const char*>(&value), sizeof value});
  }

  uint64_t Result() const { return m_State; }

 private:
  uint64_t m_State = 0xcbf29ce484222325;
};

}  // namespace tarnwick
