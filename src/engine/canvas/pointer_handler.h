#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tarnwick {

/// A component that the pointer works. On a canvas it is hit through its object's image or one under it;
/// without an image, through its own rectangle. Points are pixels from the bottom left.
class PointerHandler : public Component {
 public:
  void Describe(Description& d) override { d.Setting("target", m_Target); }

  /// What it does not take goes on to a handler above it.
  virtual bool TakesTaps() const { return true; }
  virtual bool TakesDrags() const { return false; }

  virtual void OnPointerDown(Vec2 /*point*/) {}
  virtual void OnPointerUp() {}
  /// The pointer went up over what it went down on, and nothing else has dragged it away.
  virtual void OnTap() {}
  virtual void OnBeginDrag(Vec2 /*start*/) {}
  virtual void OnDrag(Vec2 /*point*/) {}
  virtual void OnEndDrag() {}

 protected:
  /// A setting that names a message for the target, which the content check then holds to it.
  void Binding(Description& d, std::string name, std::string& message) const;
  /// Does nothing for a message that is not set.
  void Notify(const std::string& message, const std::any& argument = {}) const;

 private:
  std::string m_Target = ".";  ///< A path from the own object, or "@Tag/path".
};

}  // namespace tarnwick
