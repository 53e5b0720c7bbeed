#include "devtools/test_skip_board.h"

#include <fmt/core.h>

#include "devtools/checkpoints.h"
#include "engine/canvas/text.h"

namespace tarnwick {
namespace {

constexpr int kButtonsOnPage = 32;
constexpr int kButtonCount = 2 * kButtonsOnPage;

std::string ButtonPath(int number) {
  return fmt::format("P{}Obj/SkipButton{}", number <= kButtonsOnPage ? 1 : 2, number);
}

}  // namespace

void TestSkipBoard::Describe(Description& d) {
  d.Setting(FIELD(m_CloseImageObj));
  d.Setting(FIELD(m_P1Obj));
  d.Setting(FIELD(m_P2Obj));
  d.Message("OnNextP2Button", [this] { ShowPage(m_P2Obj); });
  d.Message("OnBackP1Button", [this] { ShowPage(m_P1Obj); });
  d.Message("OnCloseButton", [this] { CloseBoard(*m_CloseImageObj); });
  for (int number = 1; number <= kButtonCount; ++number) {
    d.Message(fmt::format("OnSkipButton{}", number), [this, number] { OnButtonProc(number); });
    d.FindsChild(ButtonPath(number) + "/Text");
  }
}

void TestSkipBoard::OnButtonProc(int checkpoint) {
  SendTo(Tag::kApplicationController, "DeleteDataProc");
  ApplyCheckpointsUpTo(checkpoint);
  SetGameState();
}

void TestSkipBoard::Awake() {
  for (int number = 1; number <= kButtonCount; ++number) {
    const std::string label(CheckpointLabel(number));
    Find(ButtonPath(number))->SetActive(!label.empty());
    Find(ButtonPath(number) + "/Text")->Get<Text>()->SetText(label);
  }
  ShowPage(m_P1Obj);
}

void TestSkipBoard::ShowPage(const Ref<Object>& page) {
  for (const Ref<Object>& each : {m_P1Obj, m_P2Obj}) each->SetActive(each == page);
}

void TestSkipBoard::SetGameState() {
  StoreAsSavedGame();
  SendToUI("DispTitle");
  Self().Destroy();
}

}  // namespace tarnwick
