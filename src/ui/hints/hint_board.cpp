/*
 * Lends the player's view to a page set and takes it back. Opening saves the camera, the darkness
 * and the fires before the page set is created, because its pages change them. While the board is
 * up, the camera height decides which floor sign is shown and whose braziers burn. Closing has the
 * page set restore the room and then returns the saved view. The hint board records the number it
 * chose, and the answer board reads that record.
 */
#include "ui/hints/hint_board.h"

#include <algorithm>

#include "engine/scene/camera.h"
#include "engine/scene/world.h"
#include "ui/hints/floor_sprites.h"
#include "ui/hints/hint_controller.h"
#include "ui/layout.h"

namespace tarnwick {
namespace {

/// The lowest camera height of each floor but the basement, from the top.
constexpr std::array kFloorHeights{25.23f, 17.11f, 10.23f, 0.4f};
constexpr float kRoofHeight = 35.04f;

// The group comes first, because BorrowView switches off the front entry. View::darkness keeps its
// flags in this same order.
constexpr std::array kDarknessPaths{"KurayamiCameraGrp",
                                    "KurayamiCameraGrp/KurayamiCanvas/KurayamiSpotImage1",
                                    "KurayamiCameraGrp/KurayamiCanvas/KurayamiSpotImage2"};

}  // namespace

void PageBoard::Describe(Description& d) {
  d.Setting(FIELD(m_FloorImageObj));
  d.Message(METHOD(CloseProc));
  d.Message(METHOD(FollowCamera));
}

void PageBoard::Awake() { Place(m_FloorImageObj, IsWideLayout() ? 320 : 257, 513); }

void PageBoard::OpenPageSet(const Template& pageSet, bool& seen, std::string_view key) {
  SendToUI("DispHintUI");
  SendToInventory("SetActiveItemSlot", false);
  BorrowView();
  m_PageSetObj = Instantiate(pageSet, Self());
  // The view is already borrowed here, so closing also undoes the UI changes above. The set is not
  // noted as seen.
  if (!m_PageSetObj) return CloseProc();
  Place(m_PageSetObj, 0, 0);
  if (!std::exchange(seen, true)) GameRecord::Store(key);
}

void PageBoard::CloseProc() {
  if (Self().IsDestroyed()) return;
  Self().Destroy();
  // Without a saved view no page set was opened, and there is nothing to undo.
  if (!m_RoomView) return;
  SendToUI("UnDispHintUI");
  if (m_PageSetObj) m_PageSetObj->Send("SetRestoreGameObject");
  SendToInventory("SetActiveItemSlot", true);
  ReturnView(*m_RoomView);
}

void PageBoard::BorrowView() {
  const Camera& camera = *Camera::Main(GetWorld());
  Object& gameController = *FindWithTag(Tag::kGameController);
  m_RoomView = View{camera.Self().LocalPose(), camera.fieldOfView, camera.nearClip};
  // Each object's own flag is read, and before the group goes dark, so the spots' states survive
  // the switch below.
  std::ranges::transform(kDarknessPaths, m_RoomView->darkness.begin(),
                         [&](const char* path) { return gameController.Find(path)->IsActiveSelf(); });
  gameController.Find(kDarknessPaths.front())->SetActive(false);
  if (FloorFires* fires = Fires()) m_RoomView->fires = fires->FiresShown();
}

void PageBoard::ReturnView(const View& view) {
  Camera& camera = *Camera::Main(GetWorld());
  camera.Self().SetLocalPose(view.pose);
  camera.fieldOfView = view.fieldOfView;
  camera.nearClip = view.nearClip;
  for (size_t i = 0; i < kDarknessPaths.size(); ++i) {
    FindWithTag(Tag::kGameController)->Find(kDarknessPaths[i])->SetActive(view.darkness[i]);
  }
  // If no floor's fires were lit for the pages, they are left alone.
  if (FloorFires* fires = Fires(); fires && m_FiresFloor) fires->ShowFires(view.fires);
}

FloorFires* PageBoard::Fires() {
  const auto& all = GetWorld().All<FloorFires>();
  return all.empty() ? nullptr : all.front();
}

// The basement has no braziers.
void PageBoard::LightFiresOf(size_t floor) {
  constexpr size_t kFloorsWithBraziers = 4;
  // The basement returns before the exchange, so going from floor 2 to the basement and back
  // lights nothing anew.
  if (floor >= kFloorsWithBraziers || std::exchange(m_FiresFloor, floor) == floor) return;
  if (FloorFires* fires = Fires()) fires->ShowFiresOfFloor(static_cast<int>(floor));
}

float PageBoard::CameraHeight() const { return Camera::Main(GetWorld())->Self().LocalPosition().y; }

void PageBoard::ShowFloor() {
  const auto* room = Room().TryGet<FloorSprites>();
  if (!room) throw MissingReference();
  // Counting the floors that start above the camera gives the index from the top: a height of 12
  // is below 25.23 and 17.11, so it gives 2, the second floor. Below 0.4 the count is 4, the
  // basement.
  const auto floor =
      std::ranges::count_if(kFloorHeights, [this](float lowest) { return CameraHeight() < lowest; });
  m_FloorImageObj->Get<Image>()->SetPicture(room->m_FloorSprite.at(floor));
  if (m_RoomView) LightFiresOf(floor);
}

void HintBoard::Start() {
  const int number = GameRecord::hintNo =
      FindWithTag(Tag::kGameController)->Get<HintController>()->GetHintNo();
  OpenPageSet({"Hint/Hint" + std::to_string(number)}, GameRecord::hintInfo.at(number),
              Const::PlayerPrefsKey::HintInfo);
}

void HintBoard::FollowCamera() {
  // From the roof height up the sign is hidden, but ShowFloor still runs and treats the view as
  // the top floor.
  m_FloorImageObj->SetActive(CameraHeight() < kRoofHeight);
  ShowFloor();
}

void AnswerBoard::Start() {
  const int number = GameRecord::hintNo;
  OpenPageSet({"Answer/Answer" + std::to_string(number)}, GameRecord::answerInfo.at(number),
              Const::PlayerPrefsKey::AnswerInfo);
}

}  // namespace tarnwick
