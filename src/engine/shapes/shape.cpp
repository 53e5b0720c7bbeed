/*
 * Builds a shape from its description: the kind's name picks a reader from a table, the reader
 * makes the shape from its own fields, and Retouch wraps the result to apply the fields that
 * shapes have in common.
 */
#include "engine/shapes/shape.h"

#include <algorithm>
#include <array>

#include "engine/shapes/retouch.h"
#include "engine/shapes/shape_fields.h"
#include "engine/shapes/solids.h"

namespace tarnwick {
namespace {

struct Kind {
  std::string_view name;
  ShapePtr (*read)(const Value& description, float detail);
};

// The array's size is written out, so it must change along with the entries.
constexpr std::array<Kind, 10> kKinds{{
    {"box", ReadBox},
    {"lathe", ReadLathe},
    {"ellipsoid", ReadEllipsoid},
    {"torus", ReadTorus},
    {"extrusion", ReadExtrusion},
    {"tube", ReadTube},
    {"panel", ReadPanel},
    {"disc", ReadDisc},
    {"surface", ReadSurface},
    {"crystal", ReadCrystal},
}};

constexpr std::array<std::string_view, 5> kCommonFields{"kind", "detail", "tint", "uv_offset", "dome"};

// Readers such as ReadPanel list just their own fields in AllowOnly, so the common ones are taken
// out first.
Value WithoutCommonFields(const Value& description) {
  std::vector<Value::Field> own;
  for (const Value::Field& field : description.Fields())
    if (std::ranges::count(kCommonFields, field.first) == 0) own.push_back(field);
  return {{}, std::move(own)};
}

}  // namespace

std::shared_ptr<const Shape> ReadShape(const Value& description) {
  const std::string& name = description["kind"].AsText();
  const auto kind = std::ranges::find(kKinds, name, &Kind::name);
  if (kind == kKinds.end()) throw ContentError("unknown shape \"" + name + "\"");
  return Within(name, [&] {
    // The reader gets the stripped description, but Retouch needs the whole one for `tint`,
    // `uv_offset` and `dome`.
    return Retouch(kind->read(WithoutCommonFields(description), ReadPositive(description, "detail", 1)),
                   description);
  });
}

}  // namespace tarnwick
