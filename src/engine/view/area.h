#pragma once

#include "engine/math/bounds.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// The light that fills a place, lamps apart. The defaults are those of a warm hall.
struct Ambience {
  Color sky = Color::Hex(0x858AA9);     ///< From above.
  Color ground = Color::Hex(0x8C756F);  ///< From below.
  Color key = Color::Hex(0xFFEED5);     ///< The one light that casts shadows.
  float keyStrength = 1.2f;
  float keyYaw = -140;  ///< Where it stands, seen from what it lights.
  float keyElevation = 43;
  bool keyFollowsView = true;  ///< Its yaw counts from the camera's, so every wall is lit alike.
  float keyBeyondPool = 0.2f;  ///< The share of it that is left far from what the camera looks at.
  Color haze = kBlack;
  float hazeDistance = 0;  ///< At which two thirds of a thing's colour is haze; 0 for clear air.
};

/// A box of the world with a light of its own. Models, lamps and cameras belong to the smallest one that
/// holds them, and a camera draws only its own area and those seen from there.
class Area : public Component {
 public:
  /// Another area, by its object's name. With a size, it shows only through that box, which is turned by
  /// `yaw` degrees about the vertical, like a doorway in a slanted wall.
  struct Sight {
    std::string area;
    Vec3 center{0};
    Vec3 size{0};
    float yaw = 0;
    float within = 0;  ///< If above 0, it is not drawn from further away than this from `center`.
    Vec3 facing{0};    ///< If not zero, it shows only to an eye on this side of `center`.
    /// An object beside this one, such as a door, that closes the box while it is turned by `shutAt` degrees.
    std::string shutBy;
    Vec3 shutAt{0};

    void Describe(Description& d);
  };

  void Describe(Description& d) override;

  /// A box given relative to this object, in the world.
  Bounds WorldBox(Vec3 boxCenter, Vec3 boxSize) const;
  /// The corners of a sight's box, in the world.
  std::array<Vec3, 8> CornersOf(const Sight& sight) const;
  /// Whether an eye in the world sees the sight's box from the side that it faces.
  bool FacesEye(const Sight& sight, Vec3 eye) const;
  /// Whether nothing closes the sight's box.
  bool IsOpen(const Sight& sight) const;
  /// How much of its ambience shows while this many of its lamps burn.
  float Brightness(float burningLamps) const;

  Vec3 center{0};
  Vec3 size{1};
  Ambience ambience;
  std::vector<Sight> sees;

 private:
  float m_Unlit = 1;
  float m_LampsToFill = 1;
};

}  // namespace tarnwick
