#pragma once

#include <array>

#include "room/shikake.h"
#include "ui/hints/floor_fires.h"

namespace tarnwick {

/// The twelve braziers. Only those of the floor that the player is on have their fires.
class QuorShikakeHibachi : public QuorShikake, public FloorFires {
 public:
  static constexpr char kName[] = "ShikakeHibachi";

  /// Sets the event of every floor whose three braziers burn.
  static void CompleteBurningFloors();

  void Describe(Description& d) override;

  /// A fire in one brazier that the caller looks after.
  Ref<Object> CreateFire(int slot) const;

  Shown FiresShown() const override;
  void ShowFiresOfFloor(int floor) override;
  void ShowFires(Shown fires) override;

 private:
  enum Floor { k4F, k3F, k2F, k1F };

  void InitProc() override;

  void DispEffHibachiFire(int slot);
  void DispFiresOf(Floor floor);
  void DeleteEffHibachiFire();
  void DispOnlyFiresOf(Floor floor);
  void DispFloorGuide(std::string_view floor) const;

  void DispEffHibachiFire4FMoveScreen();
  void DispEffHibachiFire3FMoveScreen();
  void DispEffHibachiFire2FMoveScreen();
  void DispEffHibachiFire1FMoveScreen();
  void UnDispEffHibachiFire1FMoveScreen();
  void DispEffHibachiFireB1FMoveScreen();

  Sequence CoFireHibachi(int slot);

  Template m_EffHibachiFirePrefab;
  Template m_SetItemCrystalPrefab;
  std::array<Ref<Object>, 12> m_EffHibachiFireObj;
};

}  // namespace tarnwick
