#pragma once

#include <array>

#include "engine/scene/renderer.h"
#include "room/close_up.h"
#include "room/shikake.h"
#include "units/guide_marks.h"

namespace tarnwick {

/// Four cat figurines on two floors, each hiding a button. Pressed in order, they light the cats' eyes.
class QuorShikakeNekoOkimono : public QuorShikake {
 public:
  static constexpr char kName[] = "ShikakeNekoOkimono";
  static constexpr int kCats = 4;

  using onOpenFutaComplete = std::function<void()>;
  using onTapButtonComplete = std::function<void(bool counted)>;

  void Describe(Description& d) override;

  Object& Futa(int futaNo) const { return *m_FutaObj[futaNo]; }
  void OpenFuta(int futaNo, onOpenFutaComplete callback);
  void PushButton(int buttonNo, onTapButtonComplete callback);

  std::array<bool, kCats> onOpenFuta{};
  std::array<bool, kCats> buttonStatus{};  ///< Which presses have counted.
  Color m_NekoEyeOffColor;
  std::array<Color, kCats> m_NekoEyeColor;

 private:
  void InitProc() override;
  void SetButtonStatus(int buttonNo, const onTapButtonComplete& callback);
  Sequence CoCloseAllFuta(onTapButtonComplete callback);
  Sequence CoSetNekoEyeColorFromKaijo();
  void SetNekoEyeColor(bool lit);
  void ClearOpenFutaStatus();

  std::array<Ref<Object>, kCats> m_FutaObj;
  std::array<Ref<Object>, kCats> m_ButtonObj;
  std::array<Ref<Renderer>, kCats> m_NekoEyeRenderer;
};

/// The close-up of one cat: the first tap opens its lid, the second presses its button.
class QuorShikakeNekoOkimonoScreen : public CloseUp<QuorShikakeNekoOkimono> {
 public:
  QuorShikakeNekoOkimonoScreen() : CloseUp(Event::kCatsSolved, 622) {}

  void Describe(Description& d) override;

 private:
  void Awake() override;
  void MoveEnd() override;
  void OnNekoButton();
  void OpenFutaCallback() { EndPress(); }
  void PushButtonCallback(bool counted);
  void SetCheckImage();
  bool HaveAllCounted() const;
  void KaijoProc();

  int m_NekoNo = 0;
  GuideMarks m_Marks;
};

}  // namespace tarnwick
