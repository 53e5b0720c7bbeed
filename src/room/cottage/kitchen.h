#pragma once

#include "room/close_up.h"
#include "room/shikake.h"
#include "units/guide_marks.h"

namespace tarnwick {

/// The kitchen, where milk, eggs and mix become a pancake.
class QuorShikakeKitchen : public QuorShikake {
 public:
  static constexpr char kName[] = "ShikakeKitchen";

  using onZairyoIreruBowlComplete = std::function<void()>;

  /// Sets the pancake's event if all three ingredients are in the bowl.
  static void CompleteFullBowl();

  void Describe(Description& d) override;

  void MilkIreruBowal(onZairyoIreruBowlComplete callback) { Pour(CoMilkIreruBowal(), std::move(callback)); }
  void TamagoIreruBowal(onZairyoIreruBowlComplete callback) {
    Pour(CoTamagoIreruBowal(), std::move(callback));
  }
  void HotCakeMixIreruBowal(onZairyoIreruBowlComplete callback) {
    Pour(CoHotCakeMixIreruBowal(), std::move(callback));
  }

 private:
  void InitProc() override;
  void ShowHotCake(bool shown);
  /// What the ingredients added to the bowl, which the batter takes with it to the pan.
  void ShowBowlContents(bool shown);
  void Pour(Sequence pouring, onZairyoIreruBowlComplete callback);
  Sequence CoMilkIreruBowal();
  Sequence CoTamagoIreruBowal();
  Sequence CoHotCakeMixIreruBowal();
  Sequence CoYakuHotCake();
  Sequence CoHotCakeNoseruSara();

  Ref<Object> m_TamagoKaraObj, m_MilkKaraObj, m_HotCakeMixKaraObj;
  Ref<Object> m_HotCakeYakumaeObj, m_HotCakeYaitaObj, m_SaraObj, m_HotCakeObj, m_HotCakeToppingMaeObj;
  Template m_AnimeTamagoPrefab, m_AnimeHotCakeMixPrefab, m_AnimeMilkPrefab;
  Template m_EffHotCakeMixPrefab, m_EffConroFirePrefab;
};

/// The close-up of the bowl, which takes whichever ingredient is selected.
class QuorShikakeKitchenBowlScreen : public CloseUp<QuorShikakeKitchen> {
 public:
  QuorShikakeKitchenBowlScreen() : CloseUp(Event::kPancakeBaked, 231) {}

  void Describe(Description& d) override;

 private:
  void Awake() override;
  void OnBowlButton();
  void ZairyoIreruBowlCallback();
  void SetCheckImage();

  GuideMarks m_Marks;
};

}  // namespace tarnwick
