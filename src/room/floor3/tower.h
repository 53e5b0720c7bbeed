#pragma once

#include <array>

#include "engine/scene/renderer.h"
#include "room/shikake.h"

namespace tarnwick {

/// Twin towers of turning blocks. A scarab climbs each once its groove joins up; then they part, and the
/// floor between them falls in.
class QuorShikakeTower : public QuorShikake {
 public:
  static constexpr char kName[] = "ShikakeTower";
  static constexpr int kTowers = 2;
  static constexpr int kBlocks = 5;
  static constexpr int kLeft = 0, kRight = 1;

  using onNoboruScarabComplete = std::function<void()>;

  static bool IsSolved(int tower);

  void Describe(Description& d) override;

  Object& Block(int tower, int block) const;
  /// Turns a tower's blocks to its answer, or all to the front.
  void PoseBlocks(int tower, bool solved) const;
  /// The scarab climbs, the sun lights up, and the tower's event is set.
  void NoboruTowerScarab(int tower, onNoboruScarabComplete callback);

 private:
  void InitProc() override;
  void HikaruTaiyo(int tower, bool lit = true);
  Sequence CoNoboruTowerScarab(int tower, onNoboruScarabComplete callback);
  Sequence CoUgokuTower();
  Sequence CoKuzureruYuka();
  Sequence DoCameraShake(float duration, float magnitude);

  std::array<MovingPart, kTowers> m_ShikakeTowerObj;
  std::array<MovingPart, kTowers> m_ShikakeTowerScarabObj;
  std::array<Ref<Renderer>, kTowers> m_ShikakeTaiyoRenderer;
  std::array<MovingPart, 5> m_FloorWareObj;
};

}  // namespace tarnwick
