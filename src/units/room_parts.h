#pragma once

#include <string>
#include <vector>

#include "core/tags.h"
#include "engine/scene/description.h"

namespace tarnwick {

/// The objects of the room that a unit drives, found by paths in its settings and counted in the order in
/// which those were added. They outlive the unit.
class RoomParts {
 public:
  /// Without a setting for the tag, the paths start at the room's root.
  explicit RoomParts(const char* tagSetting);

  /// "m_ObjKyotsuPass" stands before every path.
  void AddCommonPath() { m_HasCommonPath = true; }
  void AddPath(std::string setting);
  /// STEM1Pass and onward.
  void AddNumberedPaths(std::string_view stem, int count);
  /// A list of which `count` paths are used, or with a count of 0 all.
  void AddPathList(std::string setting, int count);
  /// Such lists, named STEM1Pass and onward.
  void AddNumberedLists(std::string_view stem, int lists, int count);

  void Describe(Description& d);
  /// Throws if one is missing.
  void Find(World& world);

  int Count() const { return std::ssize(Paths()); }
  Object& operator[](int index) const { return *m_Objects.at(index); }

 private:
  struct Source {
    std::string setting;
    bool isList;
    size_t count;
    std::vector<std::string> paths;
  };

  std::vector<std::string> Paths() const;

  const char* m_TagSetting;
  std::string m_Tag;
  bool m_HasCommonPath = false;
  std::string m_ObjKyotsuPass;
  std::vector<Source> m_Sources;
  std::vector<Ref<Object>> m_Objects;
};

}  // namespace tarnwick
