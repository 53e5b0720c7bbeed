/*
 * Shows and melts the four walls of ice. InitProc derives each wall's visibility from saved
 * events, DispAllIceWall shows them all at once for the opening, and each wall's own message melts
 * it.
 */
#include "room/tower/ice_wall.h"

namespace tarnwick {
namespace {

struct IceWall {
  const char* setting;
  const char* message;
  int thawedEventNo;
  Spot mist;
  int screenNo;
  bool holdsMouse = false;
};

// A row's number is also the wall's index in m_IceWallObj.
constexpr IceWall kWalls[] = {
    {"m_4FIceWallObj",
     "TokasuIceWall4F",
     Event::kFloor4Thawed,
     {{3.29f, 28.31f, -8.43f}, {90, -20.61f, 0}},
     150},
    {"m_3FIceWallObj",
     "TokasuIceWall3F",
     Event::kFloor3Thawed,
     {{4.56f, 20.39f, -7.96f}, {90, -32.98f, 0}},
     300},
    {"m_2FIceWallObj",
     "TokasuIceWall2F",
     Event::kFloor2Thawed,
     {{3.29f, 13.22f, -8.11f}, {90, -20.61f, 0}},
     500},
    {"m_1FIceWallObj",
     "TokasuIceWall1F",
     Event::kFloor1Thawed,
     {{2.67f, 2.94f, -6.35f}, {90, -33.89f, 0}},
     716,
     true},
};

}  // namespace

void QuorShikakeIceWall::Describe(Description& d) {
  QuorShikake::Describe(d);
  d.Setting(FIELD(m_EffTokeruIceWallPrefab));
  d.Message(METHOD(DispAllIceWall));
  for (int i = 0; i < std::ssize(kWalls); ++i) {
    d.Setting(kWalls[i].setting, m_IceWallObj[i]);
    DescribeAction(
        d, kWalls[i].message, [this, i] { return CoTokasuIceWall(i); }, kWalls[i].screenNo);
  }
}

void QuorShikakeIceWall::InitProc() {
  for (int i = 0; i < std::ssize(kWalls); ++i) {
    // Before the tower is frozen all four are hidden; afterwards each stays until its own floor
    // has thawed.
    m_IceWallObj[i]->SetActive(IsEventSet(Event::kTowerFrozen) && !IsEventSet(kWalls[i].thawedEventNo));
  }
}

void QuorShikakeIceWall::DispAllIceWall() {
  for (const Ref<Object>& wall : m_IceWallObj) wall->SetActive(true);
}

Sequence QuorShikakeIceWall::CoTokasuIceWall(int wall) {
  co_await Seconds(0.5f);
  Spawn(m_EffTokeruIceWallPrefab, kWalls[wall].mist);
  co_await Seconds(2);
  // The wall vanishes 2 seconds after the mist appears, not with it.
  m_IceWallObj[wall]->SetActive(false);
  if (kWalls[wall].holdsMouse) Room().Send("UnDispNezumiIce");
  // The wall that holds the mouse gets one more second before the action ends.
  co_await Seconds(kWalls[wall].holdsMouse ? 2 : 1);
}

}  // namespace tarnwick
