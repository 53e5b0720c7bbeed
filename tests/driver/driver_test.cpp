/*
 * Drives a windowless game through the text commands of driver::Serve and checks the JSON answers
 * against the game's own state. The fixture writes a small scene into a temporary folder, starts
 * the game on it and sends one command per call of Ask. Pixels here count from the top left, at
 * half a pixel to a canvas unit.
 */
#include "driver/driver.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/canvas/slider.h"
#include "platform/png.h"
#include "support/strict_log.h"
#include "support/write_file.h"

namespace tarnwick {
namespace {

using Json = nlohmann::json;

// At 320 by 568 a canvas unit is half a pixel.
constexpr std::string_view kScene = R"(
  local canvas = require "lib.canvas"
  return { templates = { LoadingScene = { canvas.canvas{
    canvas.button{ name = "Covered", size = 50, anchor = "top_left", pivot = "top_left" },
    canvas.button{ name = "Red", size = { 200, 100 }, anchor = "top_left", pivot = "top_left", color = "#FF0000" },
    canvas.slider{ size = { 400, 100 }, onChange = "OnChange" },
    canvas.group{ name = require("debug_mode").on and "Debug" or "Plain" },
  } } } })";

// The order of the members matters: the folder must exist before the launch names it, and the
// content must be written before the game is built from it. The log is built first and destroyed
// last, so it outlasts the game.
class DriverTest : public testing::Test {
 protected:
  DriverTest() { m_Game.Settle(); }

  /// Writes the scene and the shipped library into the content folder, before the game loads it.
  static const Launch& WithContent(const Launch& launch) {
    WriteFile(launch.content / "scene.lua", kScene);
    copy(ShippedFolder("content") / "lib", launch.content / "lib");
    return launch;
  }

  // The input ends after the one line, which lets Serve return. Parsing the whole output also
  // demands that the answer is a single JSON value.
  Json Ask(const std::string& line) {
    std::stringstream in(line + "\n"), out;
    driver::Serve(m_Game, in, out);
    return Json::parse(out.str());
  }

  Ref<Object> Find(const std::string& name) {
    return m_Game.GetWorld().Root().Find("LoadingScene/Canvas/" + name);
  }

  StrictLog m_Log;
  TemporaryFolder m_Folder;
  Launch m_Launch{.content = m_Folder.Path() / "content", .size = Size(320, 568), .debug = true};
  WindowlessGame m_Game{WithContent(m_Launch)};
};

// Receives the slider's message and does nothing with it, because the test reads the value from
// the slider itself.
class SliderOwner : public Component {
  void Describe(Description& d) override {
    d.Message("OnChange", [] {});
  }
};

TEST_F(DriverTest, TargetsTapsAndPicturesAllCountFromTheTopLeft) {
  const Json targets = Ask("targets")["targets"];
  // Covered lies wholly beneath Red and is left out, so Red and the slider remain.
  ASSERT_EQ(targets.size(), 2u);
  EXPECT_EQ(targets[1], (Json{{"path", "LoadingScene/Canvas/Red"}, {"rect", {0, 0, 100, 50}}}));

  // The space in the name shows that the command takes the rest of its line as the path.
  const auto file = m_Folder.Path() / "a shot.png";
  ASSERT_EQ(Ask("shot " + file.string())["ok"], true);
  const std::optional<Bitmap> shot = LoadPng(file);
  if (!shot) FAIL() << "the shot cannot be read";
  EXPECT_EQ(shot->size, Size(320, 568));
  EXPECT_THAT(std::span(shot->At(50, 25), 4), testing::ElementsAre(255, 0, 0, 255));

  Find("Slider")->Add<SliderOwner>();
  const Ref<Slider> slider = Find("Slider")->Get<Slider>();
  // The slider is 200 pixels wide around x = 160, so it runs from 60 to 260. A tap at 110 gives
  // (110 - 60) / 200 = 0.25, and a drag to 210 gives 0.75 although it ends far above the track.
  Ask("tap 110 280");
  EXPECT_NEAR(slider->GetValue(), 0.25f, 0.01f);
  Ask("drag 110 280 210 100");
  EXPECT_NEAR(slider->GetValue(), 0.75f, 0.01f);
}

TEST_F(DriverTest, WaitsInWholeFrames) {
  const double before = m_Game.GetWorld().Time();
  // Extra blanks and a trailing carriage return are part of the test.
  EXPECT_EQ(Ask(" wait  0.5 \r"), (Json{{"ok", true}}));
  EXPECT_NEAR(m_Game.GetWorld().Time() - before, 0.5, 1e-4);
}

TEST_F(DriverTest, ABadCommandIsRefusedAndChangesNothing) {
  const double before = m_Game.GetWorld().Time();
  // Covers missing, surplus and malformed arguments. The byte \xff is not valid UTF-8, yet the
  // answer must still parse as JSON.
  for (const char* line : {"", "fly", "\xff", "tap 1", "tap 1 2 3", "tap 1 nan", "wait -1", "wait 1e30",
                           "wait 1s", "settle now", "shot /no/such/folder.png"}) {
    const Json answer = Ask(line);
    EXPECT_TRUE(answer["ok"] == false && answer.contains("error")) << line;
  }
  EXPECT_EQ(m_Game.GetWorld().Time(), before);
}

// Never stops reporting itself busy, so the world cannot come to rest.
class Restless : public Component {
  bool IsBusy() const override { return true; }
  void Update(float) override {}
};

TEST_F(DriverTest, SettleGivesUpOnAGameThatNeverRests) {
  Find("Red")->Add<Restless>();
  EXPECT_EQ(Ask("settle")["ok"], false);
}

TEST_F(DriverTest, DebugModeReachesTheContent) { EXPECT_TRUE(Find("Debug")); }

TEST(ParseSize, TakesOnlyTwoSaneSides) {
  EXPECT_EQ(ParseSize("540x960"), Size(540, 960));
  for (const char* text : {"", "540", "540x", "540,960", "540x960x1", "0x0", "-540x960", "99999x960"})
    EXPECT_THROW(ParseSize(text), std::invalid_argument) << text;
}

}  // namespace
}  // namespace tarnwick
