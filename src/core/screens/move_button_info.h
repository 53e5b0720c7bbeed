#pragma once

#include "core/options.h"

namespace tarnwick {

/// Where a screen's move buttons lead, and what a tap on its back button sends. 0 means no such button.
struct MoveButtonInfo2 {
  int leftNo = 0;
  int rightNo = 0;
  int backNo = 0;
  EventScreenOption eventBack;
  bool onBeforeBack = false;  ///< Back leads to the screen that the player came from.
  TagMessage backSend;
  GimmickMessage backSendShikake;
};

}  // namespace tarnwick
