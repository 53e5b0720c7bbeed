/*
 * Plays the game to its end by the hints and inspects every frame on the way for breaks in the
 * picture. Each test hangs a check on afterFrame before calling Finish, and the check collects the
 * screens at fault in a set instead of stopping at the first. An empty set at the end means
 * success, and otherwise the failure lists the screens.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/tags.h"
#include "engine/canvas/image.h"
#include "room/room_controller.h"
#include "whole_game.h"

namespace tarnwick {
namespace {

/// The heights of the floors, in the order of their signs.
constexpr std::array kFloorHeights{25.1f, 17.13f, 10.223f, 0.0f, -9.0f};
/// A camera above it looks at the roof, which has no sign: the hint board hides its own there too.
constexpr float kRoofHeight = 35.04f;

// Counts the floors above the given height, which is also the index of the floor one stands on: 12
// lies below 25.1 and 17.13 and gives 2. A height equal to a floor's belongs to that floor.
int FloorAt(float height) {
  return std::ranges::count_if(kFloorHeights, [height](float floor) { return floor > height; });
}

using Continuity = WholeGame;

TEST_F(Continuity, TheSignAndTheFiresAlwaysMatchTheFloor) {
  Start();
  const Object& camera = *world().FindWithTag(Tag::kMainCamera);
  const auto& signs = world().FindWithTag(Tag::kRoomController)->Get<RoomController>()->m_FloorSprite;
  std::set<int> wrongSign, wrongFires;
  game().afterFrame = [&] {
    // While the player is being moved or something is still playing, sign and fires may lag behind
    // the camera, so only frames at rest are judged.
    if (GameRecord::nowScreenNo == 0 || GameRecord::onMoveLock || world().IsBusy()) return;
    const int floor = FloorAt(camera.Position().y);
    const Image& sign = *world().FindWithTag("FloorGuide")->Get<Image>();
    const bool onRoof = camera.Position().y >= kRoofHeight;
    // A hidden sign is never wrong. A visible one is wrong on the roof, and elsewhere if it shows
    // another floor's picture.
    if (sign.IsActive() && (onRoof || sign.GetPicture() != signs.at(floor)))
      wrongSign.insert(GameRecord::nowScreenNo);
    const auto burnsHere = [floor](const Ref<Object>& object) {
      return object->Name() == "HibachiFire" && FloorAt(object->Position().y) == floor;
    };
    // Indexed by floor: the topmost must burn from the start, the next three once their event is
    // set, and the lowest is not checked. One fire on the floor is enough.
    const std::array lit{true, IsEventSet(Event::kFloor3Thawed), IsEventSet(Event::kFloor2Thawed),
                         IsEventSet(Event::kFloor1Thawed), false};
    if (lit.at(floor) && std::ranges::none_of(world().Root().Children(), burnsHere))
      wrongFires.insert(GameRecord::nowScreenNo);
  };
  player().Finish();
  EXPECT_THAT(wrongSign, testing::IsEmpty());
  EXPECT_THAT(wrongFires, testing::IsEmpty());
}

TEST_F(Continuity, TheCameraNeverGlidesThroughAFloorInPlainView) {
  Start();
  const Object& camera = *world().FindWithTag(Tag::kMainCamera);
  std::set<std::pair<int, int>> glides;
  game().afterFrame = [&, last = camera.Position()]() mutable {
    const Vec3 now = camera.Position(), before = std::exchange(last, now);
    const bool inTower = glm::length(Vec2(now.x, now.z)) < 10;
    // A floor changed by a step of less than 1 is a glide; a longer jump within one frame counts
    // as a cut. From 17.2 to 17.1 the index goes from 1 to 2 and is reported with both screens.
    if (inTower && FloorAt(now.y) != FloorAt(before.y) && glm::distance(now, before) < 1) {
      glides.emplace(GameRecord::beforeScreenNo, GameRecord::nowScreenNo);
    }
  };
  player().Finish();
  EXPECT_THAT(glides, testing::IsEmpty());
}

}  // namespace
}  // namespace tarnwick
