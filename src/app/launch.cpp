/*
 * Turns a typed size into numbers, or throws with a message that quotes the text and the limits.
 */
#include "app/launch.h"

#include <fmt/core.h>

#include <sstream>

namespace tarnwick {
namespace {

constexpr int kShortestSide = 16;
constexpr int kLongestSide = 8192;

}  // namespace

Size ParseSize(const std::string& text) {
  std::istringstream in(text);
  Size size(0);
  char by = 0;
  // The last number must run to the end of the text: "540x960" passes, while "540x960px" stops at
  // the p and fails.
  const bool read = in >> size.x >> by >> size.y && in.eof() && by == 'x';
  if (read && glm::clamp(size, kShortestSide, kLongestSide) == size) return size;
  throw std::invalid_argument(fmt::format("\"{}\" is no size: write WIDTHxHEIGHT, each within {} to {}", text,
                                          kShortestSide, kLongestSide));
}

}  // namespace tarnwick
