#pragma once

#include "app/windowless_machine.h"
#include "engine/content/content_library.h"
#include "engine/scene/camera.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/world.h"

namespace tarnwick {

/// A world without game logic, and one camera: where the viewer and the cooker put the content to look at it.
class Stage {
 public:
  static constexpr const char* kBuilding = "require('scene.building').room";
  /// The template made of the constructor's `subject`.
  static inline const Template kSubject{"Stage/Subject"};

  /// `subject` is a Lua expression for a node, which need not be part of any template.
  explicit Stage(const Launch& launch, const std::string& subject = kBuilding);

  World& GetWorld() { return m_World; }
  WindowlessDisplay& GetDisplay() { return m_Machine.GetDisplay(); }
  Camera& GetCamera() { return m_Camera; }

  /// A copy of a template at the top of the world. Throws ContentError.
  Object& Add(const Template& source);
  void Remove(Object& object);
  void Wait(float seconds);
  /// Looks along `euler` from just so far away that all that shows of the object is in the picture.
  void Frame(const Object& object, Vec3 euler);
  Bitmap Shot();

 private:
  WindowlessMachine m_Machine;
  Services m_Services = m_Machine.GetServices();
  ComponentRegistry m_Classes;
  ContentLibrary m_Content;
  World m_World{m_Services, m_Content, m_Classes};
  Object& m_CameraObject = m_World.CreateObject("Camera");
  Camera& m_Camera = m_CameraObject.Add<Camera>();
};

}  // namespace tarnwick
