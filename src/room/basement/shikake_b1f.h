#pragma once

#include <array>

#include "room/shikake.h"

namespace tarnwick {

/// The basement: lit by nine wall fires while the torch is in its holder, and otherwise only by the six small
/// fires of the dials' clue. Also its slide box and its wall glass.
class QuorShikakeB1F : public QuorShikake {
 public:
  static constexpr char kName[] = "ShikakeB1F";

  void Describe(Description& d) override;

 private:
  void DescribeLight(Description& d);
  void InitProc() override;

  void DispEffTaimatsuFire(int slot);
  void DispEffWallFire();
  void DeleteEffTaimatsuFire();
  void DispEffDialHintFire();
  void DeleteEffDialHintFire();
  /// The mark and its six fires.
  void ShowDialHint(bool shown);
  /// The torch, or else the clue that shows without it.
  void ShowTorch(bool inHolder);

  void DispSetItemTaimatsu();
  void UnDispSetItemTaimatsu();
  void SetAkaruiRoomForHint();
  void SetKuraiRoomForHint();
  void MoveB1Fto1F();
  void OpenWallGlass();

  Sequence CoFireToro();
  Sequence CoFireHibachi1();
  Sequence CoFireHibachi2();
  Sequence CoCatchFire(int slot, float thenWait);
  Sequence CoOpenHatch();

  Ref<Object> m_HatchObj, m_SetItemTaimatsuObj, m_DialHintMarkObj;
  MovingPart m_SlideObj, m_WallGlassObj;
  Template m_EffTaimatsuFirePrefab, m_EffDialHintFirePrefab;
  std::array<Ref<Object>, 9> m_EffTaimatsuFireObj;
  std::array<Ref<Object>, 6> m_EffDialHintFireObj;
};

}  // namespace tarnwick
