// Measures the real game, without a window. Times are of the wall clock, since drawing runs on all cores.

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <map>

#include "app/game.h"
#include "engine/scene/camera.h"
#include "engine/view/screen_transition.h"
#include "platform/heap.h"
#include "player/player.h"

namespace tarnwick {
namespace {

constexpr int kPlayThroughs = 3;
/// How long a player looks at the title before starting.
constexpr double kTitleSeconds = 1;

// As the game does, before any thread starts: a heap that threads made loose stays loose.
const bool kHeapIsTight = (KeepHeapTight(), true);

double Milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

double Megabytes(size_t bytes) { return static_cast<double>(bytes) / (1 << 20); }

/// Of all threads together, and so little disturbed by whatever else the machine is doing.
double ProcessorMilliseconds() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

/// What the system counts as in use once the heap has given back what it could.
double ResidentMegabytes() {
  ReturnFreedMemory();
  long pages = 0;
  long residentPages = 0;
  std::ifstream("/proc/self/statm") >> pages >> residentPages;
  return Megabytes(residentPages * sysconf(_SC_PAGESIZE));
}

/// A view comes to rest over a few frames: the first loads what the glide left, the next two draw the exact
/// shadow map, half in each, and two more find the areas far off unchanged and keep them. These belong to the
/// change; the frames after them are the view at rest, which is how a player sees it for as long as it stays.
constexpr int kSettlingFrames = 5;

/// A screen at rest.
struct ViewCost {
  double drawCalls = 0, triangles = 0;  ///< The most of any frame of it at rest, its settling ones included.
  double frameMs = 0, processorMs = 0, residentMb = 0;
  double shadowRedrawDrawCalls = 0, shadowRedrawTriangles = 0;  ///< Of a frame that draws all shadows again.

  void Count(const DrawStats& stats) {
    drawCalls = std::max(drawCalls, static_cast<double>(stats.drawCalls));
    triangles = std::max(triangles, static_cast<double>(stats.triangles));
  }
};

/// The dearest frames of coming to a screen: of the glide there, the first at rest, and the others that
/// settle.
struct ChangeCost {
  double glideMs = 0;
  double arrivalMs = 0;
  double settlingMs = 0;

  double WorstMs() const { return std::max({glideMs, arrivalMs, settlingMs}); }
};

/// Times a frame, and counts what it draws.
double TimedFrame(WindowlessGame& game, ViewCost& view) {
  return Milliseconds([&] { view.Count(game.Draw()); });
}

/// The settling frames after the first at rest, then the view at rest.
ViewCost Measure(WindowlessGame& game, ViewCost view, ChangeCost& change) {
  for (int frame = 1; frame < kSettlingFrames; ++frame)
    change.settlingMs = std::max(change.settlingMs, TimedFrame(game, view));
  std::vector<double> frames(3);
  const double start = ProcessorMilliseconds();
  std::ranges::generate(frames, [&] { return TimedFrame(game, view); });
  view.processorMs = (ProcessorMilliseconds() - start) / static_cast<double>(frames.size());
  view.frameMs = Median(frames);
  const DrawStats redrawn = game.DrawShadowsAgain();
  view.shadowRedrawDrawCalls = redrawn.drawCalls;
  view.shadowRedrawTriangles = redrawn.triangles;
  view.residentMb = ResidentMegabytes();
  // Takes back the memory that every frame needs, so that the next frame does not pay for it.
  game.Draw();
  return view;
}

/// Plays the game through, and again from a new game, in one process. It draws the frames in which each
/// change of screen comes to rest. On the way to a screen that it has not measured yet it draws, like a
/// window, every frame in which the camera moves or a cover hides some of the view; it measures that screen
/// once it rests there uncovered.
class Tour {
 public:
  Tour() {
    m_Game.Settle();
    ViewCost title;
    titleMs = TimedFrame(m_Game, title);
    ChangeCost opening;
    views[0] = Measure(m_Game, title, opening);
    m_LastPose = CameraPose();
    m_Game.afterFrame = [this] { AfterFrame(); };
    m_Game.Wait(kTitleSeconds);
  }

  void PlayThrough() {
    Player player(m_Game);
    if (!residentAfterPlays.empty()) {
      player.Tap("ClearButtonObj/GoTitleButton");
      player.Tap("MoveButtonObject");
      player.Tap("StartButton");
      player.Tap("CheckButton");
    }
    player.Finish();
    residentAfterPlays.push_back(ResidentMegabytes());
  }

  double titleMs = 0;
  double foresightMs = 0;  ///< The dearest frame at rest that got a view ready that the camera heads for.
  std::map<int, ViewCost> views;
  std::map<int, ChangeCost> changes;  ///< Of the first time the camera came to each screen.
  std::vector<double> residentAfterPlays;

 private:
  Pose CameraPose() { return m_Game.GetWorld().FindWithTag("MainCamera")->LocalPose(); }
  /// The camera is soon to be elsewhere, and its frames get the view there ready.
  bool IsHeading() { return Camera::Main(m_Game.GetWorld())->heading.has_value(); }
  /// The cover of a change of floor opens only once the camera has come to rest there.
  bool IsCovered() {
    const auto* transition = m_Game.GetWorld().FindWithTag("MainCamera")->TryGet<ScreenTransition>();
    return transition && transition->Cover() > 0;
  }

  void AfterFrame() {
    const Pose pose = CameraPose();
    ViewCost view;
    const auto frame = [&] { return TimedFrame(m_Game, view); };
    const bool isNew = !views.contains(GameRecord::nowScreenNo);
    const bool moved = pose.ToMatrix() != std::exchange(m_LastPose, pose).ToMatrix();
    if (moved || IsCovered()) {
      m_StillFrames = 0;
      if (isNew) m_Change.glideMs = std::max(m_Change.glideMs, frame());
      return;
    }
    if (++m_StillFrames != 1) {
      // A window draws every frame; at rest, most draw what the frame before drew, but those of a camera that
      // is soon to be elsewhere get the view there ready, once the view has settled: the first frames of one
      // come back to, whose way there is not drawn, still settle it as after a cut.
      if (!IsHeading()) return;
      const double ms = frame();
      if (m_StillFrames > kSettlingFrames) foresightMs = std::max(foresightMs, ms);
      return;
    }
    m_Change.arrivalMs = frame();
    if (!isNew) return void(m_Change = {});
    views[GameRecord::nowScreenNo] = Measure(m_Game, view, m_Change);
    changes[GameRecord::nowScreenNo] = std::exchange(m_Change, {});
  }

  WindowlessGame m_Game;
  Pose m_LastPose;
  int m_StillFrames = 0;
  ChangeCost m_Change;
};

template <class Cost>
void Report(benchmark::State& state, const std::map<int, Cost>& screens, const std::string& name,
            const std::function<double(const Cost&)>& figure) {
  std::vector<double> values;
  values.reserve(screens.size());
  for (const auto& [screenNo, cost] : screens) values.push_back(figure(cost));
  const auto worst =
      std::ranges::max_element(screens, {}, [&](const auto& screen) { return figure(screen.second); });
  state.counters[name + "_median"] = Median(values);
  state.counters[name + "_worst"] = figure(worst->second);
  state.counters[name + "_worst_screen"] = worst->first;
}

void Report(benchmark::State& state, const std::map<int, ViewCost>& views, const std::string& name,
            double ViewCost::*figure) {
  Report<ViewCost>(state, views, name, [=](const ViewCost& cost) { return cost.*figure; });
}

void Views(benchmark::State& state) {
  std::optional<Tour> tour;
  for (auto _ : state) {
    tour.emplace();
    for (int play = 0; play < kPlayThroughs; ++play) tour->PlayThrough();
  }
  const Tour& played = tour.value();
  state.counters["views"] = played.views.size();
  Report(state, played.views, "draw_calls", &ViewCost::drawCalls);
  Report(state, played.views, "triangles", &ViewCost::triangles);
  Report(state, played.views, "shadow_redraw_draw_calls", &ViewCost::shadowRedrawDrawCalls);
  Report(state, played.views, "shadow_redraw_triangles", &ViewCost::shadowRedrawTriangles);
  Report(state, played.views, "frame_ms", &ViewCost::frameMs);
  Report(state, played.views, "processor_ms", &ViewCost::processorMs);
  Report(state, played.views, "resident_mb", &ViewCost::residentMb);
  Report<ChangeCost>(state, played.changes, "glide_ms", &ChangeCost::glideMs);
  Report<ChangeCost>(state, played.changes, "arrival_ms", &ChangeCost::arrivalMs);
  Report<ChangeCost>(state, played.changes, "settling_ms", &ChangeCost::settlingMs);
  Report<ChangeCost>(state, played.changes, "change_ms", &ChangeCost::WorstMs);
  // The frames of a change may take two frames' time. A frame lasts at least as long as the frame loop gives
  // it, however little a frame at rest takes to draw.
  const double frameTime = std::max<double>(state.counters["frame_ms_median"], 1000.0 / kFramesPerSecond);
  const double slow = 2 * frameTime;
  state.counters["change_limit_ms"] = slow;
  state.counters["slow_changes"] = static_cast<double>(std::ranges::count_if(
      played.changes, [=](const auto& change) { return change.second.WorstMs() > slow; }));
  state.counters["title_ms"] = played.titleMs;
  state.counters["foresight_frame_ms_worst"] = played.foresightMs;
  for (size_t play = 0; play < played.residentAfterPlays.size(); ++play)
    state.counters[fmt::format("resident_mb_after_play_{}", play + 1)] = played.residentAfterPlays[play];
}

void StartToTitle(benchmark::State& state) {
  for (auto _ : state) {
    WindowlessGame game;
    game.Settle();
    game.Draw();
  }
}

void UndrawnPlayThrough(benchmark::State& state) {
  double gameSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    WindowlessGame game;
    game.Settle();
    state.ResumeTiming();
    Player(game).Finish();
    gameSeconds += game.GetWorld().Time();
  }
  state.counters["game_seconds"] = {gameSeconds, benchmark::Counter::kIsRate};
}

BENCHMARK(StartToTitle)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(UndrawnPlayThrough)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Views)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tarnwick
