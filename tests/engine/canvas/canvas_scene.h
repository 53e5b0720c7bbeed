/*
 * Gives the canvas tests a scene with a camera, an ear and the nodes passed in. Widgets send their
 * messages to the ear, which keeps names, a drag position and a slider value for the test to read.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/canvas/placement.h"
#include "engine/canvas/slider.h"
#include "support/test_scene.h"

namespace tarnwick {

/// Keeps the names of the messages that it gets.
class Ear : public Component {
 public:
  void Describe(Description& d) override {
    for (const char* name : {"A", "B", "Down", "Up", "Tap", "Begin", "End"}) {
      d.Message(name, [this, name] { heard.emplace_back(name); });
    }
    d.Message("Drag", [this] { draggedTo = GetWorld().PointerPosition(); });
    d.Message(METHOD(Slid));
  }

  void Slid(const Ref<Slider>& slider) { value = slider->GetValue(); }

  std::vector<std::string> heard;
  Vec2 draggedTo{0};
  // Lies outside the slider's range of 0 to 1, so it shows that no value has arrived yet.
  float value = -1;
};

/// The given nodes, a camera at the origin that sees 640 pixels as 2 units at depth 1, and an ear tagged
/// "Ear".
struct CanvasScene : TestScene {
  static constexpr Vec2 kMiddle{320, 568};

  // The field of view makes one unit at depth 1 cover 320 pixels, and so 160 at depth 2.
  explicit CanvasScene(const std::string& nodes)
      : TestScene(R"(
          local ui = require "lib.canvas"
          local function cube(size) return { shape = { kind = "box", size = size }, material = {} } end
          return { Scene = {
            { name = "Camera", tag = "MainCamera", C.Camera{ fieldOfView = math.deg(2 * math.atan(568 / 320)) } },
            { name = "Ear", tag = "Ear", C.Ear{} },)" +
                  nodes + "} }") {
    classes.Add<Ear>();
    Load();
    RunFrames();
  }

  Ear& GetEar() { return *(*this)["Ear"].Get<Ear>(); }
  std::vector<std::string> TakeHeard() { return std::exchange(GetEar().heard, {}); }
  Rect PixelsOf(std::string_view path) { return PlacementOf((*this)[path]).VisibleRect(); }
};

// Compares all four edges at once, with a total distance below 0.1 pixel allowed.
MATCHER_P4(Spans, left, bottom, right, top, "") {
  const Vec4 actual{arg.min, arg.max};
  *result_listener << "spans " << actual.x << " " << actual.y << " " << actual.z << " " << actual.w;
  return glm::distance(actual, Vec4(left, bottom, right, top)) < 0.1f;
}

}  // namespace tarnwick
