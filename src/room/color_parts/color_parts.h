#pragma once

#include <span>

#include "room/color_parts/shikake_color_parts.h"
#include "room/view_drag.h"

namespace tarnwick {

/// A piece for the colour board. A tap turns it by a quarter, and a drag carries it onto the board.
class VornColorParts : public ViewDrag {
 public:
  /// Where a piece of one outline can lie. Columns run towards smaller x, and rows downwards.
  struct Grid {
    int width;  ///< Of the outline, in cells.
    Rect dropArea;
    std::array<float, 4> x, y;  ///< Of each column and row.
    /// The least x and y that still count for each but the last.
    std::array<float, 3> columnEdges, rowEdges;
  };

  VornColorParts() : ViewDrag(VornShikakeColorParts::kScreenNo) {}

  void Describe(Description& d) override;

  /// Puts it there at once.
  void WaitInSlot(int turnStatus);

 protected:
  void Awake() override;

  int m_TurnStatus = 0;

 private:
  virtual const Grid& GetGrid() const = 0;

  bool BeginDragProc() override;
  void OnDrag(Vec2 pointer) override;
  void EndDragProc() override;

  void InitParts();
  void OnClick();
  void SetParts();
  bool CheckOtherParts() const;
  void ClearSetStatus();
  void ModosuTaiki();
  /// The board's cells under its coloured ones, each with that colour.
  std::vector<std::pair<int, int>> CoveredCells() const;
  Vec3 JoinDoor(Keep keep);
  bool& OnBoard() const { return m_ShikakeColorParts->onSet.at(m_PartNo); }

  int m_PartNo = 0;
  Ref<Object> m_ShikakeColorPartsObj, m_HirakiLObj, m_HirakiRObj;
  Ref<VornShikakeColorParts> m_ShikakeColorParts;
  std::array<std::vector<int>, 4> m_PartsNaiyo;  ///< By turn: the colours of its outline's cells, 0 for none.
  int m_SetPosNo = 0;                            ///< The board's cell under the outline's first.
  bool m_OnClick = false;
  bool m_OnDrag = false;
  Tween m_Return;
};

/// A piece of two cells.
class VornColorParts2 : public VornColorParts {
  const Grid& GetGrid() const override;
};

/// A piece within two by two cells.
class VornColorParts3 : public VornColorParts {
  const Grid& GetGrid() const override;
};

}  // namespace tarnwick
