#pragma once

#include <array>

#include "room/shikake.h"

namespace tarnwick {

/// Where crystals hide: three boxes that a ring coin opens, and two cracked walls.
class QuorShikakeCrystal : public QuorShikake {
 public:
  static constexpr char kName[] = "ShikakeCrystal";

  void Describe(Description& d) override;

 private:
  struct Box {
    MovingPart body;
    MovingPart slide;
    Ref<Object> coin;
  };

  struct Wall {
    Ref<Object> hibi;
    Ref<Object> ana;

    void Show(bool shown) const;
  };

  void Awake() override;
  void InitProc() override;
  void SetCrystalBoxCoin(int box);
  Sequence CoOpenCrystalBox(int box);
  Sequence CoKowasuWall(int wall);

  std::array<Box, 3> m_Boxes;
  std::array<Wall, 2> m_Walls;
  Template m_EffBreakWallPrefab;
};

/// The slot of a crystal box, which takes its coin only with the ring turned right.
class QuorShikakeCoinScreen : public GameComponent {
 public:
  void Describe(Description& d) override;

 protected:
  explicit QuorShikakeCoinScreen(int box) : m_Box(box) {}

 private:
  void OnCoinButton();

  int m_Box;
};

struct QuorShikakeCoin1Screen : QuorShikakeCoinScreen {
  QuorShikakeCoin1Screen() : QuorShikakeCoinScreen(0) {}
};

struct QuorShikakeCoin2Screen : QuorShikakeCoinScreen {
  QuorShikakeCoin2Screen() : QuorShikakeCoinScreen(1) {}
};

struct QuorShikakeCoin3Screen : QuorShikakeCoinScreen {
  QuorShikakeCoin3Screen() : QuorShikakeCoinScreen(2) {}
};

}  // namespace tarnwick
