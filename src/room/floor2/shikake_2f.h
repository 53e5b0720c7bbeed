#pragma once

#include "room/shikake.h"

namespace tarnwick {

/// The second floor's mechanisms: the letter box, the rope, and the blue mouse who takes it up the wall.
class QuorShikake2F : public QuorShikake {
 public:
  static constexpr char kName[] = "Shikake2F";

  void Describe(Description& d) override;

 private:
  void InitProc() override;
  void DispCharaNezumiBlueAt(const Spot& spot);
  void DispCharaNezumiRope();
  Sequence CoNezumiKakeagaruWall();
  Sequence CoRunUpTheWall(Object& mouse);

  Ref<Object> m_ShikakeBoxFutaObj;
  MovingPart m_SetItemRopeObj;
  Template m_CharaNezumiBluePrefab;
  Ref<Object> m_CharaNezumiBlueObj;
};

}  // namespace tarnwick
