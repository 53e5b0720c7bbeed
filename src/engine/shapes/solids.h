#pragma once

// The kinds of shape. Each is centred on the origin unless it says otherwise, and its front faces -z, from
// where a picture reads unmirrored. `detail` multiplies the number of steps in every curve.

#include "engine/shapes/shape.h"

namespace tarnwick {

using ShapePtr = std::shared_ptr<const Shape>;

/// `size`, `bevel`, `cell` (vertex spacing), `faces` ("front top", all without it), `worn` (the brightness of
/// the bevels), `grain` (the axis, "x", "y" or "z", along which the picture's width runs).
ShapePtr ReadBox(const Value& description, float detail);

/// `profile` ({radius, y} points, going up on the outside) turned about y; `smooth` (in `steps` a span),
/// `sides`, `arc` ({from, to}: 0 is the front and 90 the right). The picture is wrapped round it.
ShapePtr ReadLathe(const Value& description, float detail);

/// `radius` (one, or one an axis), `sides`.
ShapePtr ReadEllipsoid(const Value& description, float detail);

/// A ring about y: `radius`, `thickness` (the radius of its section), `sides`, `steps` (round the section),
/// `arc`.
ShapePtr ReadTorus(const Value& description, float detail);

/// `outline` and `holes` ({x, y} points, either way round), `depth` along z, `bevel`, `cell` (no inner
/// vertices without it), `fit` (the picture spans the outline).
ShapePtr ReadExtrusion(const Value& description, float detail);

/// A smooth `path` in `steps` a span, with round ends unless `open`; `radius` (one, or a list spread along
/// it), `sides`.
ShapePtr ReadTube(const Value& description, float detail);

/// A flat picture: `size`, `cell`, `uv` ({left, top, right, bottom}), `repeats`.
ShapePtr ReadPanel(const Value& description, float detail);

/// A flat round picture: `radius`, `sides`, `cell`.
ShapePtr ReadDisc(const Value& description, float detail);

/// `rows` of points (seen from outside, each runs to the right and the first is lowest), smoothed in `steps`
/// a span; `two_sided`. The picture spans it.
ShapePtr ReadSurface(const Value& description, float detail);

/// A six-sided spike standing on y = 0: `radius`, `height`. Across each facet u runs from -1 to 1; v rises
/// to 1.2.
ShapePtr ReadCrystal(const Value& description, float detail);

}  // namespace tarnwick
