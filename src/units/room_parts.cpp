/*
 * Collects the path settings of a unit's parts and resolves them to room objects. Sources are
 * added first, Describe then binds and checks their settings, and Find looks the objects up in the
 * order of Paths, which is also the order of the indexes.
 */
#include "units/room_parts.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "units/numbered.h"

namespace tarnwick {

RoomParts::RoomParts(const char* tagSetting)
    : m_TagSetting(tagSetting), m_Tag(tagSetting ? "" : Tag::kRoomController) {}

void RoomParts::AddPath(std::string setting) { m_Sources.push_back({std::move(setting), false, 1, {""}}); }

void RoomParts::AddNumberedPaths(std::string_view stem, int count) {
  for (int i = 0; i < count; ++i) AddPath(Numbered(stem, i) + "Pass");
}

void RoomParts::AddPathList(std::string setting, int count) {
  // Even a count of 0 gets one entry to begin with, so the list is never created empty.
  m_Sources.push_back(
      {std::move(setting), true, size_t(count), std::vector<std::string>(std::max(count, 1))});
}

void RoomParts::AddNumberedLists(std::string_view stem, int lists, int count) {
  for (int i = 0; i < lists; ++i) AddPathList(Numbered(stem, i) + "Pass", count);
}

void RoomParts::Describe(Description& d) {
  if (m_TagSetting) d.Setting(m_TagSetting, m_Tag);
  if (m_HasCommonPath) d.Setting(FIELD(m_ObjKyotsuPass));
  for (auto& [setting, isList, count, paths] : m_Sources) {
    isList ? d.Setting(setting, paths) : d.Setting(setting, paths.front());
    d.Requires(paths.size() >= count, setting + " is too short");
  }
  d.Requires(!m_Tag.empty(), "its parts need a tag");
  for (const std::string& path : Paths()) {
    // A full path equal to the common one means that the part's own path is empty.
    d.Requires(path != m_ObjKyotsuPass, "one of its parts has no path");
    d.Finds(m_Tag, path);
  }
}

void RoomParts::Find(World& world) {
  for (const std::string& path : Paths()) m_Objects.emplace_back(*world.FindWithTag(m_Tag)->Find(path));
}

std::vector<std::string> RoomParts::Paths() const {
  std::vector<std::string> all;
  for (const Source& source : m_Sources) {
    // With five paths listed, a count of 3 uses the first three and a count of 0 all five. The
    // minimum keeps the loop inside a list that is shorter than its count.
    const size_t used = source.count > 0 ? std::min(source.count, source.paths.size()) : source.paths.size();
    for (size_t i = 0; i < used; ++i) all.push_back(m_ObjKyotsuPass + source.paths[i]);
  }
  return all;
}

}  // namespace tarnwick
