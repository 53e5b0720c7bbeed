#pragma once

#include "room/shikake.h"

namespace tarnwick {

/// The first floor's mechanisms: two boxes, the rising crystal, the left/right door, the stele's plate, and
/// the lever that parts the water.
class QuorShikake1F : public QuorShikake {
 public:
  static constexpr char kName[] = "Shikake1F";

  void Describe(Description& d) override;

 private:
  void DescribeParts(Description& d);
  void InitProc() override;
  void InitCrystal();
  void InitWater();
  void OpenShikakeBoxSokoFuta();
  void ModosuShikakeBoxSokoFuta();
  void DetekuruGetItemCrystal();
  void OpenShikakeLRButtonHiraki();
  void PutInPlace(Object& part);
  Sequence CoOrosuLever();
  Sequence CoWaruWater();

  Ref<Object> m_ShikakeBoxFutaObj, m_ShikakeBoxSokoFutaObj, m_TakarabakoFutaObj;
  Ref<Object> m_SetItemPlateObj, m_SetItemLeverObj, m_LeverObj;
  MovingPart m_GetItemCrystalObj, m_ShikakeLRButtonHirakiObj, m_WaterLObj, m_WaterRObj;
};

}  // namespace tarnwick
