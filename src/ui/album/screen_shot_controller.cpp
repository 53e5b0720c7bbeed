#include "ui/album/screen_shot_controller.h"

#include <fmt/format.h>

#include "core/state/get_aspect.h"
#include "engine/base/log.h"
#include "engine/services/services.h"
#include "ui/layout.h"

namespace tarnwick {
namespace {

constexpr std::string_view CONST_KEY_THUMPNAIL_INFO = "ThumbnailInfo";
constexpr std::array kFileNames{"ss1.png", "ss2.png", "ss3.png", "ss4.png"};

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
  m_ScreenSize = GetServices().display.ScreenSize();
  const Vec2 screen = m_ScreenSize;
  const auto measure = [this](AspectSize flag, float height, float rectY) {
    m_AspectSizeFlag = flag;
    m_Height = height;
    m_RectY = rectY;
  };
  switch (GetAspect(GetServices().display).Band()) {
    case AspectBand::Band34:
    case AspectBand::Band4159:
      return measure(CONST_ASPECT_34, 0.61f * screen.y, 0.29f * screen.y);
    case AspectBand::Band12:
    case AspectBand::Band919:
      return measure(CONST_ASPECT_919, 0.56f * screen.y, 0.28f * screen.y);
    case AspectBand::Band23:
      return measure(CONST_ASPECT_23, 0.61f * screen.y, 0.29f * screen.y);
    case AspectBand::Band916:
      const float viewHeight = std::floor(screen.x / 9) * 16;
      const float letterbox = std::max(0.0f, screen.y - viewHeight) / 2;
      return measure(CONST_ASPECT_916, 1.08275f * screen.x, 0.3f * viewHeight + letterbox);
  }
}

void ScreenShotController::LoadFile(int slot) {
  const Files& files = GetServices().files;
  LogDebug("file path = {}", files.PathOf(kFileNames[slot]));
  if (!files.Exists(kFileNames[slot])) return;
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

Sequence ScreenShotController::CoCaptureScreenShot(int slot) {
  co_await EndOfFrame();
  Photo photo = std::make_shared<const Bitmap>(CaptureBand());
  Files& files = GetServices().files;
  LogDebug("image_path = {}", files.PathOf(kFileNames.at(slot)));
  if (!files.Write(kFileNames[slot], files.EncodePng(*photo))) co_return;
  m_ScreenShotTexture[slot] = std::move(photo);
  m_ThumbnailInfo[slot] = CONST_PIC_ARI;
  StoreThumbnailInfo();
}

Bitmap ScreenShotController::CaptureBand() {
  Display& display = GetServices().display;
  if (display.ScreenSize() != m_ScreenSize) SetAspectSize();
  LogDebug("CaptureScreen width = {}, height = {}", m_ScreenSize.x, m_Height);
  const Vec2 screen = m_ScreenSize;
  const float height = std::min(std::floor(m_Height), screen.y - 1);
  if (m_RectY + height > screen.y) m_RectY = screen.y - height - 1;
  const float bottom = std::floor(m_RectY);
  return display.Capture(GetWorld(), {{0, bottom}, {screen.x, bottom + height}});
}

void ScreenShotController::DeleteFile(int slot) {
  m_ThumbnailInfo.at(slot) = CONST_PIC_NASHI;
  m_ScreenShotTexture[slot] = nullptr;
  StoreThumbnailInfo();
  GetServices().files.Delete(kFileNames[slot]);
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
