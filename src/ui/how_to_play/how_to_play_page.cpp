#include "ui/how_to_play/how_to_play_page.h"

#include <algorithm>

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "ui/layout.h"

namespace tarnwick {
namespace {

constexpr float kPageWidth = 640;
constexpr float kWidestColumn = 500;
constexpr float kTextY = 160;

/// How far each page's text is set in from the left of the page, or if negative from the right.
struct Indents {
  std::string_view language;
  std::array<float, 5> byPage;
};

constexpr Indents kIndents[] = {
    {"ja", {68, 97, 77, 23, 82}},     {"zh-Hans", {86, 140, 94, 122, 82}}, {"zh-TW", {86, 140, 94, 122, 82}},
    {"es", {122, 125, 90, 52, 35}},   {"fr", {101, 46, 57, 33, 26}},       {"de", {128, 90, 39, 22, 98}},
    {"ru", {103, 83, 77, 50, 116}},   {"pt", {137, 120, 107, 73, 68}},     {"it", {133, 94, 59, 26, 82}},
    {"ko", {37, 134, 111, 138, 117}}, {"ar", {209, -122, -159, 204, 124}},
};
constexpr Indents kOtherIndents{"", {115, 109, 39, 128, 57}};

float IndentOf(int page) {
  const auto* row = std::ranges::find(kIndents, GameRecord::language, &Indents::language);
  return (row != std::end(kIndents) ? *row : kOtherIndents).byPage.at(page - 1);
}

}  // namespace

void HowToPlayPage::Describe(Description& d) {
  d.Setting(FIELD(m_PageMarkObj));
  d.FindsChild("LocalizeObj/Text");
}

void HowToPlayPage::OnEnable() {
  if (GameRecord::onAspect34) Place(m_PageMarkObj, -340, 390);
  SetTextPos();
}

void HowToPlayPage::SetTextPos() {
  const Ref<Object> text = Find("LocalizeObj/Text");
  const float indent = IndentOf(m_Number);
  Place(text, indent, kTextY);
  if (indent < 0) text->Get<Text>()->SetAlign(TextAlign::Right);
  // The same margin stays free on the other side, so the column stands in the middle of the page.
  RectTransform& column = *text->Get<RectTransform>();
  column.size.x = std::min(kWidestColumn, kPageWidth - 2 * std::abs(indent));
  column.pivot.x = 0.5f + indent / column.size.x;
}

void HowToPlayPage1::Describe(Description& d) {
  HowToPlayPage::Describe(d);
  m_Blinker.Describe(d);
}

void HowToPlayPage1::OnEnable() {
  HowToPlayPage::OnEnable();
  m_Blinker.Restart();
}

}  // namespace tarnwick
