/*
 * Turns a tree of content values into a tree of Blueprints in one recursive walk. ReadObject
 * starts an object, and ReadContents sorts its items into components, child objects and plain
 * groups, whose shapes AddPiece gathers into the object's model. The reader keeps the path of
 * names for error messages, and the place within the template for the hash of a placed model.
 */
#include "engine/content/blueprint.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/base/hash.h"

namespace tarnwick {
namespace {

// The table test comes first, since looking up a field in a flag or a number throws.
bool IsComponent(const Value& item) { return item.IsTable() && !item["class"].IsNil(); }

bool IsObject(const Value& node) {
  return !node["name"].IsNil() || !node["tag"].IsNil() || std::ranges::any_of(node.Items(), IsComponent);
}

Pose ReadPose(const Value& node) {
  Pose pose;
  if (const Value& v = node["pos"]; !v.IsNil()) pose.position = Within("pos", [&] { return v.AsVec3(); });
  if (const Value& v = node["rot"]; !v.IsNil())
    pose.rotation = Within("rot", [&] { return FromEuler(v.AsVec3()); });
  if (const Value& v = node["scale"]; !v.IsNil()) pose.scale = Within("scale", [&] { return v.AsVec3(); });
  return pose;
}

// Adding 0 turns -0 into 0 and leaves other numbers alone, so matrices that compare equal also
// have equal bits when they are hashed.
Mat4 WithoutNegativeZeros(const Mat4& matrix) { return matrix + 0.0f; }

class BlueprintReader {
 public:
  // `groups` leads from this node's parent space to the nearest object above. An object at (2, 0,
  // 0) in a plain group at (0, 1, 0) gets the position (2, 1, 0).
  Blueprint ReadObject(const Value& node, const std::string& defaultName, const Mat4& groups) {
    Blueprint object;
    object.name = node["name"].IsNil() ? defaultName : node["name"].AsText();
    // A throw skips the pop below on purpose: ReadBlueprint needs the names that are still here.
    m_Path.push_back(object.name);
    node.AllowOnly({"name", "tag", "active", "layer", "pos", "rot", "scale", "shape", "material"});
    // With `tag = false` a node still counts as an object, but its tag stays empty.
    if (const Value& v = node["tag"]; !v.IsNothing()) object.tag = v.AsText();
    if (const Value& v = node["active"]; !v.IsNil()) object.active = v.AsFlag();
    if (const Value& v = node["layer"]; !v.IsNil()) object.layer = v.AsInt();
    // Without a group in between, the pose is kept as written and spared the way through a matrix
    // and back.
    object.pose = groups == Mat4(1) ? ReadPose(node) : Pose::FromMatrix(groups * ReadPose(node).ToMatrix());
    const Mat4 parentPlace = std::exchange(m_Place, m_Place * object.pose.ToMatrix());
    Model model;
    ReadContents(node, Mat4(1), object, model);
    // This must come before m_Place is put back. Children restore it themselves, so here it is
    // again the place of this object.
    model.placedHash = Hasher().Add(model.hash).Add(WithoutNegativeZeros(m_Place)).Result();
    m_Place = parentPlace;
    if (!model.pieces.empty()) object.model = std::make_shared<const Model>(std::move(model));
    m_Path.pop_back();
    return object;
  }

  /// The object that is being read; after a throw, the one at fault.
  std::string Path() const {
    std::string path;
    for (const std::string& name : m_Path) path += (path.empty() ? "" : "/") + name;
    return path;
  }

 private:
  // `matrix` leads from the node to the object that owns the model. Only plain groups extend it; a
  // child object starts again from the identity.
  void ReadContents(const Value& node, const Mat4& matrix, Blueprint& object, Model& model) {
    if (!node["shape"].IsNil()) AddPiece(node, matrix, model);
    for (const Value& item : node.Items()) {
      if (item.IsNothing()) continue;
      if (IsComponent(item)) {
        object.components.push_back(item);
      } else if (IsObject(item)) {
        object.children.push_back(ReadObject(item, "", matrix));
      } else {
        item.AllowOnly({"pos", "rot", "scale", "shape", "material"});
        ReadContents(item, matrix * ReadPose(item).ToMatrix(), object, model);
      }
    }
  }

  void AddPiece(const Value& node, const Mat4& matrix, Model& model) {
    const Value& shapeValue = node["shape"];
    const Value& materialValue = node["material"];
    // Equal descriptions share one shape or material within a template. A missing material is
    // cached too, under the hash of nil.
    auto& shape = m_Shapes[shapeValue.Hash()];
    if (!shape) shape = Within("shape", [&] { return ReadShape(shapeValue); });
    auto& material = m_Materials[materialValue.Hash()];
    if (!material)
      material = Within("material", [&] { return std::make_shared<Material>(ReadMaterial(materialValue)); });
    model.pieces.push_back({shape, material, matrix});
    model.bounds.Add(shape->LocalBounds().Transformed(matrix));
    model.hash =
        Hasher().Add(model.hash).Add(shapeValue.Hash()).Add(materialValue.Hash()).Add(matrix).Result();
  }

  std::vector<std::string> m_Path;
  Mat4 m_Place{1};  ///< Of the object that is being read, within its template.
  std::unordered_map<uint64_t, std::shared_ptr<const Shape>> m_Shapes;
  std::unordered_map<uint64_t, std::shared_ptr<const Material>> m_Materials;
};

}  // namespace

// A bad position in the child "door" of "hall" reads "hall/door: pos: expected 3 numbers".
Blueprint ReadBlueprint(const Value& root, const std::string& defaultName) {
  BlueprintReader reader;
  try {
    return reader.ReadObject(root, defaultName, Mat4(1));
  } catch (const ContentError& error) {
    throw ContentError(reader.Path() + ": " + error.what());
  }
}

}  // namespace tarnwick
