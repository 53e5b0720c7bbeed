/*
 * Plays a colour puzzle with simulated taps and drags, in a small room described in Lua. The
 * fixture builds the scene, sends the board its two opening messages and keeps a handle on each
 * piece. Turn and Drop then go through the camera and the hit test and let the scene settle, so
 * the tests read the cells at rest. Messages meant for the rest of the game reach Bystander, which
 * writes screen numbers and item counts into GameRecord, where the tests look for them.
 */
#include <gmock/gmock.h>

#include "core/components.h"
#include "engine/scene/camera.h"
#include "room/color_parts/shikake_color_parts.h"
#include "room/components.h"
#include "support/gestures.h"
#include "support/test_scene.h"

namespace tarnwick {
namespace {

using Board = VornShikakeColorParts;

// The four m_PartsNaiyo lists are a piece's colours after none, one, two and three quarter turns.
// If four cells are read row by row, turned is a clockwise turn: { 2, 2, 1, 0 } becomes { 1, 2, 0,
// 2 }. A pair is not reordered by turned, so { 1, 2 } stays the same for one turn and is { 2, 1 }
// for two and three.
constexpr std::string_view kScene = R"lua(
  local function turned(c) return #c == 4 and { c[3], c[1], c[4], c[2] } or c end
  local function piece(number, colors)
    local back = #colors == 4 and turned(turned(colors)) or { colors[2], colors[1] }
    return {
      name = "P" .. number, material = { color = "#FFFFFF" },
      shape = { kind = "box", size = { 0.38, #colors * 0.095, 0.04 } },
      C[#colors == 4 and "VornColorParts3" or "VornColorParts2"] {
        m_PartNo = number, m_ShikakeColorPartsObj = "..", m_HirakiLObj = "../L", m_HirakiRObj = "../R",
        m_PartsNaiyo1 = colors, m_PartsNaiyo2 = turned(colors), m_PartsNaiyo3 = back, m_PartsNaiyo4 = turned(back),
      },
      C.DragTarget { onTap = "OnClick", onBeginDrag = "OnBeginDrag", onDrag = "OnDrag", onEndDrag = "OnEndDrag" },
    }
  end
  local gimmick = {
    name = "ShikakeColorParts",
    C.VornShikakeColorParts {
      m_HirakiLObj = "L", m_HirakiRObj = "R", m_SetItemCoinObj = "Coin", m_SakuObj = "Saku", m_RiftObj = "Rift",
      m_Rift4FObj = "Rift4F", m_PartsObj = { "P0", "P1", "P2", "P3", "P4", "P5" },
    },
    { name = "L", pos = { -3.6, 19.1, -9.71 } }, { name = "R", pos = { -5.4, 19.1, -9.71 } },
    { name = "Coin" }, { name = "Saku" }, { name = "Rift" }, { name = "Rift4F" },
    piece(0, { 1, 2 }), piece(1, { 2, 1 }), piece(2, { 2, 2, 1, 0 }), piece(3, { 2, 2, 0, 1 }),
    piece(4, { 0, 1, 2, 2 }), piece(5, { 2, 0, 1, 1 }),
  }
  local function listener(tag) return { tag = tag, C.Bystander {} } end
  return { Scene = {
    { name = "Camera", tag = "MainCamera", pos = { -4.5, 19, -5 }, rot = { 0, 180, 0 }, C.Camera {}, C.ScreenTransition {} },
    { name = "Room", tag = "RoomController", { name = "ShikakeObj", gimmick } },
    { name = "Screen", C.VornShikakeColorPartsScreen {} },
    { tag = "GameController", C.GameplayController {}, C.AudioSource {}, { name = "KurayamiCameraGrp" } },
    require("scene.sound").mixer, listener "UIController", listener "PanelWall", listener "ItemController",
  } })lua";

}  // namespace

/// Stands in for the interface, the screens and the inventory.
class Bystander : public Component {
 public:
  void Describe(Description& d) override {
    for (const char* name : {"DispLockImage", "UnlockLockImage", "UnDispMoveButton"}) d.Message(name, [] {});
    d.Message(METHOD(OnScreenButton));
    d.Message(METHOD(GetAgainItem));
  }

 private:
  void OnScreenButton(int screenNo) { GameRecord::nowScreenNo = screenNo; }
  // Counts instead of setting a flag, so that an item handed over twice reads 2. A number outside
  // the table throws.
  void GetAgainItem(int itemNo) { ++GameRecord::itemInfo.at(itemNo); }
};

namespace {

class ColorPartsTest : public testing::Test {
 protected:
  ColorPartsTest() {
    AddCoreComponents(scene.classes);
    AddRoomComponents(scene.classes);
    scene.classes.Add<Bystander>();
    // The classes and the record have to be ready before Load, which runs the creation hooks.
    GameRecord::Open(scene.services.saveStore);
    scene.Load();
    // Looked up once, before InitProc, because the pieces change parents later: after a restore P0
    // hangs below R. The Ref still leads to it there.
    for (int part = 0; part < Board::kPartCount; ++part)
      pieces.push_back(Gimmick().Find("P" + std::to_string(part)));
    Tell("InitProc");
    Tell("OpenShikakeColorPartsHiraki");
  }

  Object& Gimmick() { return scene["Room/ShikakeObj/ShikakeColorParts"]; }
  const auto& Cells() { return Gimmick().Get<Board>()->setStatus; }

  void Tell(std::string_view message) {
    Gimmick().Send(message);
    scene.Settle();
  }

  void Turn(int part, int quarters) {
    for (; quarters > 0; --quarters) {
      Tap(*pieces[part]);
      scene.Settle();
    }
  }

  void Drop(int part, float x, float y) {
    // Gestures take pixels, so the world point on the board is projected through the main camera
    // first.
    DragTo(*pieces[part], Vec2(Camera::Main(scene.world)->WorldToScreen({x, y, Board::kBoardZ + 0.26f})));
    scene.Settle();
  }

  TestScene scene{kScene};
  std::vector<Ref<Object>> pieces;
};

TEST_F(ColorPartsTest, IsSolvedByTheRightColoursOnly) {
  Turn(0, 3);
  Turn(3, 2);
  Turn(5, 3);
  Drop(2, -4.3f, 18.95f);
  Drop(3, -4.7f, 18.95f);
  Drop(4, -4.3f, 18.7f);
  Drop(5, -4.7f, 18.7f);
  Drop(1, -4.3f, 19.2f);
  Drop(0, -4.7f, 19.2f);
  EXPECT_THAT(Cells(), testing::Each(testing::Ne(Board::PARTS_NASHI)));
  // Pieces 0 and 1 lie in each other's place here: every cell is filled, yet the colours are
  // wrong.
  EXPECT_FALSE(IsEventSet(Board::kSolvedEvent));

  // Piece 1 leaves the board first, since piece 0 would not fit on cells that are still taken.
  Drop(1, -4.5f, 20);
  Drop(0, -4.3f, 19.2f);
  Drop(1, -4.7f, 19.2f);
  EXPECT_TRUE(IsEventSet(Board::kSolvedEvent));
  EXPECT_EQ(GameRecord::nowScreenNo, 615);

  const Vec3 laid = pieces[4]->Position();
  // On a solved board this message leaves the pieces where they lie. On an unsolved one, as in the
  // next test, it empties the cells.
  Tell("InitProc");
  EXPECT_EQ(pieces[4]->Position(), laid);
  EXPECT_FALSE(Gimmick().Find("Saku")->IsActive());
}

TEST_F(ColorPartsTest, APieceThatDoesNotFitFliesBackAndARestoreClearsTheBoard) {
  Drop(0, -4.8f, 18.7f);
  // With four cells to a row and counting from 0, cell 11 is row 2, column 3, and cell 15 is the
  // one below it.
  EXPECT_EQ(Cells()[11], 1) << "upright, in the last column";
  EXPECT_EQ(Cells()[15], 2);

  const auto before = Cells();
  Drop(1, -4.6f, 18.7f);
  EXPECT_EQ(Cells(), before);
  EXPECT_LT(glm::distance(pieces[1]->LocalPosition(), Board::taikiPos[3]), 1e-4f);

  Tell("InitProc");
  EXPECT_THAT(Cells(), testing::Each(Board::PARTS_NASHI));
  EXPECT_EQ(pieces[0]->Parent()->Name(), "R");
}

// A piece taken by its end, more than half a cell from its middle, lands where the finger lets go of that
// end.
TEST_F(ColorPartsTest, APieceKeepsTheGripThatTheFingerTookOnIt) {
  const Camera& camera = *Camera::Main(scene.world);
  const auto pixel = [&](float x, float y) {
    return Vec2(camera.WorldToScreen({x, y, Board::kBoardZ + 0.26f}));
  };
  // The two heights are 0.25 apart, so the grip is 0.15 above the middle. That is more than half a
  // cell (0.095) but still on the piece, which reaches 0.19 from its middle. Added to both ends of
  // the drag, it must cancel out and give the same cells as a drop by the middle.
  const Vec2 grip(0, 0.6f * (pixel(-4.8f, 18.95f) - pixel(-4.8f, 18.7f)).y);
  Drag(scene.world, Vec2(camera.WorldToScreen(pieces[0]->Position())) + grip, pixel(-4.8f, 18.7f) + grip);
  scene.Settle();
  EXPECT_EQ(Cells()[11], 1);
  EXPECT_EQ(Cells()[15], 2);
}

TEST_F(ColorPartsTest, TheCoinComesBackOnceAndTheLiftLeadsUpstairs) {
  SaveEvent(Board::kCoinEvent);
  Tell("DispSetItemCoin");
  // Both presses arrive with no frame between them, and still only one coin may be counted.
  for (int tap = 0; tap < 2; ++tap) scene["Screen"].Send("OnCoinButton");
  EXPECT_EQ(ItemState(7), 1);
  EXPECT_FALSE(Gimmick().Find("Coin")->IsActive());

  Tell("MoveUpRift");
  EXPECT_EQ(GameRecord::nowScreenNo, 800);
  EXPECT_EQ(Gimmick().Find("Rift")->LocalPosition(), Vec3(0));
  EXPECT_TRUE(Gimmick().Find("Rift4F")->IsActive());
}

}  // namespace
}  // namespace tarnwick
