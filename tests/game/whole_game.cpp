/*
 * Starts the game, jumps to a checkpoint through the skip board and looks for the end screen; the
 * other two need Start first.
 */
#include "whole_game.h"

#include "devtools/test_skip_board.h"

namespace tarnwick {

void WholeGame::Start() {
  // emplace destroys a running game before it builds the next.
  m_Game.emplace(launch);
  m_Game->Settle();
}

void WholeGame::SkipTo(int checkpoint) {
  world().FindWithTag(Tag::kUIController)->Send("DispTestSkipBoard");
  world().All<TestSkipBoard>().back()->OnButtonProc(checkpoint);
  game().Settle();
}

bool WholeGame::IsCleared() { return world().FindWithTag(Tag::kCanvasUI)->Find("ClearUIObj")->IsActive(); }

}  // namespace tarnwick
