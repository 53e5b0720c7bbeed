/*
 * Replaces the current screen with another and decides where the move buttons lead. Each change
 * goes through ScreenButtonProc, which moves the record on, destroys the old screen, clears the
 * button targets and creates the new one. SetMoveButton then supplies the new targets, and
 * DispMoveButton shows the buttons that have one. Side and back taps lead to ScreenButtonProc
 * again unless the move lock is set.
 */
#include "core/screens/panel_wall.h"

#include "core/play/story_events.h"
#include "core/state/layout_bands.h"

namespace tarnwick {
namespace {

constexpr int kFreezeScreen = 221;
constexpr int kFourthFloorScreen = 100;
constexpr int kSecondFloorScreen = 500;

constexpr float kSideButtonXOnWideBands = 310;

bool StartsOnSecondFloor() { return IsEventSet(Event::kFloor2Reached) && !IsEventSet(Event::kRopeClimbed); }

}  // namespace

int FirstScreen() {
  // The second floor is tested first and so wins over the earlier events. With no event set the
  // result is 220, with 1 alone 221, with 1 and 2 it is 100, with 22 added 500, and with 55 as
  // well 100 again.
  if (StartsOnSecondFloor()) return kSecondFloorScreen;
  if (!IsEventSet(Event::kPancakeStolen)) return kIntroScreen;
  return IsEventSet(Event::kTowerFrozen) ? kFourthFloorScreen : kFreezeScreen;
}

Template ScreenTemplate(int screenNo) { return {"Screen/Screen" + std::to_string(screenNo)}; }

void PanelWall::Describe(Description& d) {
  d.Message("OnScreenButton", this, &PanelWall::ScreenButtonProc);
  d.Message(METHOD(ClearScreen));
  d.Message("DispScreen", [this] { SetActiveScreen(true); });
  d.Message("UnDispScreen", [this] { SetActiveScreen(false); });
  d.Message(METHOD(GameStartInitProc));
  d.Message(METHOD(SetMoveButton));
  d.Message(METHOD(DispMoveButton));
  d.Message(METHOD(UnDispMoveButton));
  d.Message("OnLeftButton", [this] { OnSideButton(m_Targets.leftNo); });
  d.Message("OnRightButton", [this] { OnSideButton(m_Targets.rightNo); });
  d.Message(METHOD(OnBackButton));
  // These numbers stand in the code and not in any setting, so the content check has to be told of
  // them here.
  for (int screenNo : {kIntroScreen, kFreezeScreen, kFourthFloorScreen, kSecondFloorScreen})
    MentionScreen(d, screenNo);
}

void PanelWall::Awake() {
  m_PanelWallCanvas = Find("PanelWallCanvas");
  m_MoveButtonCanvas = FindInUI("GameUIObj/GameUIMoveButtonCanvas");
  m_LeftButton = m_MoveButtonCanvas->Find("MoveButtonObj/LeftButton");
  m_RightButton = m_MoveButtonCanvas->Find("MoveButtonObj/RightButton");
  m_BackButton = m_MoveButtonCanvas->Find("MoveButtonObj/BackButton");
}

void PanelWall::ScreenButtonProc(int screenNo) {
  // Going from 100 to 500 leaves 100 as the screen before and 500 as the current one, the pair
  // that SetMoveButton records.
  GameRecord::beforeScreenNo = std::exchange(GameRecord::nowScreenNo, screenNo);
  ClearScreen();
  // Until SetMoveButton is called, taps lead nowhere. The other back settings may stay, as
  // OnBackButton stops at a backNo of 0.
  m_Targets.leftNo = m_Targets.rightNo = m_Targets.backNo = 0;
  SendToUI("DispLockImage", false);
  if (const Ref<Object> screen = Instantiate(ScreenTemplate(screenNo), *m_PanelWallCanvas))
    screen->SetLocalPosition(Vec3(0));
}

void PanelWall::SetActiveScreen(bool active) {
  for (const Ref<Object>& screen : m_PanelWallCanvas->Children()) screen->SetActive(active);
}

void PanelWall::GameStartInitProc() {
  backScreenTable.clear();
  if (IsWideLayout()) {
    m_LeftButton->SetLocalPosition({-kSideButtonXOnWideBands, 0, 0});
    m_RightButton->SetLocalPosition({kSideButtonXOnWideBands, 0, 0});
  }
  Room().Send(StartsOnSecondFloor() ? "DispFloorGuide2F" : "DispFloorGuide4F");
  ScreenButtonProc(FirstScreen());
}

void PanelWall::SetMoveButton(const MoveButtonInfo2& info) {
  m_Targets = info;
  const int cameBy = std::exchange(GameRecord::moveScreenButton, Const::MoveScreenButton::NONE);
  // After a back tap the screen before is the one just left, so recording it could send the player
  // to and fro. An existing entry is kept: a screen first entered from 100 still leads back there
  // when entered again from elsewhere.
  if (info.onBeforeBack && cameBy != Const::MoveScreenButton::BACK)
    backScreenTable.try_emplace(GameRecord::nowScreenNo, GameRecord::beforeScreenNo);
}

void PanelWall::DispMoveButton() {
  m_MoveButtonCanvas->SetActive(true);
  m_LeftButton->SetActive(m_Targets.leftNo != 0);
  m_RightButton->SetActive(m_Targets.rightNo != 0);
  m_BackButton->SetActive(m_Targets.backNo != 0);
}

void PanelWall::UnDispMoveButton() {
  GameRecord::onMoveLock = true;
  for (const Ref<Object>& button : {m_LeftButton, m_RightButton, m_BackButton}) button->SetActive(false);
}

void PanelWall::OnSideButton(int screenNo) {
  if (!GameRecord::onMoveLock && screenNo != 0) ScreenButtonProc(screenNo);
}

void PanelWall::OnBackButton() {
  if (GameRecord::onMoveLock || m_Targets.backNo == 0) return;
  GameRecord::moveScreenButton = Const::MoveScreenButton::BACK;
  m_Targets.backSend.Send(*this);
  m_Targets.backSendShikake.Send(*this);
  // The target is worked out before ScreenButtonProc changes the current screen number and clears
  // backNo, both of which it needs.
  ScreenButtonProc(TakeBackTarget());
}

int PanelWall::TakeBackTarget() {
  if (m_Targets.eventBack.Applies()) return m_Targets.eventBack.screenNo;
  if (!m_Targets.onBeforeBack) return m_Targets.backNo;
  // Taking the entry out lets the next visit record a new origin. Without an entry, backNo serves
  // instead.
  const auto entry = backScreenTable.extract(GameRecord::nowScreenNo);
  return entry ? entry.mapped() : m_Targets.backNo;
}

}  // namespace tarnwick
