#pragma once

#include "room/pages/room_backup.h"
#include "ui/hints/hint_base.h"

namespace tarnwick {

/// A page set that poses parts of the live room. Whatever it has kept goes back as it was when the board
/// closes.
template <class Pages>
class PosedPages : public Pages {
 protected:
  template <class Shikake>
  Shikake& Mechanism() const {
    return *this->Gimmick(Shikake::kName)->template Get<Shikake>();
  }

  /// Keeps all parts of a gimmick, and gives it.
  template <class Shikake>
  Shikake& Borrow() {
    m_Backup.Keep(Mechanism<Shikake>().Self());
    return Mechanism<Shikake>();
  }

  void RestoreGameObject() override { m_Backup.Restore(); }

  RoomBackup m_Backup;
};

using PosedHint = PosedPages<HintBase>;
using PosedAnswer = PosedPages<AnswerBase>;

}  // namespace tarnwick
