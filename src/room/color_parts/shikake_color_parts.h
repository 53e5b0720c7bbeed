#pragma once

#include <array>

#include "room/shikake.h"

namespace tarnwick {

/// A board of four by four cells to be filled with six coloured pieces, and around it two doors, a coin slot,
/// a fence and a lift. Its numbers are other things' too, so the tower does not hold one.
class VornShikakeColorParts : public QuorShikake {
 public:
  static constexpr char kName[] = "ShikakeColorParts";
  static constexpr int kScreenNo = 612;
  static constexpr int kCoinEvent = 84, kSolvedEvent = 85, kDoorsEvent = 100;
  static constexpr int kPartCount = 6;
  static constexpr int kSide = 4;
  static constexpr float kBoardZ = -9.843542f;
  static constexpr int PARTS_NASHI = 99;  ///< An empty cell.

  void Describe(Description& d) override;

  void CheckKaijo();
  void LogBoard() const;

  /// Each cell's colour, by rows from the top and the largest x.
  std::array<int, kSide * kSide> setStatus{};
  std::array<bool, kPartCount> onSet{};       ///< Whether each piece lies on the board.
  std::array<int, kPartCount> taikiStatus{};  ///< The slot in which each piece waits.
  /// The first three slots are on the right door.
  static constexpr std::array<Vec3, kPartCount> taikiPos{{{0.235f, 0.269f, -0.132f},
                                                          {0.235f, -0.17f, -0.132f},
                                                          {0.235f, -0.616f, -0.132f},
                                                          {-0.231f, 0.269f, -0.132f},
                                                          {-0.231f, -0.17f, -0.132f},
                                                          {-0.231f, -0.616f, -0.132f}}};

 private:
  void InitProc() override;
  void SetInitParts();
  void SetSolvedParts();

  void OpenShikakeColorPartsHiraki();
  void OpenSaku();
  void DispSetItemCoin();
  Sequence CoMoveUpRift();

  Ref<Object> m_HirakiLObj, m_HirakiRObj;
  Ref<Object> m_SetItemCoinObj;
  MovingPart m_SakuObj, m_RiftObj;
  Ref<Object> m_Rift4FObj;
  std::array<Ref<Object>, kPartCount> m_PartsObj;
};

}  // namespace tarnwick
