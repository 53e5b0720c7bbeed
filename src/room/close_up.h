#pragma once

#include "room/room_component.h"
#include "units/puzzle.h"

namespace tarnwick {

/// The half of a gimmick that lives on a screen and takes the player's taps. `Shikake::kName` says where the
/// other half is.
template <class Shikake>
class CloseUp : public Puzzle {
 public:
  void Describe(Description& d) override {
    d.Finds(Tag::kRoomController, GimmickPath(Shikake::kName));
    LeadsTo(d, {m_SolvedScreenNo});
  }

 protected:
  /// What solving it sets, and where it leads.
  CloseUp(int eventNo, int solvedScreenNo) : m_EventNo(eventNo), m_SolvedScreenNo(solvedScreenNo) {}

  Shikake& Mechanism() const { return *Gimmick(Shikake::kName)->template Get<Shikake>(); }

  /// Lists "MoveEnd", for a close-up whose padlock and buttons wait for the camera.
  void DescribeArrival(Description& d) {
    d.Message("MoveEnd", [this] { MoveEnd(); });
  }

  /// `tidyUp` runs once the event is stored.
  void Solve(const std::function<void()>& tidyUp = {}) {
    OpenPadlock();
    ShowButtons(false);
    SaveEvent(m_EventNo);
    if (tidyUp) tidyUp();
    MoveScreen(m_SolvedScreenNo);
  }

  /// For a gimmick that is in cinema mode when it turns out to be solved.
  void SolveInCinema(float seconds) {
    SaveEvent(m_EventNo);
    SendToUI("UnlockCinemaLockImage");
    ShowButtons(false);
    GoToScreenAfter(seconds, m_SolvedScreenNo);
  }

  /// Busy, and with the input locked so that the player cannot leave in mid-move.
  bool BeginLockedPress() {
    if (!BeginPress()) return false;
    GameRecord::onMoveLock = true;
    return true;
  }

  void EndLockedPress() {
    EndPress();
    GameRecord::onMoveLock = false;
  }

  /// A completion callback for the gimmick, which outlives the screen: it does nothing once the screen is
  /// gone.
  template <class Screen, class... Outcome>
  std::function<void(Outcome...)> Callback(void (Screen::*method)(Outcome...)) {
    return [screen = Ref(static_cast<Screen&>(*this)), method](Outcome... outcome) {
      if (screen) ((*screen).*method)(outcome...);
    };
  }

 private:
  int m_EventNo;
  int m_SolvedScreenNo;
};

}  // namespace tarnwick
