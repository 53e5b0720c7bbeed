/*
 * Shows or hides a puzzle's button group and connects its buttons to a handler, both as named
 * messages and as listeners. Buttons are numbered from 1 in names, but from 0 for the handler.
 */
#include "units/puzzle.h"

#include "engine/canvas/button.h"
#include "units/numbered.h"

namespace tarnwick {

void Puzzle::ShowButtons(bool shown) const {
  if (const Ref<Object> group = Self().TryFind(kButtonGroup)) group->SetActive(shown);
}

void Puzzle::MoveEnd() {
  ShowPadlock();
  ShowButtons(true);
}

void Puzzle::MoveScreen(int screenNo, float seconds) {
  HideMoveButtons();
  GoToScreenAfter(seconds, screenNo);
}

void Puzzle::DescribeButtons(Description& d, int count, const std::function<void(int)>& press) {
  // Captures copies of press and i, since the handler runs after this call has returned.
  for (int i = 0; i < count; ++i) d.Message(Numbered("OnButton", i), [=] { press(i); });
}

void Puzzle::WireButtons(std::string_view prefix, int count, const std::function<void(int)>& press) {
  const Ref<Object> group = Find(kButtonGroup);
  for (int i = 0; i < count; ++i)
    group->Find(Numbered(prefix, i))->Get<Button>()->AddListener(*this, [=] { press(i); });
}

}  // namespace tarnwick
