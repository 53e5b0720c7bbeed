/*
 * Finds a puzzle's numbered marks and shows each as filled or empty by its colour and scale; Find
 * must run before a mark is painted.
 */
#include "units/guide_marks.h"

#include "engine/canvas/image.h"
#include "units/numbered.h"

namespace tarnwick {
namespace {

constexpr char kMark[] = "GuideObj/checkImage";

}  // namespace

void GuideMarks::Describe(Description& d, int count) {
  d.Setting(FIELD(m_GuideColorOn));
  d.Setting(FIELD(m_GuideColorOff));
  DescribeChildren(d, count);
}

void GuideMarks::DescribeChildren(Description& d, int count) {
  for (int i = 0; i < count; ++i) d.FindsChild(Numbered(kMark, i));
}

void GuideMarks::Find(Object& puzzle, int count) { m_CheckImageObj = FindNumbered(puzzle, kMark, count); }

void GuideMarks::ShowCount(int filled) const {
  // With five marks and a count of 2, indexes 0 and 1 are filled; a count of 0 empties the row.
  for (int i = 0; i < std::ssize(m_CheckImageObj); ++i) Show(i, i < filled);
}

void GuideMarks::Paint(int index, bool filled, Color color) const {
  Object& mark = *m_CheckImageObj.at(index);
  mark.Get<Image>()->SetColor(color);
  mark.SetLocalScale(Vec3(filled ? 1 : m_EmptyScale));
}

}  // namespace tarnwick
