/*
 * Keeps a row of numbers in `shikakePass` as one string of fixed-width digits, which Load splits
 * by position since there is no separator.
 */
#include "units/stored_input.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <vector>

#include "core/state/game_record.h"

namespace tarnwick {

bool StoredInput::Load(std::span<int> values, int limit) const {
  const auto stored = GameRecord::shikakePass.find(key);
  if (stored == GameRecord::shikakePass.end() || stored->second.size() != values.size() * width) return false;
  // Parsing goes to a copy, so a bad last position still leaves the caller's values untouched.
  std::vector<int> loaded(values.size());
  const char* digits = stored->second.data();
  for (int& value : loaded) {
    const char* end = digits + width;
    if (std::from_chars(digits, end, value).ptr != end || value < 0 || value >= limit) return false;
    digits = end;
  }
  std::ranges::copy(loaded, values.begin());
  return true;
}

void StoredInput::Store(std::span<const int> values) const {
  std::string digits;
  // Zero padding keeps the positions apart: at width 2, the values 3 and 11 become "0311".
  for (const int value : values) digits += fmt::format("{:0{}}", value, width);
  GameRecord::shikakePass[key] = digits;
}

void StoredInput::Forget() const { GameRecord::shikakePass.erase(key); }

}  // namespace tarnwick
