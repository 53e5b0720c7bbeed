#pragma once

#include "engine/time/tween.h"
#include "ui/how_to_play/how_to_play_page.h"

namespace tarnwick {

/// A page on which a finger plays a short scene, over and over.
class DemonstrationPage : public HowToPlayPage {
 public:
  void Describe(Description& d) override;

 protected:
  using HowToPlayPage::HowToPlayPage;

  /// After its delay the finger moves, and then one picture may show and another go.
  struct Step {
    float delay;
    Vec2 target;
    float seconds;
    Ref<Object> shown;
    Ref<Object> hidden;
  };

  /// The last step brings the finger to rest; the page then starts again.
  struct Script {
    Vec2 start;
    std::vector<Step> steps;
  };

 private:
  virtual Script GetScript() const = 0;
  void OnEnable() override;
  void OnDisable() override { sequence.Kill(); }
  void AnimationInitProc(const Script& script);
  void Play();

  Ref<Object> m_TapImageObj;
  Tween sequence;
};

/// Selecting an item, and using it on a door.
class HowToPlayPage2 : public DemonstrationPage {
 public:
  HowToPlayPage2() : DemonstrationPage(2) {}
  void Describe(Description& d) override;

 private:
  Script GetScript() const override;

  Ref<Object> m_SelectImageObj, m_DoorObj, m_OpenDoorObj;
};

/// Tapping a selected item again to enlarge it.
class HowToPlayPage3 : public DemonstrationPage {
 public:
  HowToPlayPage3() : DemonstrationPage(3) {}
  void Describe(Description& d) override;

 private:
  Script GetScript() const override;

  Ref<Object> m_SelectImageObj, m_ScaleUpObj;
};

/// Joining a second item to an enlarged one.
class HowToPlayPage4 : public DemonstrationPage {
 public:
  HowToPlayPage4() : DemonstrationPage(4) {}
  void Describe(Description& d) override;

 private:
  Script GetScript() const override;

  Ref<Object> m_SelectImage1Obj, m_SelectImage2Obj;
  Ref<Object> m_ScaleUpObj, m_ScaleUpItemImageObj, m_ScaleUpJoinItemImageObj;
};

}  // namespace tarnwick
