/*
 * Runs three coin boxes and two breakable walls from two tables, whose row numbers are also the
 * indexes of m_Boxes and m_Walls. A coin screen checks the coin and the ring, saves the box's
 * event, has the coin shown and jumps to the opening screen; the box's open message then plays the
 * movement. InitProc sets every box and wall directly to the state that the saved events call for,
 * without animation.
 */
#include "room/tower/crystal.h"

namespace tarnwick {
namespace {

struct BoxPlan {
  std::string_view floor;
  // Kept apart from the floor because the spelling differs: the second box has "2F" in its
  // messages but "2f" in its parts.
  std::string_view partPrefix;
  int eventNo;
  int ringStep;
  Vec3 openPosition;
  Vec3 spin;  ///< Whole turns, so the box ends as it began.
  Axis slideAxis;
  float slideOpen;
  int openingScreenNo;
  int openScreenNo;

  // Named("Set", "CrystalBoxCoin") gives "Set4FCrystalBoxCoin" for the first box. Describe and
  // OnCoinButton both build the name here, so sender and receiver agree.
  std::string Named(const char* before, const char* after) const {
    return before + std::string(floor) + after;
  }
  std::string Part(const char* name) const { return std::string(partPrefix) + name; }
};

// The order matters: a row's number also picks the coin item, the ring's entry in GameRecord and
// the coin screen. The loops run to the end of this table, so a new row needs a larger m_Boxes.
constexpr BoxPlan kBoxes[] = {
    {.floor = "4F",
     .partPrefix = "quor_4F_crystal_box_",
     .eventNo = Event::kFloor4CoinSet,
     .ringStep = 6,
     .openPosition = {6.237f, 27.578f, -8.691f},
     .spin = {0, 0, -1800},
     .slideAxis = Axis::Z,
     .slideOpen = -0.423f,
     .openingScreenNo = 171,
     .openScreenNo = 172},
    {.floor = "2F",
     .partPrefix = "quor_2f_crystal_box_",
     .eventNo = Event::kFloor2CoinSet,
     .ringStep = 6,
     .openPosition = {-0.001594f, 10.587f, 8.901f},
     .spin = {0, 0, 1800},
     .slideAxis = Axis::Z,
     .slideOpen = 0.423f,
     .openingScreenNo = 616,
     .openScreenNo = 617},
    {.floor = "1F",
     .partPrefix = "quor_1F_crystal_box_",
     .eventNo = Event::kFloor1CoinSet,
     .ringStep = 7,
     .openPosition = {10.237f, 3.229474f, 1.75f},
     .spin = {1800, 0, 0},
     .slideAxis = Axis::X,
     .slideOpen = 0.423f,
     .openingScreenNo = 791,
     .openScreenNo = 792},
};

struct WallPlan {
  const char* floor;
  int eventNo;
  Spot debris;
  int screenNo;
};

constexpr WallPlan kWalls[] = {
    {"3F", Event::kFloor3WallBroken, {{-9.97f, 19.1652f, 2.56f}, {0, 120, 0}}, 472},
    {"2F", Event::kFloor2WallBroken, {{10.63783f, 11.13566f, -1.72363f}, {0, 300, 0}}, 572},
};

}  // namespace

void QuorShikakeCrystal::Wall::Show(bool shown) const {
  hibi->SetActive(shown);
  ana->SetActive(shown);
}

void QuorShikakeCrystal::Describe(Description& d) {
  QuorShikake::Describe(d);
  d.Setting(FIELD(m_EffBreakWallPrefab));
  for (int i = 0; i < std::ssize(kBoxes); ++i) {
    const BoxPlan& plan = kBoxes[i];
    d.Setting(plan.Named("m_", "CrystalBoxObj"), m_Boxes[i].body);
    d.Message(plan.Named("Set", "CrystalBoxCoin"), [this, i] { SetCrystalBoxCoin(i); });
    DescribeAction(
        d, plan.Named("Open", "CrystalBox"), [this, i] { return CoOpenCrystalBox(i); }, plan.openScreenNo);
  }
  for (int i = 0; i < std::ssize(kWalls); ++i) {
    const std::string floor = kWalls[i].floor;
    d.Setting("m_" + floor + "WallHibiObj", m_Walls[i].hibi);
    d.Setting("m_" + floor + "WallAnaObj", m_Walls[i].ana);
    DescribeAction(
        d, "KowasuWall" + floor, [this, i] { return CoKowasuWall(i); }, kWalls[i].screenNo);
  }
}

void QuorShikakeCrystal::Awake() {
  for (int i = 0; i < std::ssize(kBoxes); ++i) {
    Box& box = m_Boxes[i];
    // InitProc uses the coin and the slide, so both must be found before it runs.
    box.coin = box.body->Find(kBoxes[i].Part("coin"));
    box.slide.Hold(*box.body->Find(kBoxes[i].Part("slide")));
  }
}

void QuorShikakeCrystal::InitProc() {
  for (int i = 0; i < std::ssize(kWalls); ++i) m_Walls[i].Show(!IsEventSet(kWalls[i].eventNo));
  for (int i = 0; i < std::ssize(kBoxes); ++i) {
    const BoxPlan& plan = kBoxes[i];
    const Box& box = m_Boxes[i];
    const bool open = IsEventSet(plan.eventNo);
    // Both states are written, so a box that was moved goes back to its start when its event is
    // not set.
    box.body->SetLocalPosition(open ? plan.openPosition : box.body.StartPosition());
    box.slide.PutBack(open, plan.slideAxis, plan.slideOpen);
    box.coin->SetActive(open);
  }
}

void QuorShikakeCrystal::SetCrystalBoxCoin(int box) {
  PlaySound("PlayPutMetalSound");
  m_Boxes[box].coin->SetActive(true);
}

Sequence QuorShikakeCrystal::CoOpenCrystalBox(int box) {
  const BoxPlan& plan = kBoxes[box];
  MoveTo(*m_Boxes[box].body, plan.openPosition, 1.5f);
  // 1800 degrees is five whole turns, which is why InitProc restores the position but no rotation.
  TurnBy(*m_Boxes[box].body, plan.spin, 1.5f);
  co_await Seconds(2);
  PlaySound("PlayOpenSlideSound");
  MoveTo(*m_Boxes[box].slide, plan.slideAxis, plan.slideOpen, 0.5f);
  co_await Seconds(1);
}

Sequence QuorShikakeCrystal::CoKowasuWall(int wall) {
  PlaySound("PlayBreakWallSound");
  Spawn(m_EffBreakWallPrefab, kWalls[wall].debris);
  m_Walls[wall].Show(false);
  co_await Seconds(1);
}

void QuorShikakeCoinScreen::Describe(Description& d) {
  d.Message(METHOD(OnCoinButton));
  LeadsTo(d, {kBoxes[m_Box].openingScreenNo});
}

void QuorShikakeCoinScreen::OnCoinButton() {
  const BoxPlan& plan = kBoxes[m_Box];
  const int coin = Item::kFirstRingCoin + m_Box;
  // The event is saved on the first successful tap, so further taps during the one-second delay
  // before the jump stop here.
  if (IsEventSet(plan.eventNo) || !IsItemSelected(coin)) return;
  // Box 0 needs the ring at 6 and box 2 needs it at 7. A wrong ring returns before the coin is
  // deleted, so the player keeps it.
  if (GameRecord::shikakeCoinKaiten[m_Box] != plan.ringStep) return;
  SendToInventory("DeleteItem", coin);
  SaveEvent(plan.eventNo);
  SendToUI("StartCinema");
  Gimmick(QuorShikakeCrystal::kName)->Send(plan.Named("Set", "CrystalBoxCoin"));
  GoToScreenAfter(1, plan.openingScreenNo);
}

}  // namespace tarnwick
