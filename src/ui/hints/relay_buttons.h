#pragma once

#include "engine/scene/component.h"
#include "engine/time/tween.h"

namespace tarnwick {

/// A button that passes its tap on to the parent of its object, under the same name.
class RelayButton : public Component {
 public:
  void Describe(Description& d) override;

 protected:
  explicit RelayButton(const char* message) : m_Message(message) {}

 private:
  const char* m_Message;
};

/// The next page. Its arrow keeps sliding that way.
class HintRightButton : public RelayButton {
 public:
  HintRightButton() : RelayButton("OnRightButton") {}

 private:
  void OnEnable() override;
  void OnDisable() override { tween.Kill(); }

  Tween tween;
};

/// The page before.
class HintLeftButton : public RelayButton {
 public:
  HintLeftButton() : RelayButton("OnLeftButton") {}
};

/// Asks for the answer.
class HintAnswerButton : public RelayButton {
 public:
  HintAnswerButton() : RelayButton("OnAnserButton") {}
};

/// Closes the board.
class HintCloseButton : public RelayButton {
 public:
  HintCloseButton() : RelayButton("OnCloseButton") {}
};

}  // namespace tarnwick
