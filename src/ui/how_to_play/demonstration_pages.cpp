/*
 * Plays the looping finger scenes of the how-to-play pages. A page supplies a script of steps, and
 * the base resets its pictures, chains the finger's moves into one sequence and plays it again
 * when that ends. Enabling the page starts the scene, and disabling it kills the sequence.
 */
#include "ui/how_to_play/demonstration_pages.h"

#include "engine/time/tweens.h"
#include "ui/layout.h"

namespace tarnwick {
namespace {

constexpr Vec2 kOnRoom{0, -70};
constexpr Vec2 kOnCell{-16, -275};

}  // namespace

void DemonstrationPage::Describe(Description& d) {
  HowToPlayPage::Describe(d);
  d.Setting(FIELD(m_TapImageObj));
}

void DemonstrationPage::OnEnable() {
  HowToPlayPage::OnEnable();
  Play();
}

// Puts every picture back to its state before the scene: what a step will show is hidden, and what
// it will hide is shown. Without this a second run would begin with the door already open.
void DemonstrationPage::AnimationInitProc(const Script& script) {
  Place(m_TapImageObj, script.start.x, script.start.y);
  for (const Step& step : script.steps) {
    if (step.shown) step.shown->SetActive(false);
    if (step.hidden) step.hidden->SetActive(true);
  }
}

void DemonstrationPage::Play() {
  const Script script = GetScript();
  AnimationInitProc(script);
  const TweenGroup group(Self());
  for (const Step& step : script.steps) {
    // The step is captured by value, because the script is gone by the time the move completes.
    group.Append(MoveTo(*m_TapImageObj, Vec3(step.target, 0), step.seconds)
                     .Delay(step.delay)
                     .OnComplete(*this, [step] {
                       if (step.shown) step.shown->SetActive(true);
                       if (step.hidden) step.hidden->SetActive(false);
                     }));
  }
  sequence = group.Ambient().OnComplete(*this, [this] { Play(); });
}

void HowToPlayPage2::Describe(Description& d) {
  DemonstrationPage::Describe(d);
  d.Setting(FIELD(m_SelectImageObj));
  d.Setting(FIELD(m_DoorObj));
  d.Setting(FIELD(m_OpenDoorObj));
}

DemonstrationPage::Script HowToPlayPage2::GetScript() const {
  // The finger reaches the cell at 2.5 seconds and the door at 4, when the open door replaces the
  // shut one. The last step moves to where the finger already is, which holds the scene until 6.
  return {
      kOnRoom,
      {{1, kOnCell, 1.5f, m_SelectImageObj}, {0, kOnRoom, 1.5f, m_OpenDoorObj, m_DoorObj}, {0, kOnRoom, 2}}};
}

void HowToPlayPage3::Describe(Description& d) {
  DemonstrationPage::Describe(d);
  d.Setting(FIELD(m_SelectImageObj));
  d.Setting(FIELD(m_ScaleUpObj));
}

DemonstrationPage::Script HowToPlayPage3::GetScript() const {
  // The second step stays on the cell, so the enlarged picture appears 1.5 seconds after the
  // selection.
  return {kOnRoom, {{1, kOnCell, 1.5f, m_SelectImageObj}, {0, kOnCell, 1.5f, m_ScaleUpObj}, {0, kOnCell, 2}}};
}

void HowToPlayPage4::Describe(Description& d) {
  DemonstrationPage::Describe(d);
  d.Setting(FIELD(m_SelectImage1Obj));
  d.Setting(FIELD(m_SelectImage2Obj));
  d.Setting(FIELD(m_ScaleUpObj));
  d.Setting(FIELD(m_ScaleUpItemImageObj));
  d.Setting(FIELD(m_ScaleUpJoinItemImageObj));
}

DemonstrationPage::Script HowToPlayPage4::GetScript() const {
  constexpr Vec2 kOnItem{0, -90}, kOnFirstCell{-90, -275}, kOnSecondCell{-26, -275};
  // The steps end at 2.5, 3.5, 5.5, 8 and 10 seconds. The joined picture replaces the single one
  // at 8, when the finger is back on the item.
  return {kOnItem,
          {{1, kOnFirstCell, 1.5f, m_SelectImage1Obj},
           {0, kOnFirstCell, 1, m_ScaleUpObj},
           {0.5f, kOnSecondCell, 1.5f, m_SelectImage2Obj},
           {1, kOnItem, 1.5f, m_ScaleUpJoinItemImageObj, m_ScaleUpItemImageObj},
           {0, kOnItem, 2}}};
}

}  // namespace tarnwick
