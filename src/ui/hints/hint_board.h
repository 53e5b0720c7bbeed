#pragma once

#include "core/game_component.h"
#include "engine/canvas/image.h"
#include "ui/hints/floor_fires.h"

namespace tarnwick {

/// What the hint board and the answer board share: each lends the camera and the darkness to a page set,
/// shows which floor is in view, and puts everything back when it closes.
class PageBoard : public GameComponent {
 public:
  void Describe(Description& d) override;

 protected:
  /// Creates the page set, and notes under `key` that it has been seen. Without such a set the board closes.
  void OpenPageSet(const Template& pageSet, bool& seen, std::string_view key);
  void ShowFloor();
  float CameraHeight() const;

  Ref<Object> m_FloorImageObj;

 private:
  struct View {
    Pose pose;
    float fieldOfView = 0;
    float nearClip = 0;
    std::array<bool, 3> darkness{};
    FloorFires::Shown fires;
  };

  void Awake() override;
  void Animate(float) override { FollowCamera(); }
  virtual void FollowCamera() { ShowFloor(); }
  void BorrowView();
  void ReturnView(const View& view);
  void CloseProc();
  void LightFiresOf(size_t floor);
  FloorFires* Fires();

  std::optional<View> m_RoomView;
  std::optional<size_t> m_FiresFloor;  ///< Whose fires the pages have lit.
  Ref<Object> m_PageSetObj;
};

/// Shows the hint for the next step.
class HintBoard : public PageBoard {
  void Start() override;
  void FollowCamera() override;
};

/// Shows the answer to the hint that was shown last.
class AnswerBoard : public PageBoard {
  void Start() override;
};

}  // namespace tarnwick
