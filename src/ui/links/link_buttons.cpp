/*
 * Connects the maker's mark and banner to the maker's page through the scene's Links. The banner
 * hides its image, asks the server for a picture, swaps that in if it arrives and decodes, and
 * shows the image either way. A tap on the banner counts only while the image is shown.
 */
#include "ui/links/link_buttons.h"

#include "engine/base/log.h"
#include "engine/canvas/rect_transform.h"
#include "engine/services/services.h"

namespace tarnwick {
namespace {

constexpr size_t kLargestBannerBytes = 1 << 20;
/// A larger picture is scaled down, so that it never covers the buttons above it.
constexpr Vec2 kBannerRoom{640, 100};

}  // namespace

void OrvaneButton::Describe(Description& d) {
  d.Message(METHOD(OnOrvaneButton));
  d.FindsChild("Image");
}

void OrvaneButton::OnOrvaneButton() {
  Press(*Find("Image"), {.sound = "PlayTapSound"},
        [this] { Links::Of(GetWorld()).Open(Links::Page::Maker); });
}

void OrvaneBannerButton::Start() {
  rawImage = Self().Get<Image>();
  rawImage->SetShown(false);
  const auto show = [this](const std::optional<std::string>& bytes) {
    if (bytes) ShowDownload(*bytes);
    rawImage->SetShown(true);
  };
  StartSequence(Links::Of(GetWorld()).CoFetch("orvane_banner.png", kLargestBannerBytes, show),
                Presence::Ambient);
}

void OrvaneBannerButton::ShowDownload(const std::string& bytes) {
  std::optional<Bitmap> picture = GetServices().files.DecodePng(bytes);
  if (!picture) return LogWarning("The downloaded banner is not a picture");
  const Vec2 size = picture->size;
  // The smallest ratio wins and 1 caps it, so a picture keeps its proportions and is not enlarged:
  // 1280 by 100 gives 0.5 and becomes 640 by 50.
  Self().Get<RectTransform>()->size = size * std::min({1.0f, kBannerRoom.x / size.x, kBannerRoom.y / size.y});
  rawImage->SetBitmap(std::make_shared<const Bitmap>(std::move(*picture)));
}

void OrvaneBannerButton::OnOrvaneBannerButton() {
  if (rawImage && rawImage->IsShown()) Links::Of(GetWorld()).Open(Links::Page::Maker);
}

}  // namespace tarnwick
