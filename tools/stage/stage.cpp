/*
 * Builds a world from the Lua content plus one module for the subject, and takes pictures of it.
 * Frame gathers an object's vertices in view space, finds the nearest eye that sees them all and
 * moves the camera there; Shot then captures what the camera sees. Time passes only in Wait.
 */
#include "stage/stage.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/components.h"
#include "engine/content/lua_files.h"
#include "engine/scene/renderer.h"

namespace tarnwick {
namespace {

constexpr float kFrameSeconds = 1.0f / 60;
constexpr float kFramingFov = 30;
constexpr float kFramingMargin = 1.06f;

// The subject is pasted in as Lua code. For kBuilding the module reads: return { templates = {
// ['Stage/Subject'] = require('scene.building').room } }.
LuaModules WithSubject(LuaModules modules, const std::string& subject) {
  // This name comes before all others, so that no module runs which the subject does not need.
  modules["!stage"] = {
      "the stage", fmt::format("return {{ templates = {{ ['{}'] = {} }} }}", Stage::kSubject.name, subject)};
  return modules;
}

void AddPoints(const Piece& piece, const Mat4& matrix, std::vector<Vec3>& points) {
  for (const Vertex& vertex : piece.shape->BuildMesh().vertices)
    points.push_back(TransformPoint(matrix, vertex.position));
}

void AddPoints(const Object& object, const Mat4& toView, std::vector<Vec3>& points) {
  if (const Renderer* renderer = object.TryGet<Renderer>(); renderer && renderer->GetModel()) {
    for (const Piece& piece : renderer->GetModel()->pieces) {
      AddPoints(piece, toView * object.WorldMatrix() * piece.matrix, points);
    }
  }
  // An inactive child is skipped with all below it, so hidden parts do not widen the picture. The
  // object first asked for is not tested.
  for (const auto& child : object.OwnedChildren()) {
    if (child->IsActiveSelf()) AddPoints(*child, toView, points);
  }
}

/// Pushes the four sides of a view along +z up against the points, and gives the eye where they meet.
Vec3 ClosestEye(const std::vector<Vec3>& points, Vec2 slope) {
  // Needs at least one point. An eye e sees p if |p.x - e.x| <= slope * (p.z - e.z), and likewise
  // for y. So high is the largest e - slope * e.z allows, and low the smallest e + slope * e.z.
  // With x from -1 to 1 at z 0 and slope 0.5, they are 1 and -1, and depth is -2.
  Vec2 high(std::numeric_limits<float>::lowest());
  Vec2 low(std::numeric_limits<float>::max());
  for (const Vec3& point : points) {
    high = glm::max(high, Vec2(point) - slope * point.z);
    low = glm::min(low, Vec2(point) + slope * point.z);
  }
  const Vec2 depth = (low - high) / (2.0f * slope);
  // The smaller depth is further back, so both width and height fit.
  return {(low + high) / 2.0f, std::min(depth.x, depth.y)};
}

}  // namespace

Stage::Stage(const Launch& launch, const std::string& subject)
    : m_Machine(launch), m_Content(WithSubject(ReadLuaFiles(launch.content), subject)) {
  AddEngineComponents(m_Classes);
  // Content may name components that are not registered here, such as those of the game.
  m_Classes.SkipUnknown();
  m_Camera.layers = ~0;
}

Object& Stage::Add(const Template& source) {
  if (!m_Content.Find(source.name)) throw ContentError("there is no template \"" + source.name + "\"");
  const Ref<Object> copy = m_World.Instantiate(source, m_World.Root());
  if (!copy) throw ContentError("the template \"" + source.name + "\" is faulty");
  return *copy;
}

void Stage::Remove(Object& object) {
  object.Destroy();
  // A frame of no length follows Destroy, so the world moves on without time passing.
  m_World.RunFrame(0);
}

void Stage::Wait(float seconds) {
  // Time goes in whole frames: 0.5 seconds makes 30, and a negative time none.
  for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames)
    m_World.RunFrame(kFrameSeconds);
}

void Stage::Frame(const Object& object, Vec3 euler) {
  const Quat rotation = FromEuler(euler);
  std::vector<Vec3> points;
  AddPoints(object, glm::mat4_cast(glm::inverse(rotation)), points);
  // An effect has no shapes, and is given the room of a character.
  if (points.empty()) {
    const Vec3 center = glm::inverse(rotation) * object.Position();
    points = {center - 1.0f, center + 1.0f};
  }
  // Dividing by the margin narrows the view that is fitted, so the eye stands back and leaves a
  // rim.
  const Vec2 slope = Vec2(m_Camera.Aspect(), 1) * std::tan(glm::radians(kFramingFov / 2)) / kFramingMargin;
  const Vec3 eye = ClosestEye(points, slope);
  // The eye was found in view space and is turned back into the world here.
  m_CameraObject.SetLocalPose({rotation * eye, rotation});
  m_Camera.fieldOfView = kFramingFov;
  // A quarter of the distance to the nearest point: 8 units away gives 2.
  m_Camera.nearClip = (std::ranges::min(points, {}, &Vec3::z).z - eye.z) / 4;
}

Bitmap Stage::Shot() { return GetDisplay().Capture(m_World, m_Camera.PixelRect()); }

}  // namespace tarnwick
