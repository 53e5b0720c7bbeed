#pragma once

#include <array>

#include "room/shikake.h"

namespace tarnwick {

/// The wall of ice that closes each floor until its braziers burn.
class QuorShikakeIceWall : public QuorShikake {
 public:
  static constexpr char kName[] = "ShikakeIceWall";

  void Describe(Description& d) override;

 private:
  void InitProc() override;
  void DispAllIceWall();
  Sequence CoTokasuIceWall(int wall);

  std::array<Ref<Object>, 4> m_IceWallObj;
  Template m_EffTokeruIceWallPrefab;
};

}  // namespace tarnwick
