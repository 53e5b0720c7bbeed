#pragma once

#include <span>

#include "core/pressable.h"

namespace tarnwick {

/// Every hinted step, in the order in which hints are given. Each is an event's number and its page set's.
std::span<const int> HintOrder();

/// Chooses the step that the hint board explains.
class HintController : public Component {
 public:
  /// The first step that is not done, or 0 when all are. Some locks put their own steps first.
  int GetHintNo();

 private:
  void SetHintNo();
  void SetYusenHintNo();
  void ChooseFirstUnset(std::span<const int> events);

  int m_HintNo = 0;
};

/// Opens the hint board.
class HintButton : public Pressable {
 public:
  void Describe(Description& d) override { d.Message(METHOD(OnHintButton)); }

 private:
  void OnHintButton();
};

}  // namespace tarnwick
