#pragma once

#include "core/pressable.h"
#include "ui/album/screen_shot_controller.h"

namespace tarnwick {

/// The album: four slots, and a large view that frames the room or shows the selected slot's picture.
class NoteBoard : public Pressable {
 public:
  void Describe(Description& d) override;

 private:
  enum class View { Capture, Picture, None };

  void Awake() override;
  void Start() override;
  void Refresh();
  void DispThumbnail(int slot);
  void DispView(View view);
  void DispCaptureScreenShot();
  void ThumbnailButtonProc(int slot);
  void OnCaptureButton();
  Sequence CoCapture();
  void OnDeleteButton();
  void FinishAction();
  void OnReturnButton();

  Ref<ScreenShotController> screenShotController;
  Ref<Object> m_FlashImageObj;
  int m_SelectThumbnailNo = 0;
};

}  // namespace tarnwick
