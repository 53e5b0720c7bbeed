/*
 * Runs the colour board's doors, coin, fence and rift, and holds the state that its pieces share.
 * InitProc rebuilds everything from saved events, with the pieces either in their slots or in the
 * solved picture. Later, each placed piece calls CheckKaijo, which compares the whole board and
 * leads on to the solved screen.
 */
#include "room/color_parts/shikake_color_parts.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.h"
#include "room/color_parts/color_parts.h"

namespace tarnwick {
namespace {

constexpr int kUpperRiftEvent = 103;
constexpr int kSolvedScreenNo = 615, kBehindSakuScreenNo = 616, kLowerScreenNo = 600, kUpperScreenNo = 800;
constexpr float kOpenSeconds = 0.8f;
constexpr float kRiftSeconds = 3;
constexpr Vec3 kHalfTurn{0, 180, 0};

// Reads in rows of four from the top: 1 2 2 1, then 2 2 2 2, 1 1 2 1 and 2 2 1 1.
constexpr std::array kSolvedBoard{1, 2, 2, 1, 2, 2, 2, 2, 1, 1, 2, 1, 2, 2, 1, 1};

// Where a piece waits and how many quarter turns it starts with, then its place in the finished
// picture, where it has no turn. Piece 0 starts in slot 1, on the right door, turned by 90
// degrees.
struct Layout {
  int slot;
  int turnStatus;
  Vec2 solved;
};

/// By piece.
constexpr Layout kLayouts[] = {
    {1, 1, {-4.284293f, 19.24014f}}, {3, 0, {-4.679336f, 19.24014f}}, {2, 0, {-4.284293f, 18.94386f}},
    {4, 2, {-4.679336f, 18.94386f}}, {5, 0, {-4.284293f, 18.74634f}}, {0, 1, {-4.679333f, 18.74634f}},
};

}  // namespace

void VornShikakeColorParts::Describe(Description& d) {
  QuorShikake::Describe(d);
  d.Setting(FIELD(m_HirakiLObj));
  d.Setting(FIELD(m_HirakiRObj));
  d.Setting(FIELD(m_SetItemCoinObj));
  d.Setting(FIELD(m_SakuObj));
  d.Setting(FIELD(m_RiftObj));
  d.Setting(FIELD(m_Rift4FObj));
  d.Setting(FIELD(m_PartsObj));
  d.Message(METHOD(OpenShikakeColorPartsHiraki));
  d.Message(METHOD(OpenSaku));
  d.Message(METHOD(DispSetItemCoin));
  d.Message("UnDispSetItemCoin", [this] { m_SetItemCoinObj->SetActive(false); });
  d.Message("MoveUpRift", [this] { StartSequence(CoMoveUpRift()); });
  d.Message("MoveUpRiftAgain", [this] { TransitionTo(kUpperScreenNo); });
  d.Message("Move4FTo3F", [this] { TransitionTo(kLowerScreenNo); });
  LeadsTo(d, {kScreenNo, kSolvedScreenNo, kBehindSakuScreenNo, kLowerScreenNo, kUpperScreenNo});
}

void VornShikakeColorParts::CheckKaijo() {
  // Colours are compared, not pieces, so any arrangement that gives the same picture counts. The
  // cheaper count of placed pieces comes first.
  if (std::ranges::count(onSet, true) < kPartCount || setStatus != kSolvedBoard) return;
  SaveEvent(kSolvedEvent);
  SendToUI("UnlockLockImage");
  // The buttons go before the one-second wait, so they are not on show while the screen change is
  // pending.
  HideMoveButtons();
  GoToScreenAfter(1, kSolvedScreenNo);
}

void VornShikakeColorParts::LogBoard() const {
  LogDebug("setStatus =");
  for (auto row = setStatus.begin(); row != setStatus.end(); row += kSide)
    LogDebug("{}", fmt::join(row, row + kSide, ", "));
}

void VornShikakeColorParts::InitProc() {
  // The doors are shut at opposite half turns, 180 for the left and -180 for the right.
  // OpenShikakeColorPartsHiraki turns each the other way, which brings both to zero, the open
  // angle set here.
  const Vec3 shut = IsEventSet(kDoorsEvent) ? Vec3(0) : kHalfTurn;
  m_HirakiLObj->SetLocalEuler(shut);
  m_HirakiRObj->SetLocalEuler(-shut);
  m_SetItemCoinObj->SetActive(IsEventSet(kCoinEvent));
  IsEventSet(kSolvedEvent) ? SetSolvedParts() : SetInitParts();
  m_SakuObj->SetActive(!IsEventSet(kSolvedEvent));
  m_SakuObj.PutBack();
  m_RiftObj.PutBack();
  m_Rift4FObj->SetActive(IsEventSet(kUpperRiftEvent));
}

void VornShikakeColorParts::SetInitParts() {
  setStatus.fill(PARTS_NASHI);
  onSet.fill(false);
  for (int part = 0; part < kPartCount; ++part) {
    // The order matters: WaitInSlot looks up the slot stored here, and "InitParts" resets the turn
    // to 0, so it must come before WaitInSlot sets the starting turn.
    taikiStatus[part] = kLayouts[part].slot;
    m_PartsObj[part]->Send("InitParts");
    m_PartsObj[part]->Get<VornColorParts>()->WaitInSlot(kLayouts[part].turnStatus);
  }
}

// Only the look is restored, not setStatus or onSet. Nothing here needs them afterwards, since a
// piece refuses to be dragged once the solved event is set.
void VornShikakeColorParts::SetSolvedParts() {
  for (int part = 0; part < kPartCount; ++part) {
    m_PartsObj[part]->SetParent(Self());
    m_PartsObj[part]->SetLocalPosition({kLayouts[part].solved, kBoardZ});
    m_PartsObj[part]->SetLocalEuler(Vec3(0));
  }
}

void VornShikakeColorParts::OpenShikakeColorPartsHiraki() {
  SaveEvent(kDoorsEvent);
  PlaySound("PlayOpenHirakidoSound");
  TurnBy(*m_HirakiRObj, kHalfTurn, kOpenSeconds);
  // Both doors take equally long, so the left one's end can stand for both when the screen
  // changes.
  ThenGoToScreen(TurnBy(*m_HirakiLObj, -kHalfTurn, kOpenSeconds), kScreenNo);
}

void VornShikakeColorParts::OpenSaku() {
  PlaySound("PlayOpenSlideSound");
  ThenHideAndGoToScreen(MoveTo(*m_SakuObj, {-8.661f, 17.63238f, -5.93f}, kOpenSeconds), *m_SakuObj,
                        kBehindSakuScreenNo);
}

void VornShikakeColorParts::DispSetItemCoin() {
  PlaySound("PlayPutCoinSound");
  // Changes only what is seen; InitProc decides by kCoinEvent, which is not stored here.
  m_SetItemCoinObj->SetActive(true);
}

Sequence VornShikakeColorParts::CoMoveUpRift() {
  co_await Seconds(0.5f);
  PlaySound("PlayRiftSound");
  // Camera and rift start together and take the same three seconds, so one wait covers both. With
  // the half second before them, the transition begins after 3.5 seconds.
  MoveTo(*FindWithTag(Tag::kMainCamera), Axis::Y, 26.58918f, kRiftSeconds);
  MoveTo(*m_RiftObj, Axis::Y, 25.36f, kRiftSeconds);
  co_await Seconds(kRiftSeconds);
  // The callback swaps the moving rift, put back at its start for another ride, for the one on the
  // upper floor. InitProc shows that one by kUpperRiftEvent.
  TransitionTo(kUpperScreenNo, [this] {
    m_RiftObj.PutBack();
    m_Rift4FObj->SetActive(true);
  });
}

}  // namespace tarnwick
