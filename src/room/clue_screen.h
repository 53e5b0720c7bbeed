#pragma once

#include "core/game_component.h"
#include "room/progress.h"

namespace tarnwick {

/// A screen whose clue can be read only after something has happened. Arriving then counts as having seen it.
class ClueScreen : public GameComponent {
 protected:
  ClueScreen(int revealedBy, int seenEventNo) : m_RevealedBy(revealedBy), m_SeenEventNo(seenEventNo) {}

 private:
  void Start() override {
    if (IsEventSet(m_RevealedBy)) SaveEvent(m_SeenEventNo);
  }

  int m_RevealedBy;
  int m_SeenEventNo;
};

/// The fourth floor's mural, once its frost has melted.
class QuorScreen250 : public ClueScreen {
 public:
  QuorScreen250() : ClueScreen(Event::kFloor4Thawed, Event::kMuralSeen) {}
};

/// The first floor's cats, once their eyes are lit.
class QuorShikakeNekoOkimonoScreen800 : public ClueScreen {
 public:
  QuorShikakeNekoOkimonoScreen800() : ClueScreen(Event::kCatsSolved, Event::kCatEyesSeen) {}
};

}  // namespace tarnwick
