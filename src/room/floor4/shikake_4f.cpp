/*
 * Sets up and animates the fourth floor's door, scarab, buttons and chest lid. InitProc puts the
 * parts into their starting state, with door and lid following the saved events, while the
 * messages registered in Describe start animations or switch the button models. Rift, Dial and
 * RiftButton find parts by number, so that the lock's screen and the answer pages can pose them.
 */
#include "room/floor4/shikake_4f.h"

#include "units/feedback.h"
#include "units/numbered.h"

namespace tarnwick {
namespace {

constexpr Hinge kChestLid{"OpenTakarabakoFuta", 213, {-110, 0, 0}, {0, -120, 0}};
constexpr int kOpenDoorScreen = 164;

}  // namespace

void QuorShikake4F::Describe(Description& d) {
  QuorShikake::Describe(d);
  d.Setting(FIELD(m_TobiraObj));
  d.Setting(FIELD(m_TobiraScarabObj));
  d.Setting(FIELD(m_ButtonGrpObj));
  d.Setting(FIELD(m_ButtonKoObj));
  d.Setting(FIELD(m_TakarabakoFutaObj));
  d.Message(METHOD(OpenTobira));
  LeadsTo(d, {kOpenDoorScreen});
  DescribeAction(d, "KaitenScarab", &QuorShikake4F::CoKaitenScarab, 163);
  DescribeHinge(d, kChestLid, m_TakarabakoFutaObj);
  d.Message("DispButtonGrp", [this] { ShowButtonGrp(true); });
  d.Message("UnDispButtonGrp", [this] { ShowButtonGrp(false); });
}

Object& QuorShikake4F::Rift(int index) const {
  return *Find(Numbered("quor_4f_tobira/quor_4f_shikake_takasa_rift", index));
}

// A dial hangs below its lift in the scene, so it rises with it.
Object& QuorShikake4F::Dial(int index) const {
  return *Rift(index).Find(Numbered("quor_4f_shikake_takasa_dial", index));
}

Object& QuorShikake4F::RiftButton(int index) const {
  return *Find(Numbered("quor_4f_tobira/quor_4f_shikake_takasa/quor_4f_shikake_takasa_button", index));
}

void QuorShikake4F::InitProc() {
  InitRiftAndDial();
  m_TobiraObj.PutBack();
  m_TobiraObj->SetActive(!IsEventSet(Event::kLiftsSolved));
  // Half a turn here plus the half turn of CoKaitenScarab makes 360 degrees, so the scarab ends
  // upright at angle 0.
  m_TobiraScarabObj->SetLocalEuler({0, 0, 180});
  ShowButtonGrp(true);
  kChestLid.Set(*m_TakarabakoFutaObj, IsEventSet(Event::kPotButtonsSolved));
}

void QuorShikake4F::InitRiftAndDial() {
  for (int i = 0; i < kLifts; ++i) {
    SetCoordinate(Rift(i), Axis::Y, kTakasaPos[0]);
    SetAngle(Dial(i), Axis::Y, 0);
  }
}

void QuorShikake4F::OpenTobira() {
  PlaySound("PlayOpenWallSound");
  ThenHideAndGoToScreen(MoveTo(*m_TobiraObj, Axis::Y, 32.2f, 2), *m_TobiraObj, kOpenDoorScreen);
}

Sequence QuorShikake4F::CoKaitenScarab() {
  co_await Seconds(0.5f);
  PlaySound("PlayOpenWallSlideSound");
  TurnBy(*m_TobiraScarabObj, {0, 0, 180}, 1.2f);
  // The turn takes 1.2 s of this wait, which leaves the scarab at rest for one more second.
  co_await Seconds(2.2f);
}

void QuorShikake4F::ShowButtonGrp(bool shown) {
  m_ButtonGrpObj->SetActive(shown);
  m_ButtonKoObj->SetActive(!shown);
}

}  // namespace tarnwick
