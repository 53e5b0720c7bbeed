// Measures the real game, without a window. Times are of the wall clock, since drawing runs on all cores.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <map>

#include "platform/heap.h"
#include "player/player.h"

namespace tarnwick {
namespace {

double Milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

/// Of all threads together, and so little disturbed by whatever else the machine is doing.
double ProcessorMilliseconds() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

double ResidentMegabytes() {
  long pages = 0;
  long residentPages = 0;
  std::ifstream("/proc/self/statm") >> pages >> residentPages;
  return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

struct ViewCost {
  double drawCalls, triangles, frameMs, processorMs, firstFrameMs, residentMb;
  double shadowRedrawDrawCalls, shadowRedrawTriangles;  ///< Of a frame that draws all shadows again.
};

ViewCost Measure(WindowlessGame& game) {
  const auto frame = [&] { return Milliseconds([&] { game.Draw(); }); };
  ViewCost cost{.firstFrameMs = frame()};
  const DrawStats stats = game.Draw();
  cost.drawCalls = stats.drawCalls;
  cost.triangles = stats.triangles;
  std::vector<double> frames(3);
  const double start = ProcessorMilliseconds();
  std::ranges::generate(frames, frame);
  cost.processorMs = (ProcessorMilliseconds() - start) / static_cast<double>(frames.size());
  cost.frameMs = Median(frames);
  const DrawStats redrawn = game.DrawShadowsAgain();
  cost.shadowRedrawDrawCalls = redrawn.drawCalls;
  cost.shadowRedrawTriangles = redrawn.triangles;
  ReturnFreedMemory();
  cost.residentMb = ResidentMegabytes();
  // Takes back the memory that every frame needs, so that the next view does not pay for it.
  game.Draw();
  return cost;
}

/// Plays to the end, and measures every screen the first time that the camera comes to rest on it.
std::map<int, ViewCost> TourOfAllViews() {
  WindowlessGame game;
  game.Settle();
  std::map<int, ViewCost> views{{0, Measure(game)}};
  Pose lastPose;
  int stillFrames = 0;
  game.afterFrame = [&] {
    const Pose pose = game.GetWorld().FindWithTag("MainCamera")->LocalPose();
    stillFrames = pose.ToMatrix() == std::exchange(lastPose, pose).ToMatrix() ? stillFrames + 1 : 0;
    if (stillFrames == 1 && !views.contains(GameRecord::nowScreenNo))
      views[GameRecord::nowScreenNo] = Measure(game);
  };
  Player(game).Finish();
  return views;
}

void Report(benchmark::State& state, const std::map<int, ViewCost>& views, const std::string& name,
            double ViewCost::*figure) {
  std::vector<double> values;
  values.reserve(views.size());
  for (const auto& [screenNo, cost] : views) values.push_back(cost.*figure);
  const auto worst =
      std::ranges::max_element(views, {}, [=](const auto& view) { return view.second.*figure; });
  state.counters[name + "_median"] = Median(values);
  state.counters[name + "_worst"] = worst->second.*figure;
  state.counters[name + "_worst_screen"] = worst->first;
}

void Views(benchmark::State& state) {
  KeepHeapTight();
  std::map<int, ViewCost> views;
  for (auto _ : state) views = TourOfAllViews();
  state.counters["views"] = views.size();
  Report(state, views, "draw_calls", &ViewCost::drawCalls);
  Report(state, views, "triangles", &ViewCost::triangles);
  Report(state, views, "shadow_redraw_draw_calls", &ViewCost::shadowRedrawDrawCalls);
  Report(state, views, "shadow_redraw_triangles", &ViewCost::shadowRedrawTriangles);
  Report(state, views, "frame_ms", &ViewCost::frameMs);
  Report(state, views, "processor_ms", &ViewCost::processorMs);
  Report(state, views, "first_frame_ms", &ViewCost::firstFrameMs);
  Report(state, views, "resident_mb", &ViewCost::residentMb);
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
