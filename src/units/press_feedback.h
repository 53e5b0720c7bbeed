#pragma once

#include <array>
#include <string_view>

#include "engine/time/tweens.h"

namespace tarnwick {

/// The way that a button is pushed, by its own axes.
enum class Hoko { forward, back, right, left, up, down };

constexpr std::array<std::string_view, 6> NamesOf(Hoko) {
  return {"forward", "back", "right", "left", "up", "down"};
}

/// When a press that is seen counts.
enum class Moment { AtTap, Halfway, AtEnd };

/// How the room buttons of a class of units move under a tap.
struct PressStyle {
  enum class Kind { Still, PressIn, OptionalPressIn, Pulse };

  /// Without up and down.
  constexpr PressStyle Level() const { return {kind, amount, setting, Hoko::left, moment}; }
  constexpr PressStyle Counting(Moment when) const { return {kind, amount, setting, lastHoko, when}; }

  Kind kind = Kind::Still;
  float amount = 0;
  const char* setting = "m_MoveValue";  ///< That of the amount.
  Hoko lastHoko = Hoko::down;
  Moment moment = Moment::AtEnd;
};

constexpr PressStyle PressIn(float depth) { return {PressStyle::Kind::PressIn, depth}; }
/// Only where `m_OnMoveButton` is set.
constexpr PressStyle OptionalPressIn(float depth) { return {PressStyle::Kind::OptionalPressIn, depth}; }
constexpr PressStyle ScalePulse(float size, const char* setting = "m_ScaleValue") {
  return {PressStyle::Kind::Pulse, size, setting};
}

/// A press style with one unit's settings for it.
class PressFeedback {
 public:
  explicit PressFeedback(const PressStyle& style) : m_Style(style) {}

  void Describe(Description& d);

  bool MovesButton() const;
  Tween Play(Object& button) const;

 private:
  Vec3 SetMoveValue(const Object& button) const;

  PressStyle m_Style;
  bool m_OnMoveButton = false;
  Hoko OsuHoko = Hoko::forward;
};

}  // namespace tarnwick
