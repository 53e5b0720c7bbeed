#pragma once

#include <cstdint>

namespace tarnwick {

/// A colour as it is written (not linear), each channel within 0 to 1, alpha not multiplied in.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Bytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  static constexpr Color Hex(uint32_t rgb) { return Bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color Mix(Color from, Color to, float t) {
  const auto mix = [t](float a, float b) { return a * (1 - t) + b * t; };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace tarnwick
