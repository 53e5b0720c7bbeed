/*
 * Sets up the start of a game and controls the music, the darkness overlay and the screen
 * transition. A transition has two halves: one covers the view and leaves it covered, the other
 * uncovers it and switches the effect off. Both animate m_Cutoff, which is passed on to the
 * ScreenTransition at each update.
 */
#include "core/play/gameplay_controller.h"

#include "core/items/item_slots.h"
#include "core/play/story_events.h"
#include "engine/audio/audio_source.h"
#include "engine/time/tweens.h"
#include "engine/view/screen_transition.h"

namespace tarnwick {
namespace {

constexpr float kCoverSeconds = 2.0f;
constexpr float kUncoverSeconds = 1.5f;

}  // namespace

void GameplayController::Describe(Description& d) {
  d.Message(METHOD(GameStart));
  d.Message(METHOD(PlayMusic));
  d.Message(METHOD(StopMusic));
  d.Message(METHOD(StartTransitionTweenNashi));
  d.Message(METHOD(UnDispKurayami));
  d.Message("DispKurayamiSpot1", [this] { SetActiveKurayami(true, false); });
  d.Message("DispKurayamiSpot2", [this] { SetActiveKurayami(false, true); });
  d.Message("MoveGameClear", [] {});
}

void GameplayController::Awake() {
  m_AudioSource = Self().Get<AudioSource>();
  m_KurayamiCameraGrp = Find("KurayamiCameraGrp");
  // Needs the group found just above.
  UnDispKurayami();
  m_Transition = FindWithTag(Tag::kMainCamera)->Get<ScreenTransition>();
  m_Transition->SetTransitioning(false);
}

void GameplayController::GameStart() {
  UnDispKurayami();
  SendToPanelWall("GameStartInitProc");
  ReturnToBar(Const::ItemInfo::SELECT_ITEM);
  ReturnToBar(Const::ItemInfo::ZOOM_ITEM);
  // Stopping first means that a game begun before kTowerFrozen is silent, even if music was still
  // playing.
  StopMusic();
  if (IsEventSet(Event::kTowerFrozen)) PlayMusic();
}

void GameplayController::PlayMusic() { m_AudioSource->Play(); }
void GameplayController::StopMusic() { m_AudioSource->Stop(); }

void GameplayController::StartTransition(onStartTransitionComplete callback) {
  m_Transition->SetTransitioning(true);
  TweenCutoff(0, ScreenTransition::kCovered, kCoverSeconds).OnComplete(*this, std::move(callback));
}

// Ends in the same state as StartTransition, so EndTransition can follow either.
void GameplayController::StartTransitionTweenNashi() {
  m_Transition->SetTransitioning(true);
  m_Transition->SetCutoff(ScreenTransition::kCovered);
}

void GameplayController::EndTransition(onEndTransitionComplete callback) {
  TweenCutoff(ScreenTransition::kCovered, ScreenTransition::kUncovered, kUncoverSeconds)
      .OnComplete(*this, [this, callback = std::move(callback)] {
        // The cutoff and the flag are reset before the callback, so it may start another
        // transition without having that one switched off again.
        m_Transition->SetCutoff(0);
        m_Transition->SetTransitioning(false);
        callback();
      });
}

Tween GameplayController::TweenCutoff(float from, float to, float seconds) {
  // Set first, because the tween starts from this member. Both halves share it, so they must not
  // overlap.
  m_Cutoff = from;
  return ValueTo(*this, m_Cutoff, to, seconds).OnUpdate(*this, [this] { SetCutoff(); });
}

void GameplayController::SetCutoff() { m_Transition->SetCutoff(m_Cutoff); }

void GameplayController::SetActiveKurayami(bool onSpot1, bool onSpot2) {
  m_KurayamiCameraGrp->Find("KurayamiCanvas/KurayamiSpotImage1")->SetActive(onSpot1);
  m_KurayamiCameraGrp->Find("KurayamiCanvas/KurayamiSpotImage2")->SetActive(onSpot2);
  // Shown last, once the right spot is chosen, so the group doesn't come up with the previous one.
  m_KurayamiCameraGrp->SetActive(true);
}

}  // namespace tarnwick
