/*
 * Declares a board that keeps its pages in a table and one index into it.
 */
#pragma once

#include "core/pressable.h"

namespace tarnwick {

/// Five pages, leafed through in a ring.
class HowToPlayBoard : public Pressable {
 public:
  void Describe(Description& d) override;

 private:
  static constexpr int kPageCount = 5;

  void Start() override;
  void TurnPage(Object& picture, int step);

  std::array<Ref<Object>, kPageCount> m_PageObjTable;
  Ref<Object> m_LeftButtonObj, m_RightButtonObj, m_CloseButtonObj;
  Ref<Object> m_LeftButtonImageObj, m_RightButtonImageObj, m_CloseImageObj;
  // Entry of the page now showing, 0 to 4. TurnPage switches off only this page, so the two must
  // agree.
  int m_PageNo = 0;
};

}  // namespace tarnwick
