/*
 * Runs text steps against a Stage and collects the pictures they take. Run finds the step by its
 * first word in kSteps and hands the remaining words to its method, which reads them in order from
 * one stream. Steps share the stage, so what one moves, hides or adds stays so for those after it.
 * Camera steps end in Shoot, which keeps the picture and prints its cost.
 */
#include "view/viewer.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

#include "engine/animation/animator.h"
#include "engine/content/lua_files.h"

namespace tarnwick::view {
namespace {

constexpr Color kBackdrop{0.36f, 0.34f, 0.40f, 1};
// Used by "eye" when no FOV is given; "frame" and "around" get theirs from Stage::Frame.
constexpr float kRoomFov = 66;
constexpr float kFramingYaw = -25;
constexpr float kFramingPitch = 15;
/// Long enough for fires to be alight.
constexpr float kWarmUpSeconds = 1;

// Also skips the blanks before the next word, so trailing ones do not count as more. eof is tested
// first, since reading on from there would set the stream's failbit.
bool HasMore(std::istream& words) { return !words.eof() && !(words >> std::ws).eof(); }

template <class T>
T Read(std::istream& words) {
  T value{};
  if (!(words >> value)) throw ContentError("an argument is missing or malformed");
  return value;
}

template <>
Vec3 Read(std::istream& words) {
  std::string text = Read<std::string>(words);
  std::ranges::replace(text, ',', ' ');
  std::istringstream numbers(text);
  // Braces fix the order of evaluation from left to right, so x, y and z cannot be swapped.
  return {Read<float>(numbers), Read<float>(numbers), Read<float>(numbers)};
}

// The fallback is only for words that have run out. A malformed one still throws.
template <class T>
T ReadOr(std::istream& words, T fallback) {
  return HasMore(words) ? Read<T>(words) : fallback;
}

// Prints each path from the listed object down, like "door/handle" for a child of "door". "hidden"
// tells of the object's own switch only, not of a hidden parent.
void PrintTree(const Object& object, const std::string& prefix) {
  for (const auto& child : object.OwnedChildren()) {
    const Vec3 at = child->Position();
    fmt::print("{}{}  {:.2f},{:.2f},{:.2f}{}\n", prefix, child->Name(), at.x, at.y, at.z,
               child->IsActiveSelf() ? "" : "  hidden");
    PrintTree(*child, prefix + child->Name() + "/");
  }
}

}  // namespace

// Run and Help both read this table, so a new step needs just a row and a method.
const Viewer::Step Viewer::kSteps[] = {
    {"view", "NUMBER...", "a picture from each of these rows of the camera sheet", &Viewer::View},
    {"look", "{FIELDS}", "a picture from lib.camera's view{FIELDS}", &Viewer::Look},
    {"eye", "X,Y,Z X,Y,Z [FOV]", "a picture from the first point towards the second", &Viewer::Eye},
    {"frame", "PATH [YAW [PITCH]]", "a picture that the object fills", &Viewer::Frame},
    {"around", "PATH [COUNT [PITCH]]", "such pictures from all round it", &Viewer::Around},
    {"again", "", "another picture from the same place", &Viewer::Again},
    {"show", "PATH", "makes the object active", &Viewer::Show},
    {"hide", "PATH", "makes it inactive", &Viewer::Hide},
    {"place", "PATH X,Y,Z", "sets its local position", &Viewer::Place},
    {"turn", "PATH X,Y,Z", "sets its local angles", &Viewer::Turn},
    {"add", "TEMPLATE X,Y,Z [YAW]", "adds a copy, whose path is its name", &Viewer::Add},
    {"play", "PATH STATE", "starts a state of the object's Animator", &Viewer::Play},
    {"wait", "SECONDS", "lets time pass", &Viewer::Wait},
    {"list", "PATH", "prints the objects below it and where they are", &Viewer::List},
};

// With a template the stage's own subject is an empty node, so the building is not made for
// nothing. m_Subject is made from m_Stage, which therefore has to be declared before it.
Viewer::Viewer(const Launch& launch, const Template& source, const std::string& node)
    : m_ContentFolder(launch.content),
      m_Stage(launch, source ? "{}" : node),
      m_Subject(m_Stage.Add(source ? source : Stage::kSubject)) {
  m_Stage.GetCamera().background = kBackdrop;
  if (!source) m_Stage.Wait(kWarmUpSeconds);
}

std::string Viewer::Help() {
  std::string help;
  for (const Step& step : kSteps)
    help += fmt::format("  {:<7}{:<23}{}\n", step.name, step.parameters, step.help);
  return help;
}

void Viewer::Run(const std::string& step) {
  // Shoot prints m_Step beside each picture, so it is set before the step runs.
  Within(m_Step = step, [&] {
    std::istringstream words(step);
    const Step* found = std::ranges::find(kSteps, Read<std::string>(words), &Step::name);
    if (found == std::end(kSteps)) throw ContentError("there is no such step");
    (this->*found->run)(words);
    // Checked after the step, whose effect has already taken place by then.
    if (HasMore(words)) throw ContentError("there are too many arguments");
  });
}

void Viewer::View(std::istream& words) {
  // The sheet is evaluated on first use and kept for later "view" steps.
  if (m_Rows.IsNil()) m_Rows = Evaluate("require('scene.building').cameras");
  do {
    const int number = Read<int>(words);
    const auto row =
        std::ranges::find(m_Rows.Items(), number, [](const Value& r) { return r["screen"].AsInt(); });
    if (row == m_Rows.Items().end()) throw ContentError(fmt::format("there is no view {}", number));
    // Each picture gets its own label: "view 3 5" prints as "view 3" and "view 5".
    m_Step = fmt::format("view {}", number);
    ShootRow(*row);
  } while (HasMore(words));
}

void Viewer::Look(std::istream& words) {
  std::string fields;
  // Takes the rest of the line unsplit, since the fields may hold blanks. "look {fov = 40}"
  // becomes camera.row(0, camera.view {fov = 40}).
  std::getline(words, fields);
  ShootRow(Evaluate("camera.row(0, camera.view" + fields + ")"));
}

void Viewer::Eye(std::istream& words) {
  const Vec3 from = Read<Vec3>(words);
  const Vec3 at = Read<Vec3>(words);
  // Doubled braces come out of fmt as single ones, so the point 1,2,3 is written as {1, 2, 3}.
  ShootRow(Evaluate(
      fmt::format("camera.row(0, camera.view{{ from = {{{}, {}, {}}}, at = {{{}, {}, {}}}, fov = {} }})",
                  from.x, from.y, from.z, at.x, at.y, at.z, ReadOr(words, kRoomFov))));
}

void Viewer::Frame(std::istream& words) {
  const Object& object = ReadObject(words);
  // YAW comes before PITCH in the step but after it in the angles, so it has to be read on a line
  // of its own. A given yaw is absolute; the default is relative to the object's.
  const float yaw = ReadOr(words, object.Euler().y + kFramingYaw);
  m_Stage.Frame(object, {ReadOr(words, kFramingPitch), yaw, 0});
  Shoot();
}

void Viewer::Around(std::istream& words) {
  const Object& object = ReadObject(words);
  const int count = ReadOr(words, 4);
  const float pitch = ReadOr(words, kFramingPitch);
  for (int i = 0; i < count; ++i) {
    // Four pictures stand 90 degrees apart: at -25, 65, 155 and 245 from the object's own yaw. A
    // count of zero or less takes none.
    m_Stage.Frame(object, {pitch, object.Euler().y + kFramingYaw + 360.0f * i / count, 0});
    Shoot();
  }
}

// The object is evaluated before the argument, as C++17 guarantees, so the path is read before the
// numbers. Turn and Play rely on this too.
void Viewer::Place(std::istream& words) { ReadObject(words).SetLocalPosition(Read<Vec3>(words)); }

void Viewer::Turn(std::istream& words) { ReadObject(words).SetLocalEuler(Read<Vec3>(words)); }

void Viewer::Add(std::istream& words) {
  Object& copy = m_Stage.Add({Read<std::string>(words)});
  // Unlike "place" and "turn", this sets position and angles in the world.
  copy.SetPosition(Read<Vec3>(words));
  copy.SetEuler({0, ReadOr(words, 0.0f), 0});
}

// Only starts the state; a "wait" step lets it move on.
void Viewer::Play(std::istream& words) { ReadObject(words).Get<Animator>()->Play(Read<std::string>(words)); }

void Viewer::Wait(std::istream& words) { m_Stage.Wait(Read<float>(words)); }

void Viewer::List(std::istream& words) { PrintTree(ReadObject(words), ""); }

Object& Viewer::ReadObject(std::istream& words) {
  const std::string path = Read<std::string>(words);
  // The subject is searched before the root, so a path found below the subject hides the same path
  // among added copies.
  for (Object* top : {&m_Subject, &m_Stage.GetWorld().Root()}) {
    if (const Ref<Object> found = top->TryFind(path)) return *found;
  }
  throw ContentError("there is no object \"" + path + "\"");
}

// Reads the Lua files and makes a new sandbox on each call, so no expression sees globals left by
// another. `camera` is in scope for the expression.
Value Viewer::Evaluate(const std::string& expression) const {
  LuaModules modules = ReadLuaFiles(m_ContentFolder);
  modules["!step"] = {"the step",
                      "local camera = require 'lib.camera' return { value = " + expression + " }"};
  return LuaSandbox(modules).Run("!step", "value");
}

// Rows of the camera sheet and those made by camera.row share these columns, so "view", "look" and
// "eye" all end here.
void Viewer::ShootRow(const Value& row) {
  const auto at = [&](const char* column) { return row[column].AsFloat(); };
  Camera& camera = m_Stage.GetCamera();
  camera.Self().SetLocalPose(
      {{at("posx"), at("posy"), at("posz")}, FromEuler({at("rotatex"), at("rotatey"), at("rotatez")})});
  camera.fieldOfView = at("fov");
  camera.nearClip = at("NearClipPlane");
  Shoot();
}

void Viewer::Shoot() {
  m_Shots.push_back(m_Stage.Shot());
  // Drawn once more for the counts, which Shot does not give. The shot is already stored, so
  // numbers start at 1 and match the files of SaveEach.
  const DrawStats stats = m_Stage.GetDisplay().Draw(m_Stage.GetWorld());
  fmt::print("{}: {}: {} draw calls, {} triangles\n", m_Shots.size(), m_Step, stats.drawCalls,
             stats.triangles);
}

}  // namespace tarnwick::view
