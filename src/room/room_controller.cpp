/*
 * Rebuilds the building from the record and handles the floor guide and the mice's footsteps.
 * Describe gathers the messages and settings of the cast, the scenes and the floor moves into this
 * one controller. InitRoom runs in a fixed order: overdue events first, then the gimmicks, and the
 * characters last.
 */
#include "room/room_controller.h"

#include "engine/canvas/image.h"
#include "room/cottage/kitchen.h"
#include "room/tower/hibachi.h"
#include "units/shown_in_room.h"

namespace tarnwick {

void RoomController::Describe(Description& d) {
  d.Setting(FIELD(m_NezumiAshiotoAudioSource));
  d.Message(METHOD(InitRoom));
  d.Message("SetClearObject", [] {});
  d.FindsChild("ShikakeObj");
  DescribeFloorGuide(d);
  DescribeCast(d);
  DescribeOpening(d);
  DescribeLaterScenes(d);
  DescribeFloorMoves(d);
}

void RoomController::InitRoom() {
  // These two set an event only when an animation ends. A game that was closed before then has nothing left
  // with which to set it off again.
  QuorShikakeHibachi::CompleteBurningFloors();
  QuorShikakeKitchen::CompleteFullBowl();

  // The gimmicks read the record here, so events completed by the two calls above must already be
  // in it.
  for (const Ref<Object>& gimmick : Find("ShikakeObj")->Children()) gimmick->SendOptional("InitProc");
  ShowUnitsInRoom(GetWorld());
  SendTo(Tag::kGetItemController, "InitGetItemController");
  InitNezumi();
  InitMahoTsukai();
}

void RoomController::DescribeFloorGuide(Description& d) {
  // The order has to match m_FloorSprite: index 0 is 4F and index 4 is B1F.
  constexpr std::array kFloors{"4F", "3F", "2F", "1F", "B1F"};
  d.Setting(FIELD(m_FloorImageObj));
  d.Setting(FIELD(m_FloorSprite));
  for (int i = 0; i < std::ssize(kFloors); ++i) {
    d.Message(std::string("DispFloorGuide") + kFloors[i], [this, i] { DispFloorGuide(i); });
  }
  d.Message("UnDispFloorGuide", [this] { m_FloorImageObj->SetActive(false); });
}

void RoomController::DispFloorGuide(int floor) {
  m_FloorImageObj->SetActive(true);
  m_FloorImageObj->Get<Image>()->SetPicture(m_FloorSprite[floor]);
}

void RoomController::PlayNezumiAshiotoSound(float factor) {
  if (!IsSoundOn()) return;
  // Set anew at each start, because a fade leaves the volume near zero.
  m_NezumiAshiotoAudioSource->SetVolume(GameRecord::effectVolume * factor);
  m_NezumiAshiotoAudioSource->Play();
}

void RoomController::FadeOutNezumiAshiotoSound() {
  if (IsSoundOn()) StartSequence(CoFadeOutNezumiAshiotoSound());
}

Sequence RoomController::CoFadeOutNezumiAshiotoSound() {
  constexpr float kFadeShare = 0.08f;
  AudioSource& steps = *m_NezumiAshiotoAudioSource;
  const float start = steps.Volume();
  // Each step takes 8 percent of the starting volume, so 13 steps end the sound after about 1.3
  // seconds. A start at or below 0.08 stops at once.
  while (start > kFadeShare && steps.Volume() > 0) {
    steps.SetVolume(steps.Volume() - kFadeShare * start);
    co_await Seconds(0.1f);
  }
  steps.Stop();
}

}  // namespace tarnwick
