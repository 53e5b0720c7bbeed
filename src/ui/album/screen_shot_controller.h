#pragma once

#include <memory>

#include "core/game_component.h"
#include "engine/base/bitmap.h"
#include "engine/math/bounds.h"

namespace tarnwick {

/// Keeps the album's four pictures, in memory and as files, and opens the album.
class ScreenShotController : public GameComponent {
 public:
  static constexpr int kSlotCount = 4;
  static constexpr int CONST_PIC_NASHI = 0;  ///< The slot is empty.
  static constexpr int CONST_PIC_ARI = 1;

  using Photo = std::shared_ptr<const Bitmap>;
  using onCaptureScreenShotComplete = std::function<void(const Photo&)>;
  using onDeleteFileComplete = std::function<void()>;

  void Describe(Description& d) override;

  bool HoldsPicture(int slot) const { return m_ThumbnailInfo.at(slot) == CONST_PIC_ARI; }
  /// Null for a slot whose file is no picture.
  const Photo& GetLoadScreenShot(int slot) const { return m_ScreenShotTexture.at(slot); }
  /// The picture that was taken last, or null.
  const Photo& GetCaptureScreenShot() const { return m_CaptureScreenShotTexture; }

  /// Fills the slot with a band of the frame that is drawn next. If its file cannot be written, the slot
  /// stays empty and the callback gets null.
  void CaptureScreenShot(int slot, onCaptureScreenShotComplete callback) {
    StartSequence(CoCaptureScreenShot(slot, std::move(callback)));
  }
  void DeleteFile(int slot, const onDeleteFileComplete& callback = {});

 private:
  enum AspectSize { CONST_ASPECT_916, CONST_ASPECT_34, CONST_ASPECT_919, CONST_ASPECT_23 };

  void Start() override;
  void SetAspectSize();
  void LoadFile(int slot);
  Sequence CoCaptureScreenShot(int slot, onCaptureScreenShotComplete callback);
  Rect CaptureBand() const;
  void SaveFile(int slot, const Photo& photo);
  void StoreThumbnailInfo();
  void OnScreenShotButton();
  void AllDeleteFile();

  std::array<Template, 4> m_NoteBoardTemplates;  ///< By AspectSize.
  AspectSize m_AspectSizeFlag = CONST_ASPECT_916;
  std::array<int, kSlotCount> m_ThumbnailInfo{};
  std::array<Photo, kSlotCount> m_ScreenShotTexture;
  Photo m_CaptureScreenShotTexture;
};

/// The camera button, which opens the album.
class ScreenShotButton : public GameComponent {
 public:
  void Describe(Description& d) override;
};

/// Places the camera button for the screen's band.
class GameScreenShotCanvas : public Component {
  void OnEnable() override;
};

}  // namespace tarnwick
