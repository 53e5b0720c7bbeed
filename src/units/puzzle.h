#pragma once

#include "core/pressable.h"

namespace tarnwick {

/// What every lock on a screen has in common, whether it is a reusable unit or a gimmick's close-up: the
/// padlock, the buttons that wait for the camera, and the way on once it is solved.
class Puzzle : public Pressable {
 protected:
  static constexpr char kButtonGroup[] = "GrpButtonObj";
  /// How long the open padlock is seen before the view moves on.
  static constexpr float kSolvedSeconds = 1;

  void ShowPadlock() const { SendToUI("DispLockImage", true); }
  void OpenPadlock() const { SendToUI("UnlockLockImage"); }
  void PlayWrongAnswerSound() const { PlaySound("PlayLockKeySound"); }
  /// Does nothing for a puzzle without a button group.
  void ShowButtons(bool shown) const;

  /// The camera has arrived.
  virtual void MoveEnd();
  /// Locks the input, lets the player see the open padlock, and goes to the screen.
  void MoveScreen(int screenNo, float seconds = kSolvedSeconds);

  /// Lists the messages "OnButton1" and onward, which call `press` with 0 and onward.
  static void DescribeButtons(Description& d, int count, const std::function<void(int)>& press);
  /// Makes the buttons PREFIX1 and onward of the button group call `press` with 0 and onward.
  void WireButtons(std::string_view prefix, int count, const std::function<void(int)>& press);
};

}  // namespace tarnwick
