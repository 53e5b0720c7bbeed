/*
 * Takes, stores, loads and deletes the album's pictures, and opens the album board that suits the
 * screen's shape. A flag and a bitmap per slot are kept in step with the PNG files: at start the
 * flags follow from which files exist, and later SaveFile and DeleteFile change them and store
 * them again. A capture waits for the end of the frame, cuts a band out of the camera's view,
 * writes it to the slot's file and then calls back. SetAspectSize must run before the album opens
 * or a picture is taken, since its result picks both the board template and the band.
 */
#include "ui/album/screen_shot_controller.h"

#include <fmt/format.h>

#include "core/state/get_aspect.h"
#include "engine/base/log.h"
#include "engine/scene/camera.h"
#include "engine/services/services.h"
#include "ui/layout.h"

namespace tarnwick {
namespace {

constexpr std::string_view CONST_KEY_THUMPNAIL_INFO = "ThumbnailInfo";
// Indexed by slot, so slot 0 is "ss1.png". There must be at least kSlotCount names.
constexpr std::array kFileNames{"ss1.png", "ss2.png", "ss3.png", "ss4.png"};

/// The band that the album's viewfinder frames, in shares of the view's height.
struct BandShare {
  float bottom, height;
};

/// By AspectSize. On 9:16 the band is 1.08275 times as high as it is wide.
constexpr std::array<BandShare, 4> kBandShares{
    {{0.3f, 1.08275f * 9 / 16}, {0.29f, 0.61f}, {0.28f, 0.56f}, {0.29f, 0.61f}}};

}  // namespace

void ScreenShotController::Describe(Description& d) {
  d.Setting("m_NoteBoardTemplate", m_NoteBoardTemplates[CONST_ASPECT_916]);
  d.Setting("m_NoteBoard34Template", m_NoteBoardTemplates[CONST_ASPECT_34]);
  d.Setting("m_NoteBoard919Template", m_NoteBoardTemplates[CONST_ASPECT_919]);
  d.Setting("m_NoteBoard23Template", m_NoteBoardTemplates[CONST_ASPECT_23]);
  d.Message(METHOD(OnScreenShotButton));
  d.Message(METHOD(AllDeleteFile));
}

void ScreenShotController::Start() {
  StoreThumbnailInfo();
  SetAspectSize();
  for (int slot = 0; slot < kSlotCount; ++slot) LoadFile(slot);
  LogDebug("thumbnailInfo = {}", fmt::join(m_ThumbnailInfo, " "));
}

void ScreenShotController::SetAspectSize() {
  const GetAspect aspect(GetServices().display);
  // A later match overrides an earlier one, and a screen that matches none of the checks keeps the
  // default, CONST_ASPECT_916.
  if (aspect.CheckAspect34() || aspect.CheckAspect4159()) m_AspectSizeFlag = CONST_ASPECT_34;
  if (aspect.CheckAspect12() || aspect.CheckAspect919()) m_AspectSizeFlag = CONST_ASPECT_919;
  if (aspect.CheckAspect23()) m_AspectSizeFlag = CONST_ASPECT_23;
}

void ScreenShotController::LoadFile(int slot) {
  const Files& files = GetServices().files;
  LogDebug("file path = {}", files.PathOf(kFileNames[slot]));
  if (!files.Exists(kFileNames[slot])) return;
  // Set before decoding, so an unreadable picture still occupies its slot, with a null bitmap,
  // until it is deleted.
  m_ThumbnailInfo[slot] = CONST_PIC_ARI;
  if (std::optional<Bitmap> picture = files.DecodePng(files.Read(kFileNames[slot]).value_or(""))) {
    m_ScreenShotTexture[slot] = std::make_shared<const Bitmap>(std::move(*picture));
  }
}

void ScreenShotController::OnScreenShotButton() {
  SendToUI("UnDispMenuButton");
  HideMoveButtons();
  SendToInventory("SetActiveItemSlot", false);
  Place(Instantiate(m_NoteBoardTemplates[m_AspectSizeFlag], *FindInUI("PanelCanvas")), 0, 0);
}

Sequence ScreenShotController::CoCaptureScreenShot(int slot, onCaptureScreenShotComplete callback) {
  // Until the frame has ended, the display does not yet show what the caller changed in it, such
  // as the parts the board has just hidden.
  co_await EndOfFrame();
  const Rect band = CaptureBand();
  LogDebug("CaptureScreen width = {}, height = {}", band.Extent().x, band.Extent().y);
  m_CaptureScreenShotTexture =
      std::make_shared<const Bitmap>(GetServices().display.Capture(GetWorld(), band));
  SaveFile(slot, m_CaptureScreenShotTexture);
  // Passes on what the slot holds, not the new capture, so after a failed write an empty slot
  // yields null.
  callback(m_ScreenShotTexture[slot]);
}

// Measured in the camera's view, and anew each time: a window may have any shape, with bars round that view.
Rect ScreenShotController::CaptureBand() const {
  const Rect pixels = Camera::Main(GetWorld())->PixelRect();
  const Rect view{glm::round(pixels.min), glm::round(pixels.max)};
  const BandShare& share = kBandShares[m_AspectSizeFlag];
  // Both edges are cut down to whole pixels. A 1080 by 1920 view at the origin on 9:16 gives a
  // bottom of 0.3 * 1920 = 576 and a height of 1169 (from 1169.37), so the band runs from 576 to
  // 1745.
  const float bottom = view.min.y + std::floor(share.bottom * view.Extent().y);
  return {{view.min.x, bottom}, {view.max.x, bottom + std::floor(share.height * view.Extent().y)}};
}

void ScreenShotController::SaveFile(int slot, const Photo& photo) {
  Files& files = GetServices().files;
  LogDebug("image_path = {}", files.PathOf(kFileNames.at(slot)));
  // Memory changes only after the file is written, so a failed write leaves the slot's flag and
  // bitmap as they were.
  if (!files.Write(kFileNames[slot], files.EncodePng(*photo))) return;
  m_ScreenShotTexture[slot] = photo;
  m_ThumbnailInfo[slot] = CONST_PIC_ARI;
  StoreThumbnailInfo();
}

void ScreenShotController::DeleteFile(int slot, const onDeleteFileComplete& callback) {
  // The checked access throws for a slot out of range before anything has changed, which lets the
  // lines below index unchecked.
  m_ThumbnailInfo.at(slot) = CONST_PIC_NASHI;
  m_ScreenShotTexture[slot] = nullptr;
  StoreThumbnailInfo();
  GetServices().files.Delete(kFileNames[slot]);
  if (callback) callback();
}

void ScreenShotController::AllDeleteFile() {
  for (int slot = 0; slot < kSlotCount; ++slot) DeleteFile(slot);
}

void ScreenShotController::StoreThumbnailInfo() {
  GetServices().saveStore.StoreInts(CONST_KEY_THUMPNAIL_INFO,
                                    {m_ThumbnailInfo.begin(), m_ThumbnailInfo.end()});
}

void ScreenShotButton::Describe(Description& d) {
  d.Message("OnScreenShotButton", [this] { SendTo(Tag::kScreenShotController, "OnScreenShotButton"); });
}

void GameScreenShotCanvas::OnEnable() {
  Place(Find("ScreenShotButton"), IsWideLayout() ? 310 : 260, GameRecord::onAspect919 ? 468 : 418);
}

}  // namespace tarnwick
