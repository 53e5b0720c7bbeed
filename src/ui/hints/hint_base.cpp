/*
 * Runs a set of hint or answer pages inside the board that created it. Starting hides the pages,
 * tells the room to prepare and shows the opening page; a turn hides the current page, steps the
 * page number and shows the next one by the same path. Showing a page places the camera, poses the
 * room, updates the buttons and then tells the page to send its own messages. Closing goes through
 * the parent board, which calls back to have the room restored.
 */
#include "ui/hints/hint_base.h"

#include "core/screens/set_camera_pos.h"
#include "engine/time/tweens.h"
#include "ui/layout.h"

namespace tarnwick {
namespace {

constexpr Punch kPagePunch{.seconds = 0.1f};
constexpr float kButtonY = -378;

std::string PageName(size_t index) { return "Page" + std::to_string(index + 1); }

}  // namespace

PageSet::PageSet() { m_StartMessage.receiver = m_EndMessage.receiver = Tag::kRoomController; }

void PageSet::Describe(Description& d) {
  DescribePages(d);
  DescribeRoomChanges(d);
  d.Message("OnRightButton", [this] { TurnPage("HintRightButton/RightImageObj", +1); });
  d.Message("OnLeftButton", [this] { TurnPage("HintLeftButton/LeftImageObj", -1); });
  d.Message(METHOD(OnCloseButton));
  d.Message(METHOD(SetDispItemBG));
  d.Message(METHOD(SetRestoreGameObject));
}

void PageSet::DescribePages(Description& d) {
  d.Setting(FIELD(m_ScreenNo));
  d.Setting(FIELD(m_SaveEventPageNo));
  m_Event.Describe(d, "m_OnEvent", "m_EventNo");
  d.Requires(!m_ScreenNo.empty(), "a page set needs a page");
  // Equality is allowed because the setting counts from 1: with two pages, 2 names the last page
  // and 3 is refused.
  d.Requires(m_SaveEventPageNo <= std::ssize(m_ScreenNo), "m_SaveEventPageNo is past the last page");
  for (size_t page = 0; page < m_ScreenNo.size(); ++page) {
    d.Sends("", PageName(page), "SetHintPage");
    if (m_ScreenNo[page] != 0) d.Mentions("camera row", m_ScreenNo[page]);
  }
}

void PageSet::DescribeRoomChanges(Description& d) {
  m_OnChangeState.Describe(d, "m_OnChange{}State{}", "RestoreState");
  m_StartMessage.Describe(d, "m_OnStartSendMessage", "m_StartSendTag", "m_StartSendMessage");
  m_EndMessage.Describe(d, "m_OnEndSendMessage", "m_EndSendTag", "m_EndSendMessage");
  m_StartPathMessages[0].Describe(d, "m_OnStartSendMessagePath", "m_StartSendPath", "m_StartSendPathMessage");
  m_EndPathMessages[0].Describe(d, "m_OnEndSendMessagePath", "m_EndSendPath", "m_EndSendPathMessage");
}

void PageSet::Start() {
  PlaceButtons();
  for (size_t page = 0; page < m_ScreenNo.size(); ++page)
    m_PageObj.emplace_back(Find(PageName(page)))->SetActive(false);
  // Set before BackUpGameObjectState runs, so that an override can already rely on it.
  m_LastPageNo = static_cast<int>(m_PageObj.size()) - 1;
  m_StartMessage.Send(*this);
  for (const RoomMessage& message : m_StartPathMessages) message.Send(*this);
  // This runs after the start messages, so whatever it records includes their effect. It must also
  // come before DispPage, since an override may choose a later opening page.
  BackUpGameObjectState();
  DispPage();
  // The board has had its turn in this frame, and would name the wrong floor until the next.
  Self().Parent()->SendOptional("FollowCamera");
}

void PageSet::PlaceButtons() {
  const float x = IsWideLayout() ? 310 : 260;
  Place(Find("HintRightButton"), x, kButtonY);
  Place(Find("HintLeftButton"), -x, kButtonY);
}

void PageSet::DispPage() {
  Object& page = *m_PageObj.at(m_PageNo);
  page.SetActive(true);
  SetCameraPos();
  SetObjectState();
  DispButtons();
  // m_PageNo counts from 0 and the setting from 1, so a setting of 2 saves the event when m_PageNo
  // is 1. The default of 0 matches no page.
  if (m_SaveEventPageNo == m_PageNo + 1) m_Event.Save();
  page.Send("SetHintPage");
}

void PageSet::SetCameraPos() { PlaceCameraAtRow(GetWorld(), m_ScreenNo.at(m_PageNo)); }

void PageSet::DispButtons() {
  Find("HintRightButton")->SetActive(m_PageNo < m_LastPageNo);
  Find("HintLeftButton")->SetActive(m_PageNo > m_StartPageNo);
}

void PageSet::TurnPage(std::string_view picture, int step) {
  Press(*Find(picture), kPagePunch, [this, step] {
    // The board may have closed earlier in this frame, and the room has been put back.
    if (Self().IsDestroyed()) return;
    // The old page is hidden while m_PageNo still names it; stepping first would leave it on
    // screen under the new one.
    m_PageObj.at(m_PageNo)->SetActive(false);
    m_PageNo += step;
    DispPage();
  });
}

void PageSet::OnCloseButton() {
  PlaySound(kPagePunch.sound);
  PunchScale(*Find("HintCloseButton/CloseImage"), Vec3(kPagePunch.size), kPagePunch.seconds)
      .OnComplete(*this, [this] { Self().Parent()->Send("CloseProc"); });
}

// The board sends this while it closes. Flagged mechanisms and the end messages go first, and the
// subclass's own restoring has the last word.
void PageSet::SetRestoreGameObject() {
  for (const Mechanism& mechanism : kMechanisms) {
    if (m_OnChangeState.Has(mechanism)) SendToAll(mechanism.Tag(), mechanism.Message("RestoreState"));
  }
  m_EndMessage.Send(*this);
  for (const RoomMessage& message : m_EndPathMessages) message.Send(*this);
  RestoreGameObject();
}

void HintBase::Describe(Description& d) {
  PageSet::Describe(d);
  d.Setting(FIELD(m_OnAnswer));
  d.Setting(FIELD(m_OnDoNotChangeCamera));
  d.Message(METHOD(OnAnserButton));
}

void HintBase::SetCameraPos() {
  if (!m_OnDoNotChangeCamera) PageSet::SetCameraPos();
}

void HintBase::PlaceButtons() {
  PageSet::PlaceButtons();
  Place(Find("HintAnswerButton"), IsWideLayout() ? 310 : 250, kButtonY);
}

void HintBase::DispButtons() {
  PageSet::DispButtons();
  // The right button shows before the last page and this one on it, so the two are never up
  // together, though they stand at nearly the same place.
  Find("HintAnswerButton")->SetActive(m_OnAnswer && m_PageNo == m_LastPageNo);
}

void HintBase::OnAnserButton() {
  Press(*Find("HintAnswerButton/AnswerImageObj"), kPagePunch, [this] { SendToUI("DispAnswerBoard"); });
}

// The base already sends both entries of each path array, but describes the first alone. An answer
// makes the second one configurable too.
void AnswerBase::Describe(Description& d) {
  PageSet::Describe(d);
  m_StartPathMessages[1].Describe(d, "m_OnStartSendMessagePath2", "m_StartSendPath2",
                                  "m_StartSendPathMessage2");
  m_EndPathMessages[1].Describe(d, "m_OnEndSendMessagePath2", "m_EndSendPath2", "m_EndSendPathMessage2");
}

}  // namespace tarnwick
