/*
 * Builds the Lua scene that the unit tests run in, and drives and inspects it. The constructor
 * joins the helpers, the unit's class and settings, and the scene into one script, loads it and
 * enters the unit. Taps then go to the unit's buttons, listeners gather the messages that it sends
 * into one shared list, and AddLook turns objects into text that tests can compare. Leave destroys
 * the screen while the room and GameRecord stay, which lets a test come back to either.
 */
#include "unit_bench.h"

#include <fmt/format.h>

#include <sstream>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/renderer.h"
#include "support/gestures.h"
#include "units/components.h"
#include "units/shown_in_room.h"

namespace tarnwick {
namespace {

// Comes first in the script, so that the settings can use these locals. named adds before it
// joins, so named("Button", 19, -1) gives Button0 to Button18. columns numbers its parts on from
// one column to the next: columns(2, 3) gives { "1", "2", "3" } and { "4", "5", "6" }, to be put
// after "Part". numbered fills in the setting names, so paths("m_Dial", 2) gives m_Dial1Pass =
// "Part1" and m_Dial2Pass = "Part2".
constexpr char kHelpers[] = R"(
  local canvas, lock, tables = require "lib.canvas", require "lib.lock", require "lib.tables"
  local times, merge = tables.times, tables.merge

  local function named(stem, count, from) return times(count, function(i) return stem .. i + (from or 0) end) end
  local function parts(count, from) return named("Part", count, from) end
  local function pictures(count) return named("picture", count) end
  local function numbered(form, count, value)
    local settings = {}
    for i = 1, count do settings[form:format(i)] = value(i) end
    return settings
  end
  local function paths(stem, count) return numbered(stem .. "%dPass", count, function(i) return "Part" .. i end) end
  local function columns(count, height)
    local function column(i) return named("", height, (i - 1) * height) end
    return merge({ m_Tag = "RoomController", m_ObjKyotsuPass = "Part" }, numbered("m_Obj%dPass", count, column))
  end
  local function gauges(count)
    return numbered("m_Memori%dObj", count, function(i) return named("GrpMemori/Image" .. i .. "_", count) end)
  end
  -- The first position at 1 and the last at `last`.
  local function ends(count, last)
    return times(count, function(i) return i == 1 and 1 or i == count and last or 0 end)
  end

  local ONE, ALL = { m_OnHint = true, m_HintNo = 7 }, { m_OnHint = true, m_HintNo = { 7 } }
  local TAG, TAG_NAME = { m_Tag = "RoomController" }, { m_TagName = "RoomController" }
  local ITEM = { m_OnDeleteItem = true, m_DeleteItemNo = 17 }
  local ITEMS = { m_OnDeleteItem = true, m_DeleteItemNo = { 17, 18 } }
  local SEND = { m_OnSendMessage = true, m_SendTag = "PanelWall", m_SendMessage = "Open" }
  local COLORS, LIT = { "#FF0000", "#00FF00", "#0000FF" }, { m_OffColor = "#000000", m_OnColor = "#FFFF00" }
  local SIDES = { m_LeftButtonPass = "Part1", m_RightButtonPass = "Part2" }
)";

// Must match the key under which the scene script returns the screen.
constexpr char kScreen[] = "Bench/Screen";

// Reads class and settings, which the constructor declares just before it. Buttons stand in
// columns 78 apart, from -273 to 273, and the lettered ones run from Button1a to Button3d. For the
// three classes in wired, all buttons but OK are plain canvas buttons. Part n stands at (n, 0, 0),
// which is where the tests expect it at rest. The event and screen in success must agree with
// kSolvedEvent and the tests' "OnScreenButton 300".
constexpr char kScene[] = R"(
  local names = tables.join({ "OKButton", "LeftButton", "RightButton", "UpButton", "DownButton" },
    named("Button", 19, -1), named("UpButton", 6), named("DownButton", 6),
    times(12, function(i) return "Button" .. (i + 3) // 4 .. tables.cycle({ "a", "b", "c", "d" }, i) end))
  local wired = ({ ButtonOshiColor = true, ButtonOshiScaleUp = true, IroAwase = true })[class]
  local buttons = tables.map(names, function(name, i)
    local place = { name = name, size = 72, pos = { i % 8 * 78 - 273, i // 8 * 78 } }
    return wired and name ~= "OKButton" and canvas.button(place) or lock.button(name, place)
  end)
  local function group(name, make, children)
    return canvas.group(merge({ name = name }, tables.map(children, function(child) return make { name = child } end)))
  end
  local marks = times(25, function(i) return ("Image%d_%d"):format((i + 4) // 5, (i - 1) % 5 + 1) end)
  local success = { m_EventNo = 50, m_OnMoveScreenAfterUnlock = true, m_MoveScreenNo = 300 }
  local unit = lock.unit {
    C["UnitShikake" .. class](success, table.unpack(settings)),
    C.AudioSource { clip = "crank" }, lock.buttons(buttons), lock.guide(6),
    group("GrpTextObj", canvas.text, named("Text", 6)), group("GrpMemori", canvas.image, marks),
    group("GrpZukei", canvas.image, named("Image", 6)), group("GrpRomanSuji", canvas.image, named("Image", 5)),
  }
  -- The first parts have faces, as a lock's tiles do, for as many values as a letter has.
  local function faces(i)
    return i <= 6 and merge({ name = "Faces" }, times(26, function(k) return { name = "Face" .. k, active = k == 1 } end))
  end
  local function part(i) return { name = "Part" .. i, pos = { i, 0, 0 }, C.Renderer {}, faces(i) } end
  local room = tables.join(times(20, part), {
    C.ShikakeIroAwaseColor { m_Color = COLORS }, C.ShikakeIroAwaseColor3 { m_Color = COLORS },
    { name = "ShikakeObj", { name = "Box", C.Listener {} } },
  })
  local scene = tables.map({ "UIController", "AudioMixerController", "PanelWall", "ItemController" },
    function(tag) return { name = tag, tag = tag, C.Listener {} } end)
  return {
    Scene = tables.join(scene, { merge({ name = "Room", tag = "RoomController" }, room), canvas.canvas {} }),
    ["Bench/Screen"] = canvas.group { unit },
  }
)";

// Shared by all listeners of all benches, in order of arrival; it outlives a bench, so each new
// one empties it.
std::vector<std::string> heard;

struct Listener : Component {
  void Describe(Description& d) override {
    for (const char* name : {"DispLockImage", "UnlockLockImage", "PlayButtonTapSound", "PlayLockKeySound",
                             "PlayLeverSound", "UnDispMoveButton", "OnScreenButton", "DeleteItem", "Open"}) {
      d.messages.push_back({name, [name](const std::any& argument) {
                              // Null unless the argument holds an int, so a message with any other
                              // argument, or none, is recorded by its name alone.
                              const int* number = std::any_cast<int>(&argument);
                              heard.push_back(number ? fmt::format("{} {}", name, *number) : name);
                            }});
    }
  }
};

std::string Spelt(Color color) { return fmt::format("({} {} {})", color.r, color.g, color.b); }

// Appends an active object and then its children. An inactive one is left out with everything
// below it, so switching a face or a mark changes the text.
void AddLook(const Object& object, std::string& look) {
  if (!object.IsActiveSelf()) return;
  look += "\n" + object.Name();
  // The origin shows where the object is, the other two points how it is turned and scaled.
  // Rounding to thousandths hides float noise: an origin at (1, 0, -0.05) is written as 1000 0
  // -50.
  for (const Vec3& point : {Vec3(0), kUp, kForward}) {
    const Vec3 moved = object.LocalPose().ToMatrix() * Vec4(point, 1);
    for (int axis = 0; axis < 3; ++axis) look += fmt::format(" {}", std::lround(moved[axis] * 1000));
  }
  if (const auto* renderer = object.TryGet<Renderer>()) look += Spelt(renderer->GetColor());
  if (const auto* image = object.TryGet<Image>()) look += image->GetPicture().name + Spelt(image->GetColor());
  if (const auto* text = object.TryGet<Text>()) look += text->GetText();
  for (const auto& child : object.OwnedChildren()) AddLook(*child, look);
}

}  // namespace

// The braces around the settings make them one list of tables, which the scene unpacks behind its
// own success table.
UnitBench::UnitBench(std::string_view unitClass, std::string_view settings)
    : TestScene(fmt::format("{} local class, settings = '{}', {{ {} }} {}", kHelpers, unitClass, settings,
                            kScene)) {
  GameRecord::Open(fakes.saveStore);
  // Components have to be registered before Load, since the scene script creates them by name.
  AddUnitComponents(classes);
  classes.Add<Listener>();
  Load();
  Enter();
  // Entering already sends messages, such as DispLockImage; tests start with an empty list.
  TakeHeard();
}

// Stops short of MoveEnd, so the unit exists but its OK button cannot be tapped yet.
void UnitBench::Create() {
  m_Screen = world.Instantiate({kScreen}, (*this)["Canvas"]);
  RunFrames();
}

void UnitBench::Enter() {
  Create();
  Unit().Send("MoveEnd");
}

void UnitBench::Leave() {
  m_Screen->Destroy();
  Settle();
}

void UnitBench::TapButton(std::string_view name) {
  // Splits at the first digit: "Down2" becomes DownButton2 and "3a" Button3a. Without a digit the
  // search gives npos, which min turns into the length, so that substr stays in range and "OK"
  // becomes OKButton.
  const size_t number = std::min(name.find_first_of("0123456789"), name.size());
  Tap(*Unit().Find(fmt::format("GrpButtonObj/{}Button{}", name.substr(0, number), name.substr(number))));
}

void UnitBench::Play(std::string_view taps) {
  std::istringstream words{std::string(taps)};
  for (std::string name; words >> name;) {
    TapButton(name);
    Settle();
  }
}

// Call Leave first, and Enter or Create before using Unit again, as this makes no screen.
// GameRecord is not opened anew, so solved events and stored input carry over into the new room.
void UnitBench::Rebuild() {
  Load();
  ShowUnitsInRoom(world, kScreen);
  RunFrames();
}

// Needs a screen, unlike RoomLook, which also works after Leave.
std::string UnitBench::Look() {
  std::string look = RoomLook();
  AddLook(Unit(), look);
  return look;
}

std::string UnitBench::RoomLook() {
  std::string look;
  AddLook((*this)["Room"], look);
  return look;
}

std::string UnitBench::Stored() const {
  std::string stored;
  // Entries follow one another without a separator; the expected texts are for a single unit's
  // entry.
  for (const auto& [key, digits] : GameRecord::shikakePass) stored.append(key).append("=").append(digits);
  return stored;
}

std::vector<std::string> UnitBench::TakeHeard() { return std::exchange(heard, {}); }

}  // namespace tarnwick
