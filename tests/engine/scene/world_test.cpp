/*
 * Checks the life of objects in a World: the order of their hooks, messages, tags, parenting, the
 * camera and the change of scenes. Witness, a component registered for these tests, writes its
 * hooks and messages into a shared trace, and the tests compare that trace with the exact order
 * they expect. The fixture loads a scene with the active A, the inactive B and a camera, besides
 * two templates to be instantiated later. Because hooks run during Load and Instantiate already,
 * tests that look only at later events clear the trace first.
 */
#include "engine/scene/world.h"

#include <gmock/gmock.h>

#include "engine/scene/camera.h"
#include "support/test_scene.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Global, so that all copies of Witness share one order of events. It outlives a test, so the
// fixture empties it before loading.
std::vector<std::string> trace;

/// Writes every hook and message into the trace.
class Witness : public Component {
 public:
  void Describe(Description& d) override {
    d.Setting(FIELD(m_Friend));
    d.Setting(FIELD(m_Ticks));
    d.Message(METHOD(Greet));
    // The friend is followed without a check on purpose: a test sends this after the friend was
    // destroyed and expects a logged error instead of a crash.
    d.Message("PokeFriend", [this] { m_Friend->SetActive(true); });
  }

  void Note(const std::string& what) const { trace.push_back(Self().Name() + " " + what); }

  Sequence CoNoteFrames() {
    co_await NextFrame();
    Note("sequence");
    co_await EndOfFrame();
    Note("end of frame");
  }

 private:
  void Greet(int number) { Note("greeted " + std::to_string(number)); }
  // The hooks that run each frame are noted on request only, or they would flood the exact traces
  // of the other tests.
  void Tick(const std::string& what) const {
    if (m_Ticks) Note(what);
  }

  // Naming the friend proves that the reference is already resolved when Awake runs, although B
  // stands after A in the scene.
  void Awake() override { Note(m_Friend ? "awake, knows " + m_Friend->Name() : "awake"); }
  void OnEnable() override { Note("enabled"); }
  void Start() override { Note("started"); }
  void OnDisable() override { Note("disabled"); }
  void OnDestroy() override { Note("removed"); }
  void FixedUpdate() override { Tick("fixed"); }
  void Update(float) override { Tick("update"); }
  void Animate(float) override { Tick("animate"); }

  Ref<Object> m_Friend;
  bool m_Ticks = false;
};

class WorldTest : public testing::Test {
 protected:
  WorldTest() {
    // Witness has to be registered before Load, since the scene's text refers to C.Witness.
    scene.classes.Add<Witness>();
    trace.clear();
    scene.Load();
  }

  static std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }
  void SkipOpening() {
    scene.RunFrames();
    trace.clear();
  }

  TestScene scene{R"(return {
    Scene = {
      { name = "A", tag = "Twin", C.Witness{ m_Friend = "../B" }, { name = "Arm", pos = { 0, 0, 2 } } },
      { name = "B", tag = "Twin", active = false, C.Witness{} },
      { name = "Eye", tag = "MainCamera", pos = { 1, 2, 3 }, rot = { 0, 90, 0 }, C.Camera{ fieldOfView = 90 } },
    },
    New = { C.Witness{} },
    Ticker = { C.Witness{ m_Ticks = true } },
  })"};
  World& world = scene.world;
};

TEST_F(WorldTest, BuildsTheWholeCopyThenWakesAllThenEnablesTheActive) {
  // B is inactive, yet it is woken with the rest; being enabled and started waits until it is
  // activated.
  EXPECT_THAT(TakeTrace(), ElementsAre("A awake, knows B", "B awake", "A enabled"));
  scene.RunFrames(2);
  EXPECT_THAT(TakeTrace(), ElementsAre("A started"));
  scene["B"].SetActive(true);
  scene.RunFrames();
  // Switching off and on within one frame still runs both hooks, but Start does not run a second
  // time.
  scene["B"].SetActive(false);
  scene["B"].SetActive(true);
  scene.RunFrames();
  EXPECT_THAT(TakeTrace(), ElementsAre("B enabled", "B started", "B disabled", "B enabled"));
}

TEST_F(WorldTest, RunsAFrameInOrder) {
  const Ref<Witness> ticker = world.Instantiate({"Ticker"}, world.Root())->Get<Witness>();
  SkipOpening();
  // The sequence runs up to its first wait at once and notes nothing before the next frame.
  ticker->StartSequence(ticker->CoNoteFrames());
  world.Instantiate({"New"}, world.Root());
  scene["A"].Destroy();
  // Drops what Instantiate has already noted for the new copy. A's removal is not among it,
  // because Destroy takes effect only within the frame.
  trace.clear();
  // A frame of exactly one fixed step runs FixedUpdate once.
  world.RunFrame(World::kFixedStep);
  EXPECT_THAT(trace, ElementsAre("Ticker fixed", "Ticker update", "Ticker sequence", "Ticker animate",
                                 "A disabled", "A removed", "New started", "Ticker end of frame"));
}

TEST_F(WorldTest, CountsAStallAsOneShortFrame) {
  world.RunFrame(30);
  EXPECT_FLOAT_EQ(world.Time(), World::kLongestFrame);
}

TEST_F(WorldTest, ADestroyedObjectWorksUntilRemovedButLosesItsTag) {
  SkipOpening();
  const Ref<Object> a = scene["A"], arm = scene["A/Arm"];
  a->Destroy();
  // A had the same tag and came first. B is found although it is inactive, and it receives
  // messages too.
  EXPECT_EQ(world.FindWithTag("Twin")->Name(), "B");
  a->Send("Greet", 1);
  scene["B"].Send("Greet", 2);
  EXPECT_THAT(TakeTrace(), ElementsAre("A greeted 1", "B greeted 2"));
  scene.RunFrames();
  EXPECT_FALSE(a);
  EXPECT_FALSE(arm);
}

TEST_F(WorldTest, WhatIsMissingIsLoggedAndNeverCrashes) {
  // Leaves A with a reference to an object that no longer exists, for PokeFriend below.
  scene["B"].Destroy();
  SkipOpening();
  EXPECT_FALSE(scene["A"].SendOptional("Wave"));
  EXPECT_THAT(scene.log.TakeErrors(), IsEmpty());

  scene["A"].Send("Wave");
  // Greet takes an int, so a bool is refused with an error that names the component and its
  // object.
  scene["A"].Send("Greet", true);
  scene["A"].Send("PokeFriend");
  EXPECT_FALSE(scene["A"].Find("Leg"));
  EXPECT_FALSE(world.FindWithTag("Nobody"));
  EXPECT_THAT(scene.log.TakeErrors(),
              ElementsAre(HasSubstr("Wave"), HasSubstr("Witness on Scene/A"),
                          HasSubstr("missing or destroyed"), HasSubstr("Leg"), HasSubstr("Nobody")));
}

TEST_F(WorldTest, ChildrenFollowTheirParentOrKeepTheirPlace) {
  Object& arm = scene["A/Arm"];
  EXPECT_EQ(arm.Position(), Vec3(0, 0, 2));
  scene["A"].SetLocalEuler({0, 90, 0});
  // A's turn swings the arm from 2 ahead to 2 to the right. With Keep::WorldPose it stays at that
  // place under its new parent.
  EXPECT_LT(glm::distance(arm.Position(), {2, 0, 0}), 1e-5f);
  arm.SetParent(scene["Eye"], Keep::WorldPose);
  EXPECT_LT(glm::distance(arm.Position(), {2, 0, 0}), 1e-5f);
  arm.SetParent(scene["B"]);
  EXPECT_FALSE(arm.IsActive());
}

TEST_F(WorldTest, CameraConvertsBetweenWorldAndScreen) {
  const Ref<Camera> camera = Camera::Main(world);
  camera->viewport = {{0.5f, 0}, {1, 0.5f}};
  // Looking east, south lies to the right.
  const Vec3 onScreen = camera->WorldToScreen({5, 4, 2});
  // The viewport is 320 by 568 pixels with its centre at (480, 284). The point lies 4 ahead of the
  // camera, 2 above and 1 to the right. At 90 degrees the view reaches 4 up at that depth, so one
  // unit is 284 / 4 = 71 pixels. The third number is the depth.
  EXPECT_LT(glm::distance(onScreen, {480 + 71, 284 + 142, 4}), 1e-2f);
  EXPECT_LT(glm::distance(camera->ScreenToWorld(onScreen), {5, 4, 2}), 1e-4f);
}

TEST_F(WorldTest, LoadingReportsProgressThenReplacesAllButThePreserved) {
  const Ref<Object> a = scene["A"], b = scene["B"];
  world.Scenes().Preserve(*a);
  world.Scenes().LoadAsync({"New"});
  std::vector<float> progress;
  // Progress is noted before each frame. It must climb to kRead and stand there in the last frame
  // before the new scene takes over.
  for (; world.Scenes().IsLoading(); scene.RunFrames()) progress.push_back(world.Scenes().Progress());
  EXPECT_TRUE(std::ranges::is_sorted(progress));
  EXPECT_LT(progress.front(), SceneLoader::kRead);
  EXPECT_EQ(progress.back(), SceneLoader::kRead);
  EXPECT_TRUE(a);
  EXPECT_FALSE(b);
  EXPECT_EQ(trace.back(), "New started");
}

}  // namespace
}  // namespace tarnwick
