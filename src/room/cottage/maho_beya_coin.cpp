/*
 * Runs a tray of six coins that are lifted, moved and swapped by tapping, with one coin to be
 * inserted from the inventory. The arrangement lives in GameRecord::coinStatus, indexed by slot
 * and holding coin numbers, and is stored after each change. The screen locks its press, passes
 * the tapped slot to the mechanism and unlocks when the sequence calls back. OK then compares the
 * arrangement with kSeikaiPos.
 */
#include "room/cottage/maho_beya_coin.h"

namespace tarnwick {
namespace {

// Both this coin's index in m_CoinObj and the value written to coinStatus when it is inserted.
constexpr int kMissingCoin = 2;
constexpr float kRestHeight = 0.00625f;
constexpr Vec3 kCoinPos[] = {{0.031235f, kRestHeight, 0.168062f},  {-0.006958f, kRestHeight, 0.234213f},
                             {-0.045148f, kRestHeight, 0.300362f}, {-0.083339f, kRestHeight, 0.366511f},
                             {-0.12153f, kRestHeight, 0.432658f},  {-0.159721f, kRestHeight, 0.498807f}};
// The lifts are offsets from the resting height, hence the subtraction: a height of 0.0455 becomes
// a lift of 0.03925.
constexpr PickAndSwap::Style kStyle{.empty = kEmptySlot,
                                    .lift = {0.008f, 0.0455f - kRestHeight, 0.008f},
                                    .overLift = {0.008f, 0.122f - kRestHeight, 0.008f}};
constexpr Hinge kHatch{"OpenHatch", 192, {0, 110, 0}, {0, 0, 0}, "PlayOpenKamadoSound"};

void SaveCoinStatus() { GameRecord::Store(Const::PlayerPrefsKey::CoinStatus); }

}  // namespace

QuorShikakeMahoBeyaCoin::QuorShikakeMahoBeyaCoin() : m_Coins(kStyle, GameRecord::coinStatus) {}

void QuorShikakeMahoBeyaCoin::Describe(Description& d) {
  QuorShikake::Describe(d);
  d.Setting(FIELD(m_HatchObj));
  d.Setting(FIELD(m_CoinObj));
  DescribeHinge(d, kHatch, m_HatchObj);
}

void QuorShikakeMahoBeyaCoin::Awake() { m_Coins.SetUp({m_CoinObj.begin(), m_CoinObj.end()}, kCoinPos); }

void QuorShikakeMahoBeyaCoin::InitProc() {
  const bool solved = IsEventSet(Event::kCoinTraySolved);
  kHatch.Set(*m_HatchObj, solved);
  // A solved tray shows the answer whatever arrangement was recorded. This must come before
  // SetAllDown, which lays the coins.
  if (solved) GameRecord::coinStatus = kSeikaiPos;
  m_CoinObj[kMissingCoin]->SetActive(IsEventSet(Event::kTrayCoinSet));
  m_Coins.SetAllDown();
}

// The answer maps slot to coin: slot 0 takes coin 5, and slot 1 takes coin 2, the one that starts
// out missing.
void QuorShikakeMahoBeyaCoin::ShowSolution() const {
  for (int slot = 0; slot < kCoins; ++slot) m_CoinObj[kSeikaiPos[slot]]->SetLocalPosition(kCoinPos[slot]);
}

void QuorShikakeMahoBeyaCoin::TapButton(int buttonNo, onTapButtonComplete callback) {
  StartSequence(CoTapButton(buttonNo, std::move(callback)));
}

Sequence QuorShikakeMahoBeyaCoin::CoTapButton(int buttonNo, onTapButtonComplete callback) {
  using enum PickAndSwap::Move;
  // Asked before Tap, since the kind of move decides whether the sound comes before or after the
  // motion.
  const PickAndSwap::Move move = m_Coins.MoveFor(buttonNo);
  if (move == None) {
    InsertCoin(buttonNo);
  } else {
    // A swap sounds when the coins land.
    if (move != Swap) PlayCoinSound();
    co_await m_Coins.Tap(buttonNo);
    if (move == Swap) PlayCoinSound();
    // Just picking up a coin or putting it back leaves the order as it was, so only moves that
    // rearrange are stored.
    if (PickAndSwap::Rearranges(move)) SaveCoinStatus();
  }
  // Reached on every path, even when nothing was inserted; without it the screen's press would
  // stay locked.
  callback();
}

void QuorShikakeMahoBeyaCoin::InsertCoin(int slot) {
  if (!IsItemSelected(Item::kTrayCoin)) return;
  PlayCoinSound();
  SaveEvent(Event::kTrayCoinSet);
  SendToInventory("DeleteItem", Item::kTrayCoin);
  // The record is updated before the coins are laid down, so the new coin goes to the tapped slot.
  GameRecord::coinStatus[slot] = kMissingCoin;
  m_CoinObj[kMissingCoin]->SetActive(true);
  m_Coins.SetAllDown();
  SaveCoinStatus();
}

void QuorShikakeMahoBeyaCoinScreen::Describe(Description& d) {
  CloseUp::Describe(d);
  d.Setting(FIELD(m_CoinButton));
  d.Message(METHOD(OnOKButton));
}

void QuorShikakeMahoBeyaCoinScreen::Awake() {
  ShowButtons(true);
  // The index is captured by value, because each listener outlives its turn of the loop.
  for (int i = 0; i < std::ssize(m_CoinButton); ++i)
    m_CoinButton[i]->AddListener(*this, [this, i] { ButtonProc(i); });
  ShowPadlock();
}

void QuorShikakeMahoBeyaCoinScreen::ButtonProc(int buttonNo) {
  if (BeginLockedPress())
    Mechanism().TapButton(buttonNo, Callback(&QuorShikakeMahoBeyaCoinScreen::TapButtonCallback));
}

void QuorShikakeMahoBeyaCoinScreen::OnOKButton() {
  if (!BeginPress()) return;
  // The right order counts only once both clues have been seen; before that it is treated as a
  // wrong answer.
  const bool cluesSeen = AllEventsSet({Event::kScrollOpened, Event::kHangingSeen});
  if (cluesSeen && GameRecord::coinStatus == QuorShikakeMahoBeyaCoin::kSeikaiPos) {
    return Solve([this] { SendToInventory("DeleteItem", Item::kOpenScroll); });
  }
  PlayWrongAnswerSound();
  EndPress();
}

}  // namespace tarnwick
