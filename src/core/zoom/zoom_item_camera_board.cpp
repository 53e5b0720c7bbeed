/*
 * Shows an item as a flat picture or as a model, and lets the item's number decide what a tap
 * does. Key and coin hold the press while they move, and m_OnButton keeps further taps out
 * meanwhile. The coin's ring step is kept in the record, from which DispItem sets the ring's angle
 * when the coin is shown again.
 */
#include "core/zoom/zoom_item_camera_board.h"

#include <algorithm>

#include "core/items/item_slots.h"
#include "engine/canvas/image.h"
#include "engine/time/tweens.h"

namespace tarnwick {
namespace {

constexpr int kKeyTurnedEvent = 118;
constexpr int kScrollOpenedEvent = 98;

constexpr float kCloseButtonY = -270;
constexpr float kCloseButtonY919 = -320;
constexpr Vec3 kRaisedKeyPosition{0, 0.268f, 0.211f};
constexpr Vec3 kKeyTilt{0, 0, 10.87f};
constexpr Vec3 kKeyFlip{0, 180.31f, 0};
constexpr float kTurnSeconds = 0.1f;

}  // namespace

void ZoomItemCameraBoard::Describe(Description& d) {
  ModelZoomBoard::Describe(d);
  d.Setting(FIELD(m_DispImageItemNo));
}

void ZoomItemCameraBoard::Awake() {
  ModelZoomBoard::Awake();
  m_CloseButtonObj->SetLocalPosition({0, GameRecord::onAspect919 ? kCloseButtonY919 : kCloseButtonY, 0});
}

void ZoomItemCameraBoard::DispItem(const ZoomItemInfo& info) {
  m_ItemNo = info.itemNo;
  const bool flat = std::ranges::count(m_DispImageItemNo, m_ItemNo) > 0;
  Find("ItemImage")->SetActive(flat);
  ShowPicture(*Find("ItemImage")->Get<Image>());
  // A flat item has any model from before deleted, so that it does not show along with the
  // picture.
  flat ? SendToInventory("DeleteZoomItem") : ShowModel();
  Find("BG")->Get<Image>()->SetColor(kWhite.WithAlpha(0));
  m_CloseButtonObj->SetActive(true);
  // A flat item may have no model, hence the test of m_ItemObj.
  if (m_ItemObj && IsRingCoin(m_ItemNo)) CoinRing().SetLocalEuler({0, 0, CoinRingAngle(CoinIndex())});
}

void ZoomItemCameraBoard::OnItemButton() {
  if (m_OnButton) return;
  // Once the key is raised, a tap on it falls through to the other tests and does nothing.
  if (m_ItemNo == kMagicKeyItem && !m_OnZoomItem) return RaiseKey();
  if (m_ItemNo == kScrollItem) return UnrollScroll();
  if (IsRingCoin(m_ItemNo)) TurnCoin();
}

void ZoomItemCameraBoard::RaiseKey() {
  Object& frame = *m_ItemObj->Find("rotateX/rotateY");
  BeginPress();
  m_OnZoomItem = true;
  SaveEvent(kKeyTurnedEvent);
  // The move takes 0.2 seconds: the tilt fills the first 0.1, and the flip, delayed by 0.1, the
  // rest.
  MoveTo(*m_ItemObj, kRaisedKeyPosition, 2 * kTurnSeconds).OnComplete(*this, [this] { EndPress(); });
  TurnBy(*frame.Find("quor_item_maho_key"), kKeyTilt, kTurnSeconds);
  TurnBy(frame, kKeyFlip, kTurnSeconds).Delay(kTurnSeconds);
}

void ZoomItemCameraBoard::UnrollScroll() {
  SaveEvent(kScrollOpenedEvent);
  PlaySound("PlayOpenMakimonoSound");
  ChangeItemInBar(GetWorld(), {kScrollItem, kOpenScrollItem}, Const::ItemInfo::ZOOM_ITEM);
  // Has to come before ShowModel, which asks for the model by this number. It also stops the next
  // tap from unrolling the scroll again.
  m_ItemNo = kOpenScrollItem;
  ShowModel();
}

void ZoomItemCameraBoard::TurnCoin() {
  TurnBy(CoinRing(), {0, 0, kCoinRingStepDegrees}, kTurnSeconds).OnComplete(*this, [this] {
    SaveCoinTurn();
  });
  PlaySound("PlaySwitchSound");
  BeginPress();
}

void ZoomItemCameraBoard::SaveCoinTurn() {
  int& step = GameRecord::shikakeCoinKaiten.at(CoinIndex());
  // The last step, kCoinRingSteps - 1, wraps to 0, which keeps the value in the range that loading
  // accepts.
  step = (step + 1) % kCoinRingSteps;
  GameRecord::Store(Const::PlayerPrefsKey::ShikakeCoinKaiten);
  SendToAllOptional(Tag::kItemCell, "SetKaitenUchigawaCoin");
  EndPress();
}

Object& ZoomItemCameraBoard::CoinRing() const {
  // The objects are numbered from 1, the index from 0: index 0 finds
  // "quor_item_shikake_coin1_naka".
  return *m_ItemObj->Find("quor_item_shikake_coin" + std::to_string(CoinIndex() + 1) + "_naka");
}

}  // namespace tarnwick
