#pragma once

#include <vector>

#include "core/options.h"
#include "units/puzzle.h"
#include "units/room_parts.h"
#include "units/stored_input.h"
#include "units/unit_traits.h"

namespace tarnwick {

/// The skeleton of every reusable puzzle unit: how it is made with its screen, how it wakes, and the order of
/// things once it is solved. One whose settings break its limits, or whose parts are missing, logs an error
/// and never shows its buttons.
class Unit : public Puzzle {
 public:
  void Describe(Description& d) override;

 protected:
  explicit Unit(const UnitTraits& traits);

  /// Sets up the input and shows it. The room parts have been found.
  virtual void Prepare() = 0;
  virtual void Wake() { Puzzle::MoveEnd(); }
  virtual void HideControls() { ShowButtons(false); }

  bool IsReady() const { return m_Ready; }
  void PlayTapSound() const { m_TapSound.PlayInsteadOf("PlayButtonTapSound", *this); }
  /// Stays busy until the motion has ended, and then acts.
  void BusyDuring(const Tween& motion, std::function<void()> action = {});
  void Solve();

  /// Takes the input of an earlier visit, if there is one that fits; see StoredInput.
  bool LoadInput(int limit) { return KeepsInput() && m_Store.Load(m_Input, limit); }
  /// Does nothing for a unit without a key.
  void SetShikakePass() const;
  bool KeepsInput() const { return m_Traits.store.key != nullptr; }

  const UnitTraits m_Traits;
  RoomParts m_Parts;
  std::vector<int> m_Input;
  StoredInput m_Store;
  int m_EventNo = 0;
  ScreenOption m_MoveScreen{.delay = kSolvedSeconds};

 private:
  void Awake() final;
  void MoveEnd() final;
  void DescribeSuccess(Description& d);
  bool KeepsItsLimits();

  bool m_Ready = false;
  SoundOption m_TapSound;
  TagMessage m_Message;
  GimmickMessage m_GimmickMessage;
  NumberOption m_DeleteItem;
};

}  // namespace tarnwick
