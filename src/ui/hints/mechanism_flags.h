#pragma once

#include <array>
#include <string>

#include "engine/scene/description.h"

namespace tarnwick {

/// One of the numbered drawers and hinged doors that a page can snap open or shut.
struct Mechanism {
  std::string Tag() const { return kind + std::to_string(number); }
  /// "OpenState" gives "OpenStateHikidashi".
  std::string Message(const std::string& verb) const { return verb + kind; }

  const char* kind;
  int number;
  size_t index;  ///< Its place in kMechanisms.
};

/// Eight drawers, then ten doors.
inline constexpr auto kMechanisms = [] {
  constexpr int kDrawers = 8;
  std::array<Mechanism, 18> all{};
  for (size_t i = 0; i < all.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    all[i] =
        number <= kDrawers ? Mechanism{"Hikidashi", number, i} : Mechanism{"Hiraki", number - kDrawers, i};
  }
  return all;
}();

/// One flag setting for each of the mechanisms.
class MechanismFlags {
 public:
  /// `pattern` makes a setting's name of a kind and a number. Those flagged must answer the verb's message.
  void Describe(Description& d, std::string_view pattern, const std::string& verb);
  bool Has(const Mechanism& mechanism) const { return m_Flags[mechanism.index]; }

 private:
  std::array<bool, kMechanisms.size()> m_Flags{};
};

}  // namespace tarnwick
