/*
 * Runs the puzzle of six pots on six stands, and the pot that hides a hammer. A tap on a stand
 * goes from ButtonProc to the mechanism, which moves a pot between inventory and stand and saves
 * the change in GameRecord::tsuboPos. That array holds an item number per stand, or 0 for none.
 * InitProc and CheckKaijo both read it, so the look and the answer follow the saved game.
 */
#include "room/floor3/tsubo.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.h"

namespace tarnwick {
namespace {

constexpr int kPots = QuorShikakeSetTsubo::kPots;
constexpr int kEmptyStand = 0;
constexpr std::array kStandX{-1.713256f, -1.020048f, -0.326837f, 0.36637f, 1.059583f, 1.752792f};
/// Pots come in three shapes. Stand k wants any pot of the same shape as pot k.
constexpr std::array kShapeOfPot{0, 1, 1, 2, 1, 2};
constexpr Hinge kDoor{"OpenTsuboDaiHiraki", 413, {-90, 0, 0}};

int GetTsuboIndex(int itemNo) { return itemNo - Item::kFirstPot; }
int GetEventNo(int itemNo) { return Event::kFirstPotPlaced + GetTsuboIndex(itemNo); }

void SaveStand(int stand, int itemNo) {
  GameRecord::tsuboPos.at(stand) = itemNo;
  GameRecord::Store(Const::PlayerPrefsKey::TsuboPos);
}

std::optional<int> CheckSelectItemTsubo() {
  for (int itemNo = Item::kFirstPot; itemNo < Item::kFirstPot + kPots; ++itemNo) {
    if (IsItemSelected(itemNo)) return itemNo;
  }
  return std::nullopt;
}

// Compares shapes, not pots: pots 1, 2 and 4 may trade places among stands 1, 2 and 4, pots 3 and
// 5 likewise, while pot 0 alone fits stand 0. The test for an empty stand comes first because 0
// means no pot and must not reach the shape lookup.
bool CheckKaijo() {
  return std::ranges::equal(GameRecord::tsuboPos, kShapeOfPot, [](int itemNo, int wanted) {
    return itemNo != kEmptyStand && kShapeOfPot.at(GetTsuboIndex(itemNo)) == wanted;
  });
}

}  // namespace

void QuorShikakeSetTsubo::Describe(Description& d) {
  QuorShikake::Describe(d);
  d.Setting(FIELD(m_TsuboObj));
  d.Setting(FIELD(m_TsuboDaiHirakiObj));
  DescribeHinge(d, kDoor, m_TsuboDaiHirakiObj);
}

void QuorShikakeSetTsubo::InitProc() {
  // Hides all pots first, so one that is on no stand stays out of sight.
  for (int pot = 0; pot < kPots; ++pot) Hide(pot);
  for (int stand = 0; stand < kPots; ++stand) {
    if (const int itemNo = GameRecord::tsuboPos[stand]; itemNo != kEmptyStand)
      ShowOnStand(GetTsuboIndex(itemNo), stand);
  }
  kDoor.Set(*m_TsuboDaiHirakiObj, IsEventSet(Event::kPotStandsSolved));
}

void QuorShikakeSetTsubo::ShowOnStand(int pot, int stand) const {
  m_TsuboObj.at(pot)->SetLocalPosition({kStandX[stand], 17.95238f, 11.36035f});
  m_TsuboObj[pot]->SetActive(true);
}

void QuorShikakeSetTsubo::SetTsubo(int tsuboNo, int itemNo) {
  SaveEvent(GetEventNo(itemNo));
  SendToInventory("PutItem", itemNo);
  SaveStand(tsuboNo, itemNo);
  PlaySound("PlaySetItemSound");
  ShowOnStand(GetTsuboIndex(itemNo), tsuboNo);
}

void QuorShikakeSetTsubo::GetTsubo(int tsuboNo) {
  // Read before SaveStand clears the stand: the event, the inventory and the model all need the
  // number. The stand must hold a pot, which ButtonProc checks.
  const int itemNo = GameRecord::tsuboPos.at(tsuboNo);
  GameRecord::SaveEventInfoSetFalseProc(GetEventNo(itemNo));
  SendToInventory("GetAgainItem", itemNo);
  Hide(GetTsuboIndex(itemNo));
  SaveStand(tsuboNo, kEmptyStand);
}

void QuorShikakeSetTsuboScreen::Describe(Description& d) {
  CloseUp::Describe(d);
  DescribeArrival(d);
  DescribeButtons(d, kPots, [this](int stand) { ButtonProc(stand); });
  d.Message(METHOD(OnOKButton));
}

void QuorShikakeSetTsuboScreen::ButtonProc(int stand) {
  // An occupied stand gives its pot back even while another pot is selected, so one tap does not
  // exchange two.
  if (GameRecord::tsuboPos[stand] != kEmptyStand) return Mechanism().GetTsubo(stand);
  if (const std::optional<int> itemNo = CheckSelectItemTsubo()) Mechanism().SetTsubo(stand, *itemNo);
}

void QuorShikakeSetTsuboScreen::OnOKButton() {
  LogDebug("pass = {}", fmt::join(GameRecord::tsuboPos, ", "));
  CheckKaijo() ? Solve() : PlayWrongAnswerSound();
}

void QuorShikakePickUpTsuboScreen::Describe(Description& d) {
  d.Message(METHOD(OnTsuboButton));
  d.Finds(Tag::kRoomController, kPot);
}

void QuorShikakePickUpTsuboScreen::Awake() {
  m_TsuboObj = FindInRoom(kPot);
  m_TsuboPoseBK = m_TsuboObj->LocalPose();
}

void QuorShikakePickUpTsuboScreen::OnTsuboButton() {
  if (IsEventSet(Event::kHammerTaken)) return;
  // The exchange returns the old flag: the first tap finds false and tips the pot, the second
  // finds true and takes the hammer.
  if (!std::exchange(m_OnPickUp, true)) return TipPot();
  Take(Item::kHammer, Event::kHammerTaken);
  ModosuTsubo();
}

void QuorShikakePickUpTsuboScreen::TipPot() {
  PlaySound("PlayMoveTsuboSound");
  MoveTo(*m_TsuboObj, kTippedPosition, 0.2f);
  TurnBy(*m_TsuboObj, kTip, 0.2f);
}

void QuorShikakePickUpTsuboScreen::ModosuTsubo() {
  // A tween still running would move the pot on after its pose is reset.
  KillTweens(*m_TsuboObj);
  m_TsuboObj->SetLocalPose(m_TsuboPoseBK);
}

}  // namespace tarnwick
