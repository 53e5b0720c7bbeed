/*
 * Runs the puzzle of four cats whose buttons must be pressed in order. The mechanism holds the
 * state of lids and buttons, which all the close-ups share; a close-up starts a press, and the
 * mechanism calls back when the movement is done. A wrong press closes every lid and clears the
 * count, and the last correct one solves the puzzle.
 */
#include "room/tower/neko_okimono.h"

#include "units/feedback.h"

namespace tarnwick {
namespace {

// A lid closes by going on round.
constexpr Vec3 kLidTurn{0, 0, -180};

}  // namespace

void QuorShikakeNekoOkimono::Describe(Description& d) {
  QuorShikake::Describe(d);
  d.Setting(FIELD(m_FutaObj));
  d.Setting(FIELD(m_ButtonObj));
  d.Setting(FIELD(m_NekoEyeRenderer));
  d.Setting(FIELD(m_NekoEyeOffColor));
  d.Setting(FIELD(m_NekoEyeColor));
  DescribeAction(d, "SetNekoEyeColorFromKaijo", &QuorShikakeNekoOkimono::CoSetNekoEyeColorFromKaijo, 623);
}

void QuorShikakeNekoOkimono::InitProc() {
  buttonStatus = {};
  ClearOpenFutaStatus();
  SetNekoEyeColor(IsEventSet(Event::kCatsSolved));
}

void QuorShikakeNekoOkimono::OpenFuta(int futaNo, onOpenFutaComplete callback) {
  PlaySound("PlayOpenBoxSound");
  // Set as the turn starts, so a lid counts as open before its callback comes.
  onOpenFuta[futaNo] = true;
  TurnBy(*m_FutaObj[futaNo], kLidTurn, 0.3f).OnComplete(*this, std::move(callback));
}

void QuorShikakeNekoOkimono::PushButton(int buttonNo, onTapButtonComplete callback) {
  PlaySound("PlayButtonTapSound");
  Pulse(*m_ButtonObj[buttonNo], 1.2f).OnComplete(*this, [this, buttonNo, callback = std::move(callback)] {
    SetButtonStatus(buttonNo, callback);
  });
}

void QuorShikakeNekoOkimono::SetButtonStatus(int buttonNo, const onTapButtonComplete& callback) {
  // Button 2 needs button 1 to have counted. Pressing 0 and then 2 therefore resets everything,
  // while button 0 can start as long as button 1 has not counted.
  const bool inOrder = buttonNo > 0 ? buttonStatus[buttonNo - 1] : !buttonStatus[1];
  if (inOrder) {
    buttonStatus[buttonNo] = true;
    callback(true);
  } else {
    StartSequence(CoCloseAllFuta(callback));
  }
}

// The callback is taken by value because the sequence outlives the call that passed it.
Sequence QuorShikakeNekoOkimono::CoCloseAllFuta(onTapButtonComplete callback) {
  for (int cat = 0; cat < kCats; ++cat) {
    // An open lid stands at -180 degrees, so the same turn again makes -360, which is closed.
    if (std::exchange(onOpenFuta[cat], false)) TurnBy(*m_FutaObj[cat], kLidTurn, 0.2f);
  }
  co_await Seconds(0.3f);
  // Cleared before the callback, which redraws the marks from this state.
  buttonStatus = {};
  callback(false);
}

Sequence QuorShikakeNekoOkimono::CoSetNekoEyeColorFromKaijo() {
  PlaySound("PlayNekoEyeSound");
  SetNekoEyeColor(true);
  ClearOpenFutaStatus();
  co_await Seconds(3);
}

void QuorShikakeNekoOkimono::SetNekoEyeColor(bool lit) {
  for (int cat = 0; cat < kCats; ++cat)
    m_NekoEyeRenderer[cat]->SetColor(lit ? m_NekoEyeColor[cat] : m_NekoEyeOffColor);
}

void QuorShikakeNekoOkimono::ClearOpenFutaStatus() {
  // Flags and angles are reset together; a lid left turned but marked closed would shut on the
  // next OpenFuta.
  onOpenFuta = {};
  for (const Ref<Object>& lid : m_FutaObj) lid->SetLocalEuler(Vec3(0));
}

void QuorShikakeNekoOkimonoScreen::Describe(Description& d) {
  CloseUp::Describe(d);
  DescribeArrival(d);
  d.Setting(FIELD(m_NekoNo));
  d.Requires(m_NekoNo >= 0 && m_NekoNo < QuorShikakeNekoOkimono::kCats, "m_NekoNo is 0 to 3");
  d.Message(METHOD(OnNekoButton));
  m_Marks.Describe(d, QuorShikakeNekoOkimono::kCats);
}

void QuorShikakeNekoOkimonoScreen::Awake() {
  m_Marks.Find(Self(), QuorShikakeNekoOkimono::kCats);
  SetCheckImage();
}

void QuorShikakeNekoOkimonoScreen::MoveEnd() {
  ShowPadlock();
  // The player left while the last press was under way, and no cat would take another.
  if (HaveAllCounted() && !IsEventSet(Event::kCatsSolved)) KaijoProc();
}

void QuorShikakeNekoOkimonoScreen::OnNekoButton() {
  QuorShikakeNekoOkimono& cats = Mechanism();
  // From here every path must lead to EndPress or KaijoProc: directly, or through a callback.
  if (!BeginPress()) return;
  if (!cats.onOpenFuta.at(m_NekoNo))
    return cats.OpenFuta(m_NekoNo, Callback(&QuorShikakeNekoOkimonoScreen::OpenFutaCallback));
  if (cats.buttonStatus[m_NekoNo]) return EndPress();
  cats.PushButton(m_NekoNo, Callback(&QuorShikakeNekoOkimonoScreen::PushButtonCallback));
}

void QuorShikakeNekoOkimonoScreen::PushButtonCallback(bool counted) {
  if (!counted) PlayWrongAnswerSound();
  SetCheckImage();
  HaveAllCounted() ? KaijoProc() : EndPress();
}

void QuorShikakeNekoOkimonoScreen::SetCheckImage() {
  for (int cat = 0; cat < QuorShikakeNekoOkimono::kCats; ++cat)
    m_Marks.Show(cat, Mechanism().buttonStatus[cat]);
}

// The last flag is enough, since each button counts only after the one before it.
bool QuorShikakeNekoOkimonoScreen::HaveAllCounted() const { return Mechanism().buttonStatus.back(); }

void QuorShikakeNekoOkimonoScreen::KaijoProc() {
  // MoveEnd comes here without a press under way, so one is begun before solving.
  BeginPress();
  Solve();
}

}  // namespace tarnwick
