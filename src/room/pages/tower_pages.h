#pragma once

// The page sets that pose the tower's floors and the cottage. Each is named after the event that it explains.

#include "room/floor3/book.h"
#include "room/floor3/tower.h"
#include "room/pages/posed_pages.h"

namespace tarnwick {

/// The lifts and dials of the fourth floor's door.
class QuorAnswer6 : public PosedAnswer {
  void BackUpGameObjectState() override;
  void SetObjectState() override;
};

/// The colour plate.
class QuorAnswer11 : public PosedAnswer {
  void BackUpGameObjectState() override;
};

/// One of the twin towers: as it starts, then solved.
template <int Tower>
class TowerAnswer : public PosedAnswer {
  void BackUpGameObjectState() override { Borrow<QuorShikakeTower>(); }
  void SetObjectState() override { Mechanism<QuorShikakeTower>().PoseBlocks(Tower, m_PageNo > 0); }
};

class QuorAnswer19 : public TowerAnswer<QuorShikakeTower::kLeft> {};
class QuorAnswer20 : public TowerAnswer<QuorShikakeTower::kRight> {};

/// The dice tray.
class QuorAnswer23 : public PosedAnswer {
  void BackUpGameObjectState() override;
};

/// The first cat opens its lid.
class QuorHint37 : public PosedHint {
  void BackUpGameObjectState() override;
  void SetObjectState() override;
};

/// The cats open their lids in turn.
class QuorAnswer37 : public PosedAnswer {
  void BackUpGameObjectState() override;
  void SetObjectState() override;
};

/// The colour buttons take the cats' eye colours one by one.
class QuorAnswer41 : public PosedAnswer {
  void BackUpGameObjectState() override;
  void SetObjectState() override;
};

/// The pot over the hammer tips.
class QuorHint57 : public PosedHint {
  void BackUpGameObjectState() override;
  void SetObjectState() override;
};

/// The pots go onto their stands, shape by shape.
class QuorAnswer85 : public PosedAnswer {
  void BackUpGameObjectState() override;
  void SetObjectState() override;
};

/// The chest's twelve pot buttons.
class QuorAnswer93 : public PosedAnswer {
  void BackUpGameObjectState() override;
};

/// The coin tray.
class QuorAnswer104 : public PosedAnswer {
  void BackUpGameObjectState() override;
};

/// The books in one of their three orders.
template <int Order>
class BookAnswer : public PosedAnswer {
  void BackUpGameObjectState() override { Borrow<QuorShikakeBook>().ShowOrder(Order); }
};

class QuorAnswer110 : public BookAnswer<0> {};
class QuorAnswer111 : public BookAnswer<1> {};
class QuorAnswer112 : public BookAnswer<2> {};

/// Lighting the torch at a brazier of the third floor, which burns for the hint if the player is elsewhere.
class QuorHint117 : public PosedHint {
  void BackUpGameObjectState() override;
  void RestoreGameObject() override { Remove(m_EffHibachiFireObj); }

  Ref<Object> m_EffHibachiFireObj;
};

/// The letter box's false bottom opens.
class QuorHint124 : public PosedHint {
  void BackUpGameObjectState() override;
  void SetObjectState() override;
};

}  // namespace tarnwick
