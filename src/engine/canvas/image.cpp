/*
 * Holds a picture and an optional bitmap shown in its place, and draws them as one sprite with the
 * object's placement.
 */
#include "engine/canvas/image.h"

namespace tarnwick {

constexpr auto NamesOf(PictureFit::Mode) {
  return std::to_array<std::string_view>({"stretch", "keep_aspect", "sliced", "tiled"});
}

void Image::Describe(Description& d) {
  Graphic::Describe(d);
  d.Setting("picture", m_Picture);
  d.Setting("fit", m_Fit.mode);
  d.Setting("border", m_Fit.border);
  d.Setting("slice", m_Fit.slice);
  d.Setting("tile", m_Fit.tile);
  d.Setting("takesTaps", m_TakesTaps);
}

void Image::SetPicture(Picture picture) {
  m_Picture = std::move(picture);
  // A bitmap left here would go on hiding the new picture.
  m_Bitmap = nullptr;
}

void Image::SetBitmap(std::shared_ptr<const Bitmap> bitmap) {
  // A null and an empty bitmap both end as null, which brings the picture back.
  m_Bitmap = bitmap && !bitmap->IsEmpty() ? std::move(bitmap) : nullptr;
}

void Image::Draw(const Placement& placement, std::vector<Sprite>& sprites) const {
  // Alphas multiply: a colour at 0.5 in a placement at 0.5 is drawn at 0.25.
  const Color color = GetColor().WithAlpha(GetColor().a * placement.alpha);
  sprites.push_back(
      {m_Picture.name, m_Bitmap, m_Fit, color, placement.area, placement.toScreen, placement.clip});
}

}  // namespace tarnwick
