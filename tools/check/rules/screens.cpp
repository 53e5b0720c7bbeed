/*
 * CheckScreens compares the screens that components mention with those that have a template, using
 * only the survey. CheckTapAreas starts a windowless game for each size in kBandScreens, where
 * Finger shows the screens one after another and tests each tap area for sight, size and cover.
 * Both do nothing unless some object is tagged kPanelWall.
 */
#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <set>

#include "app/windowless_game.h"
#include "check/rules.h"
#include "core/screens/panel_wall.h"
#include "core/screens/pos_data.h"
#include "core/screens/screen_controller.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/hit_test.h"
#include "engine/canvas/image.h"

namespace tarnwick::check {
namespace {

/// What rounding may take from a finger's width.
constexpr float kTolerance = 1;

std::optional<int> ScreenNumber(const BuiltTemplate& built) {
  constexpr std::string_view kPrefix = "Screen/Screen";
  if (!built.name.starts_with(kPrefix)) return std::nullopt;
  // "Screen/Screen12" gives 12. Digits must follow the prefix, as std::stoi throws when it finds
  // no number.
  return std::stoi(built.name.substr(kPrefix.size()));
}

// A screen that mentions itself does not count as a way to it. For a template that is no screen,
// ScreenNumber is empty and differs from any number, so all its mentions count.
std::set<int> ScreensLedTo(const Survey& survey) {
  std::set<int> screens;
  for (const BuiltTemplate& built : survey.Templates())
    for (const DescribedComponent& described : built.components)
      for (const auto& [kind, number] : described.description.mentions)
        if (kind == "screen" && number != ScreenNumber(built)) screens.insert(number);
  return screens;
}

/// Lays each screen out in a running game, and tries its tap areas one at a time, since the events decide
/// which of them are there together. No frame runs, so the screens do nothing.
class Finger {
 public:
  explicit Finger(const Launch& launch) : m_Game(launch) {
    m_Game.Settle();
    Tagged(Tag::kCanvasUI).Find("TitleUIObj")->SetActive(false);
    Tagged(Tag::kCanvasUI).Find("GameUIObj")->SetActive(true);
  }

  /// What is wrong, by the area's path.
  std::map<std::string, std::string> Try(int screenNo) {
    Object& screen = Show(screenNo);
    std::map<std::string, std::string> faults;
    const std::vector<Ref<Image>> areas = AreasOf(screen);
    // All areas are silenced before the first test, so that the interface can cover an area but a
    // neighbour on the same screen cannot.
    for (const Ref<Image>& area : areas) area->SetTakesTaps(false);
    for (const Ref<Image>& area : areas)
      if (const char* fault = TryAlone(*area))
        faults[area->Self().Path().substr(screen.Path().size())] = fault;
    // The game is kept for the next screen, which this one must not cover.
    screen.SetActive(false);
    return faults;
  }

 private:
  Object& Tagged(std::string_view tag) { return *m_Game.GetWorld().FindWithTag(tag); }

  Object& Show(int screenNo) {
    Object& wall = Tagged(Tag::kPanelWall);
    Object& screen = *m_Game.GetWorld().Instantiate(ScreenTemplate(screenNo), *wall.Find("PanelWallCanvas"));
    PlaceCameraAtRow(m_Game.GetWorld(), screenNo);
    // The wall gets this screen's ways before it is told to show its buttons, so the hit test
    // meets the buttons that belong to this screen.
    wall.Send("SetMoveButton", screen.Get<ScreenController>()->Ways());
    wall.Send("DispMoveButton");
    return screen;
  }

  std::vector<Ref<Image>> AreasOf(const Object& screen) {
    std::vector<Ref<Image>> areas;
    for (const Button* button : m_Game.GetWorld().All<Button>())
      if (button->Self().IsWithin(screen)) areas.push_back(button->Self().Get<Image>());
    return areas;
  }

  const char* TryAlone(Image& area) {
    // Switches on the area, then parent after parent, until the area counts as active. An inactive
    // ancestor would keep it inactive however it is set itself.
    for (Ref<Object> object = area.Self(); !area.IsActive(); object = object->Parent())
      object->SetActive(true);
    area.SetTakesTaps(true);
    const char* fault = FaultOf(area.Self());
    area.SetTakesTaps(false);
    return fault;
  }

  const char* FaultOf(const Object& area) {
    const HitTest hitTest(m_Game.GetWorld());
    const std::vector<Target> targets = hitTest.Targets();
    const auto target =
        std::ranges::find_if(targets, [&](const Target& t) { return t.object.Get() == &area; });
    if (target == targets.end()) return "is off the screen";
    // The rectangle is in pixels and the finger's size in units. At 2 pixels per unit, 100 by 80
    // pixels make 50 by 40 units, and the shorter side, 40, is compared.
    const Vec2 size = target->rect.Extent() / PixelsPerUnit(CanvasViewport(m_Game.GetWorld()).Extent());
    if (std::min(size.x, size.y) < kFingerSize - kTolerance) return "is smaller than a finger";
    const Hit hit = hitTest.At(target->rect.Center());
    return hit.tap && &hit.tap->Self() == &area ? nullptr : "has its middle under the interface";
  }

  WindowlessGame m_Game;
};

}  // namespace

void CheckScreens(Survey& survey) {
  if (!survey.GetWorld().TryFindWithTag(Tag::kPanelWall)) return;
  // Each built screen takes its number out, so what is left at the end has no template. With
  // mentions of 3, 4 and 7 and templates 3, 4 and 5, nothing leads to 5, and 7 is missing.
  std::set<int> unbuilt = ScreensLedTo(survey);
  for (const BuiltTemplate& built : survey.Templates()) {
    const std::optional<int> number = ScreenNumber(built);
    if (!number) continue;
    if (unbuilt.erase(*number) == 0) survey.Report(built.file, "nothing leads to " + built.name);
    if (!PosData::Of(survey.GetWorld()).FindCameraPos(*number))
      survey.Report(built.file, built.name + " has no camera row");
  }
  if (!unbuilt.empty())
    survey.Report("screens", fmt::format("named but missing: {}", fmt::join(unbuilt, " ")));
}

void CheckTapAreas(Survey& survey) {
  // It takes a game that starts.
  if (!survey.GetWorld().TryFindWithTag(Tag::kPanelWall) || !survey.Faults().empty()) return;
  std::set<std::string> reported;
  Launch launch = survey.GetLaunch();
  for (const Size& size : kBandScreens) {
    launch.size = size;
    Finger finger(launch);
    for (const BuiltTemplate& built : survey.Templates()) {
      const std::optional<int> number = ScreenNumber(built);
      if (!number) continue;
      // The insert fails for an area reported at an earlier size, so each area gives one line,
      // with the first size at which it failed.
      for (const auto& [path, fault] : finger.Try(*number))
        if (reported.insert(built.name + path).second)
          survey.Report(built.file, fmt::format("{}{} {} at {}x{}", built.name, path, fault, size.x, size.y));
    }
  }
}

}  // namespace tarnwick::check
