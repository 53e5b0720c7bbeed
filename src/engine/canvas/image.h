#pragma once

#include "engine/canvas/graphic.h"

namespace tarnwick {

/// A picture, a bitmap or a plain fill, multiplied by its colour.
class Image : public Graphic {
 public:
  void Describe(Description& d) override;

  const Picture& GetPicture() const { return m_Picture; }
  void SetPicture(Picture picture);
  const std::shared_ptr<const Bitmap>& GetBitmap() const { return m_Bitmap; }
  /// Shows it in place of the picture, until the next picture or an empty bitmap is set.
  void SetBitmap(std::shared_ptr<const Bitmap> bitmap);

  /// If it does, nothing behind it gets the tap, however clear it is.
  bool TakesTaps() const { return m_TakesTaps && IsShown(); }
  void SetTakesTaps(bool takesTaps) { m_TakesTaps = takesTaps; }

  void Draw(const Placement& placement, std::vector<Sprite>& sprites) const override;

 private:
  Picture m_Picture;
  std::shared_ptr<const Bitmap> m_Bitmap;
  PictureFit m_Fit;
  bool m_TakesTaps = false;
};

}  // namespace tarnwick
