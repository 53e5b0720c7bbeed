/*
 * Poses two towers from a table of plans and plays the scenes that follow their solution. InitProc
 * restores the end state of each scene from the events, using the same table as the animations, so
 * that a reload matches what was played. The dial screen starts a scarab's climb, which lights the
 * sun, saves the tower's event and then calls back. The parting of the towers and the fall of the
 * floor are separate actions, started by message.
 */
#include "room/floor3/tower.h"

#include <random>

#include "engine/scene/world.h"
#include "room/tower/hibachi.h"
#include "units/feedback.h"
#include "units/numbered.h"

namespace tarnwick {
namespace {

// All that differs between the towers, indexed by kLeft and kRight. The groove is a flat path of x
// and y, and grooveDepth supplies the z for all of its points.
struct TowerPlan {
  const char* blocks;
  int eventNo;
  // Each yaw is a multiple of 90, the angles a dial can stop at. The left tower's 90, 0, 180, 270,
  // 90 are stops 1, 0, 2, 3, 1.
  std::array<float, QuorShikakeTower::kBlocks> solvedYaws;
  std::array<Vec2, 10> groove;
  float grooveDepth;
  Vec3 climbCamera;
  Vec3 partedPosition;

  Vec3 GrooveEnd() const { return {groove.back(), grooveDepth}; }
};

constexpr TowerPlan kPlans[] = {
    {"quor_3f_shikake_tower_L/quor_3f_shikake_tower_L_block",
     Event::kLeftTowerSolved,
     {90, 0, 180, 270, 90},
     {{{0, 0.006f},
       {0, 0.703f},
       {-0.27f, 0.703f},
       {-0.27f, 1.949f},
       {0.14f, 1.949f},
       {0.14f, 2.659f},
       {-0.167f, 2.659f},
       {-0.167f, 3.1f},
       {0, 3.1f},
       {0, 3.281f}}},
     0.473f,
     {4.976f, 20.83f, -5.188f},
     {8.88f, 17.12782f, -5.89f}},
    {"quor_3f_shikake_tower_R/quor_3f_shikake_tower_R_block",
     Event::kRightTowerSolved,
     {180, 90, 180, 0, 270},
     {{{0, 0.006f},
       {0, 0.704f},
       {0.231f, 0.704f},
       {0.231f, 1.287f},
       {-0.089f, 1.287f},
       {-0.089f, 1.92f},
       {0.231f, 1.92f},
       {0.231f, 2.607f},
       {0, 2.607f},
       {0, 3.281f}}},
     0.468f,
     {4.28f, 20.83f, -6.393f},
     {6.84f, 17.12782f, -9.42f}},
};

constexpr Color kUnlitSun = Color::Bytes(172, 132, 46);
constexpr Color kLitSun = Color::Bytes(164, 0, 0);
constexpr Color kSunGlow{0.245283f, 0.086774f, 0.086774f};

}  // namespace

bool QuorShikakeTower::IsSolved(int tower) { return IsEventSet(kPlans[tower].eventNo); }

void QuorShikakeTower::Describe(Description& d) {
  QuorShikake::Describe(d);
  d.Setting(FIELD(m_ShikakeTowerObj));
  d.Setting(FIELD(m_ShikakeTowerScarabObj));
  d.Setting(FIELD(m_ShikakeTaiyoRenderer));
  d.Setting(FIELD(m_FloorWareObj));
  DescribeAction(d, "UgokuTower", &QuorShikakeTower::CoUgokuTower, 312);
  DescribeAction(d, "KuzureruYuka", &QuorShikakeTower::CoKuzureruYuka, 313);
}

Object& QuorShikakeTower::Block(int tower, int block) const {
  return *Find(Numbered(kPlans[tower].blocks, block));
}

void QuorShikakeTower::PoseBlocks(int tower, bool solved) const {
  for (int i = 0; i < kBlocks; ++i)
    SetAngle(Block(tower, i), Axis::Y, solved ? kPlans[tower].solvedYaws[i] : 0);
}

// Each tower is restored on its own, since one may be solved while the other is not. Parting is a
// later event that applies to both and also hides the floor pieces.
void QuorShikakeTower::InitProc() {
  const bool parted = IsEventSet(Event::kTowersParted);
  for (int tower = 0; tower < kTowers; ++tower) {
    const MovingPart& body = m_ShikakeTowerObj[tower];
    const MovingPart& scarab = m_ShikakeTowerScarabObj[tower];
    body->SetLocalPosition(parted ? kPlans[tower].partedPosition : body.StartPosition());
    scarab->SetLocalPosition(IsSolved(tower) ? kPlans[tower].GrooveEnd() : scarab.StartPosition());
    PoseBlocks(tower, IsSolved(tower));
    HikaruTaiyo(tower, IsSolved(tower));
  }
  for (const MovingPart& piece : m_FloorWareObj) {
    // The pieces are put back even when they end up hidden, because the collapse leaves them at y
    // 13.5.
    piece.PutBack();
    piece->SetActive(!parted);
  }
}

void QuorShikakeTower::HikaruTaiyo(int tower, bool lit) {
  m_ShikakeTaiyoRenderer[tower]->SetColor(lit ? kLitSun : kUnlitSun);
  // The emission is reset along with the colour, or a sun that goes back to unlit would keep its
  // glow.
  m_ShikakeTaiyoRenderer[tower]->SetEmission(lit ? kSunGlow : kBlack);
}

void QuorShikakeTower::NoboruTowerScarab(int tower, onNoboruScarabComplete callback) {
  StartSequence(CoNoboruTowerScarab(tower, std::move(callback)));
}

// The cinema mode begun here is left on at the end: the callback decides whether to close it or to
// go on to the solved scene.
Sequence QuorShikakeTower::CoNoboruTowerScarab(int tower, onNoboruScarabComplete callback) {
  const TowerPlan& plan = kPlans[tower];
  SendToUI("StartCinemaDispLockImageObiNashi");
  co_await Seconds(0.5f);
  std::vector<Vec3> path;
  path.reserve(plan.groove.size());
  for (const Vec2& point : plan.groove) path.emplace_back(point, plan.grooveDepth);
  // The climb lasts 6 seconds. The camera sets off 2 seconds in and moves for 4, so it and the
  // scarab arrive together just before the sun lights up.
  MoveAlong(*m_ShikakeTowerScarabObj[tower], path, PathKind::Straight, 6).Ease(Ease::Linear);
  co_await Seconds(2);
  Object& camera = *FindWithTag(Tag::kMainCamera);
  // Remembered before the camera moves, so that the view can jump back to the close-up afterwards.
  const Vec3 cameraPosition = camera.LocalPosition();
  MoveTo(camera, plan.climbCamera, 4);
  co_await Seconds(4);
  HikaruTaiyo(tower);
  PlaySound("PlayHikaruSunSound");
  co_await Seconds(1.5f);
  camera.SetLocalPosition(cameraPosition);
  // Saved before the callback, which tests both towers' events to see whether this was the last
  // one.
  SaveEvent(plan.eventNo);
  callback();
}

Sequence QuorShikakeTower::CoUgokuTower() {
  Room().Send("DispFloorGuide2F");
  Gimmick(QuorShikakeHibachi::kName)->Send("DeleteEffHibachiFire");
  PlaySound("PlayUgokuIwaSound");
  for (int tower = 0; tower < kTowers; ++tower)
    MoveTo(*m_ShikakeTowerObj[tower], kPlans[tower].partedPosition, 1.5f);
  // Outlasts the slide of 1.5 seconds, so the action does not end while the towers are still
  // moving.
  co_await Seconds(2);
}

Sequence QuorShikakeTower::CoKuzureruYuka() {
  // The shake runs beside the collapse. The steps below take 0.5 + 5 * 0.5 = 3 seconds, so it is
  // still going when the last piece has been released.
  StartSequence(DoCameraShake(3.5f, 0.03f));
  co_await Seconds(0.5f);
  PlaySound("PlayKuzureruFloorSound");
  for (const MovingPart& piece : m_FloorWareObj) {
    MoveTo(*piece, Axis::Y, 13.5f, 1);
    // Half the time of a fall, so the next piece starts while the one before is in mid-air.
    co_await Seconds(0.5f);
  }
  for (const MovingPart& piece : m_FloorWareObj) piece->SetActive(false);
}

// Each jolt is added to the rest position, not to the last one, so the camera cannot drift. Since
// rest is read once and written back at the end, other camera movement during a shake is lost.
Sequence QuorShikakeTower::DoCameraShake(float duration, float magnitude) {
  Object& camera = *FindWithTag(Tag::kMainCamera);
  const Vec3 rest = camera.LocalPosition();
  std::minstd_rand random;
  std::uniform_real_distribution<float> jolt(-magnitude, magnitude);
  for (const double end = GetWorld().Time() + duration; GetWorld().Time() < end;) {
    camera.SetLocalPosition(rest + Vec3{jolt(random), jolt(random), 0});
    co_await NextFrame();
  }
  camera.SetLocalPosition(rest);
}

}  // namespace tarnwick
