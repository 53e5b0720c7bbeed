/*
 * Poses the basement for its hint and answer pages. BackUpGameObjectState keeps the parts that
 * will move or picks the start page, while SetObjectState sets the light through BasementPages and
 * then works out each part's pose from m_PageNo.
 */
#include "room/pages/basement_pages.h"

#include "units/feedback.h"
#include "units/numbered.h"

namespace tarnwick {
namespace {

using enum BasementLight;

constexpr char kSlideBox[] = "ShikakeObj/ShikakeB1F/quor_b1f_shikake_slider_box";
constexpr std::array kDialAngles{120.0f, -60.0f, -120.0f};
constexpr int kLightingPages = 3;

// The entries put in front cover pages 0 to 2, so a hint's own entries start at page 3, which is
// kLightingPages.
std::vector<PageLight> AfterLighting(std::vector<PageLight> later) {
  later.insert(later.begin(), {{0, DarkSpot2}, {1, DarkSpot2}, {2, Lit}});
  return later;
}

}  // namespace

LightFirstHint::LightFirstHint(std::vector<PageLight> laterLights)
    : BasementPages(AfterLighting(std::move(laterLights))) {}

void LightFirstHint::BackUpGameObjectState() {
  // With the torch in its holder the hint opens on page 3, and m_StartPageNo moves along with
  // m_PageNo.
  m_PageNo = m_StartPageNo = IsEventSet(Event::kTorchInHolder) ? kLightingPages : 0;
}

void QuorAnswer65::BackUpGameObjectState() { m_Backup.Keep(*FindInRoom(kSlideBox)); }

void QuorAnswer65::SetObjectState() {
  constexpr std::array kX{0.242417f, 0.07045013f, -0.101517f, -0.2734824f, -0.4455411f};
  constexpr std::array kSolvedZ{0.012f, -0.159f, -0.331f, 0.186f, 0.012f};
  constexpr float kStartZ = 0.361084f;
  BasementPages::SetObjectState();
  for (int i = 0; i < std::ssize(kX); ++i) {
    const Ref<Object> slide = FindInRoom(kSlideBox)->Find(Numbered("quor_b1f_shikake_slider_slide", i));
    slide->SetLocalPosition({kX[i], 0.2746722f, m_PageNo > 0 ? kSolvedZ[i] : kStartZ});
  }
}

QuorAnswer130::QuorAnswer130()
    : BasementPages({{0, DarkSpot1}, {1, Lit}, {2, DarkSpot1}, {3, Lit}, {4, DarkSpot1}, {5, Lit}}) {}

Object& QuorAnswer130::Dial(int index) const {
  return *Basement().Find(Numbered("quor_B1F_shiakke_dial", index));
}

void QuorAnswer130::BackUpGameObjectState() {
  for (int i = 0; i < std::ssize(kDialAngles); ++i) m_Backup.Keep(Dial(i));
}

void QuorAnswer130::SetObjectState() {
  BasementPages::SetObjectState();
  // Dial 0 turns from page 1, dial 1 from page 3 and dial 2 from page 5, the pages that are lit.
  for (int i = 0; i < std::ssize(kDialAngles); ++i)
    SetAngle(Dial(i), Axis::Z, m_PageNo > 2 * i ? kDialAngles[i] : 0);
}

}  // namespace tarnwick
