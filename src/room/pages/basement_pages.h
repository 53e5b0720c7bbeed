#pragma once

// The page sets that show the basement, each named after the event that it explains.

#include <vector>

#include "room/basement/shikake_b1f.h"
#include "room/pages/posed_pages.h"

namespace tarnwick {

enum class BasementLight { Lit, DarkSpot1, DarkSpot2 };

struct PageLight {
  int pageNo;
  BasementLight light;
};

/// Pages that light or darken the basement as they need it, and leave it as the torch has it.
template <class Pages>
class BasementPages : public PosedPages<Pages> {
 protected:
  /// Pages without an entry keep the light of the last one shown.
  explicit BasementPages(std::vector<PageLight> lights) : m_Lights(std::move(lights)) {}

  Object& Basement() const { return *this->Gimmick(QuorShikakeB1F::kName); }

  void SetObjectState() override {
    constexpr std::array kDarkness{"UnDispKurayami", "DispKurayamiSpot1", "DispKurayamiSpot2"};
    for (const auto& [pageNo, light] : m_Lights) {
      if (pageNo != this->m_PageNo) continue;
      ShowLit(light == BasementLight::Lit);
      this->SendTo(Tag::kGameController, kDarkness[static_cast<int>(light)]);
    }
  }

  // The board puts the darkness back itself.
  void RestoreGameObject() override {
    PosedPages<Pages>::RestoreGameObject();
    ShowLit(IsEventSet(Event::kTorchInHolder));
  }

 private:
  void ShowLit(bool lit) const { Basement().Send(lit ? "SetAkaruiRoomForHint" : "SetKuraiRoomForHint"); }

  std::vector<PageLight> m_Lights;
};

/// A hint whose first three pages show how to light the basement. They are skipped while it is lit.
class LightFirstHint : public BasementPages<HintBase> {
 protected:
  explicit LightFirstHint(std::vector<PageLight> laterLights = {{3, BasementLight::Lit}});

 private:
  void BackUpGameObjectState() override;
};

class QuorHint64 : public LightFirstHint {};
class QuorHint65 : public LightFirstHint {};
class QuorHint66 : public LightFirstHint {};
class QuorHint76 : public LightFirstHint {};

struct QuorHint95 : LightFirstHint {
  QuorHint95() : LightFirstHint(std::vector<PageLight>()) {}
};

struct QuorHint130 : LightFirstHint {
  QuorHint130() : LightFirstHint({{5, BasementLight::Lit}, {6, BasementLight::DarkSpot1}}) {}
};

struct QuorHint39 : BasementPages<HintBase> {
  QuorHint39()
      : BasementPages({{0, BasementLight::Lit}, {4, BasementLight::Lit}, {5, BasementLight::DarkSpot2}}) {}
};

/// The five slides: as they start, then solved.
class QuorAnswer65 : public BasementPages<AnswerBase> {
 public:
  QuorAnswer65() : BasementPages({{0, BasementLight::Lit}}) {}

 private:
  void BackUpGameObjectState() override;
  void SetObjectState() override;
};

/// By turns a sign in the dark, and the dial that points to it in the light.
class QuorAnswer130 : public BasementPages<AnswerBase> {
 public:
  QuorAnswer130();

 private:
  void BackUpGameObjectState() override;
  void SetObjectState() override;
  Object& Dial(int index) const;
};

}  // namespace tarnwick
