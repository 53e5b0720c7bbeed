/*
 * Poses the live tower and cottage for the hint and answer pages. BackUpGameObjectState records
 * the parts that a page set will change, and Borrow does so before it hands out the mechanism, so
 * a pose chained to it comes after the record. Sets whose look is the same on each page pose right
 * there. The others work out the whole pose from m_PageNo in SetObjectState, so that paging back
 * undoes a step as well.
 */
#include "room/pages/tower_pages.h"

#include <algorithm>

#include "room/cottage/maho_beya_coin.h"
#include "room/floor2/saikoro.h"
#include "room/floor3/iro_plate.h"
#include "room/floor3/tsubo.h"
#include "room/floor4/shikake_4f.h"
#include "room/tower/hibachi.h"
#include "room/tower/neko_okimono.h"
#include "units/feedback.h"
#include "units/numbered.h"

namespace tarnwick {
namespace {

constexpr char kColourButtons[] = "ShikakeObj/Shikake1F/quor_1f_shikake_color";
constexpr char kFalseBottom[] = "ShikakeObj/Shikake1F/quor_1f_shikake_box/quor_1f_shikake_box_soko_futa";
/// The page on which a hint shows what the first tap does.
constexpr int kPageAfterTap = 3;

void SetLid(const QuorShikakeNekoOkimono& cats, int cat, bool open) {
  SetAngle(cats.Futa(cat), Axis::Z, open ? 180 : 0);
}

}  // namespace

void QuorAnswer6::BackUpGameObjectState() { Borrow<QuorShikake4F>(); }

// Every other page turns one more dial; the last raises the lifts.
void QuorAnswer6::SetObjectState() {
  constexpr int kLiftsPage = 11;
  constexpr float kStopDegrees = 60;
  const QuorShikake4F& door = Mechanism<QuorShikake4F>();
  for (int i = 0; i < QuorShikake4F::kLifts; ++i) {
    // Dial i shows its answer from page 2 * i + 1, so the five turn on pages 1, 3, 5, 7 and 9.
    // Dial 4 goes to stop 4, which is 4 * 60 = 240 degrees.
    SetAngle(door.Dial(i), Axis::Y, m_PageNo > 2 * i ? kStopDegrees * QuorShikake4F::kAnswerStops[i] : 0);
    const int level = m_PageNo >= kLiftsPage ? QuorShikake4F::kAnswerLevels[i] : 0;
    SetCoordinate(door.Rift(i), Axis::Y, QuorShikake4F::kTakasaPos[level]);
  }
}

void QuorAnswer11::BackUpGameObjectState() {
  Borrow<QuorShikakeIroPlate>().Show(QuorShikakeIroPlate::kAnswer);
}

void QuorAnswer23::BackUpGameObjectState() { Borrow<QuorShikakeSaikoro>().LayOutSolution(); }

void QuorHint37::BackUpGameObjectState() { Borrow<QuorShikakeNekoOkimono>(); }
void QuorHint37::SetObjectState() {
  SetLid(Mechanism<QuorShikakeNekoOkimono>(), 0, m_PageNo >= kPageAfterTap);
}

void QuorAnswer37::BackUpGameObjectState() { Borrow<QuorShikakeNekoOkimono>(); }

void QuorAnswer37::SetObjectState() {
  constexpr int kPagesPerCat = 4;
  for (int cat = 0; cat < QuorShikakeNekoOkimono::kCats; ++cat) {
    // Four pages per cat: the lid of cat 0 is open from page 0, that of cat 1 from page 4.
    SetLid(Mechanism<QuorShikakeNekoOkimono>(), cat, m_PageNo >= cat * kPagesPerCat);
  }
}

void QuorAnswer41::BackUpGameObjectState() { m_Backup.Keep(*FindInRoom(kColourButtons)); }

void QuorAnswer41::SetObjectState() {
  // Button 0 takes the eye colour of cat 2 from page 1, button 1 that of cat 0 from page 3. The
  // cats are only read, so the buttons are all that is kept.
  constexpr std::array kCatOfButton{2, 0, 3, 1};
  const QuorShikakeNekoOkimono& cats = Mechanism<QuorShikakeNekoOkimono>();
  for (int i = 0; i < std::ssize(kCatOfButton); ++i) {
    const Ref<Object> button = FindInRoom(kColourButtons)->Find(Numbered("quor_1f_shikake_color_button", i));
    button->Get<Renderer>()->SetColor(m_PageNo > 2 * i ? cats.m_NekoEyeColor[kCatOfButton[i]]
                                                       : cats.m_NekoEyeOffColor);
  }
}

void QuorHint57::BackUpGameObjectState() { m_Backup.Keep(*FindInRoom(QuorShikakePickUpTsuboScreen::kPot)); }

void QuorHint57::SetObjectState() {
  Object& pot = *FindInRoom(QuorShikakePickUpTsuboScreen::kPot);
  // Rotate adds to the present angle, so each page starts again from the untipped pose; otherwise
  // the tilt would grow with every page shown after the tap.
  pot.SetLocalPosition({10.42996f, 19.5223f, -2.678638f});
  pot.SetLocalEuler({0, -60, 0});
  if (m_PageNo < kPageAfterTap) return;
  pot.SetLocalPosition(QuorShikakePickUpTsuboScreen::kTippedPosition);
  pot.Rotate(QuorShikakePickUpTsuboScreen::kTip);
}

void QuorAnswer85::BackUpGameObjectState() { Borrow<QuorShikakeSetTsubo>(); }

void QuorAnswer85::SetObjectState() {
  // Pots of one shape arrive together: pot 0 on page 2, pots 1, 2 and 4 on page 5, pots 3 and 5 on
  // page 8. Each goes to the stand of its own number, one of several right answers.
  constexpr std::array kFirstPageOfPot{2, 5, 5, 8, 5, 8};
  const QuorShikakeSetTsubo& stands = Mechanism<QuorShikakeSetTsubo>();
  for (int pot = 0; pot < QuorShikakeSetTsubo::kPots; ++pot) {
    m_PageNo >= kFirstPageOfPot[pot] ? stands.ShowOnStand(pot, pot) : stands.Hide(pot);
  }
}

void QuorAnswer93::BackUpGameObjectState() {
  constexpr Color CONST_OFF_COLOR = Color::Bytes(84, 84, 84);
  constexpr Color CONST_ON_COLOR = kWhite;
  constexpr int kHours = 12;
  constexpr std::array kHoursInFlower{1, 2, 4, 6, 9, 12};
  Object& floor = Borrow<QuorShikake4F>().Self();
  floor.Send("UnDispButtonGrp");
  for (int i = 0; i < kHours; ++i) {
    const Ref<Object> button =
        floor.Find(Numbered("quor_4f_shikake_tsubo_button/quor_4f_shikake_tsubo_button", i));
    // Index 0 is hour 1, so buttons 0, 1, 3, 5, 8 and 11 turn white.
    button->Get<Renderer>()->SetColor(std::ranges::count(kHoursInFlower, i + 1) ? CONST_ON_COLOR
                                                                                : CONST_OFF_COLOR);
  }
}

void QuorAnswer104::BackUpGameObjectState() { Borrow<QuorShikakeMahoBeyaCoin>().ShowSolution(); }

void QuorHint117::BackUpGameObjectState() {
  constexpr int kShownBrazier = 4;
  constexpr float kThirdFloorBottom = 17, kThirdFloorTop = 24.5f;
  // The camera's height tells the floor, both limits included. On the third floor no extra fire is
  // made.
  const float height = FindWithTag(Tag::kMainCamera)->LocalPosition().y;
  const bool onThirdFloor = height >= kThirdFloorBottom && height <= kThirdFloorTop;
  if (!onThirdFloor) m_EffHibachiFireObj = Mechanism<QuorShikakeHibachi>().CreateFire(kShownBrazier);
}

void QuorHint124::BackUpGameObjectState() { m_Backup.Keep(*FindInRoom(kFalseBottom)); }
void QuorHint124::SetObjectState() {
  SetAngle(*FindInRoom(kFalseBottom), Axis::X, m_PageNo >= kPageAfterTap ? 90 : 0);
}

}  // namespace tarnwick
