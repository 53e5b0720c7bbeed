#pragma once

#include <array>

#include "engine/scene/renderer.h"
#include "room/close_up.h"
#include "room/shikake.h"

namespace tarnwick {

/// The pedestal on the roof. With its three offerings it calls the mice, who come on a broom and end the
/// game.
class QuorShikakeDaiza : public QuorShikake {
 public:
  static constexpr char kName[] = "ShikakeDaiza";

  void Describe(Description& d) override;

  /// The cheese, the game console or the glasses.
  void DispSetItem(int offering);

 private:
  void InitProc() override;
  void DispEffJingi();
  void DeleteEffJingi();
  void CreateMahoHoki();
  void DispEffYobuNezumiKun();
  Sequence CoYobuNezumiKunO();
  Sequence CoKitaNezumiKun();
  Sequence CoArrive();
  Sequence CoFlyNezumiKunForClearScreen();

  std::array<Ref<Object>, 3> m_SetItemObj;
  Ref<Renderer> m_AntenaSakiMeshRenderer;
  Template m_CharaNezumiPinkPrefab, m_CharaNezumiBluePrefab, m_MahoHokiPrefab, m_NezumiCheesePrefab,
      m_NezumiGamePrefab;
  Template m_EffJingiPrefab, m_EffYobuNezumiKunPrefab, m_EffShinyStarPrefab;
  Ref<Object> m_MahoHokiObj, m_CharaNezumiBlueObj;
  std::array<Ref<Object>, 3> m_EffJingiObj;
};

class QuorShikakeDaizaScreen : public CloseUp<QuorShikakeDaiza> {
 public:
  QuorShikakeDaizaScreen() : CloseUp(Event::kMiceCalled, 281) {}

  void Describe(Description& d) override;

 private:
  void Awake() override { ShowPadlock(); }
  void Offer(int offering);
  void CheckKaijo();
};

}  // namespace tarnwick
