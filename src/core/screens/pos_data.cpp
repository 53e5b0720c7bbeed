/*
 * Registers the columns of the three data sheets and looks up their rows. Camera and item poses
 * are searched by the number stored in the row, while item sizes are found by position. A failed
 * lookup gives null, which callers have to test.
 */
#include "core/screens/pos_data.h"

#include <algorithm>

#include "core/tags.h"
#include "engine/scene/world.h"

namespace tarnwick {
namespace {

template <class Row>
const Row* FindRow(std::span<const Row> rows, int Row::*key, int number) {
  // Rows may stand in any order; among duplicates the first wins. The pointer leads into the table
  // itself, so it holds only while the table is unchanged.
  const auto found = std::ranges::find(rows, number, key);
  return found != rows.end() ? &*found : nullptr;
}

}  // namespace

void CameraPosRow::Describe(Description& d) {
  d.Setting(FIELD(screen));
  d.Setting(FIELD(posx));
  d.Setting(FIELD(posy));
  d.Setting(FIELD(posz));
  d.Setting(FIELD(rotatex));
  d.Setting(FIELD(rotatey));
  d.Setting(FIELD(rotatez));
  d.Setting(FIELD(fov));
  d.Setting(FIELD(fov919));
  d.Setting(FIELD(fov12));
  d.Setting(FIELD(NearClipPlane));
}

void ItemPosRow::Describe(Description& d) {
  d.Setting(FIELD(itemno));
  d.Setting(FIELD(x));
  d.Setting(FIELD(y));
  d.Setting(FIELD(z));
  d.Setting(FIELD(rx));
  d.Setting(FIELD(ry));
  d.Setting(FIELD(rz));
  d.Setting(FIELD(sx));
  d.Setting(FIELD(sy));
  d.Setting(FIELD(sz));
}

void ItemSizeRow::Describe(Description& d) {
  d.Setting(FIELD(sizex));
  d.Setting(FIELD(sizey));
  d.Setting(FIELD(zoomsizex));
  d.Setting(FIELD(zoomsizey));
}

// The world must already hold a tagged object with this component, as neither lookup is tested.
const PosData& PosData::Of(World& world) { return *world.FindWithTag(Tag::kPosData)->Get<PosData>(); }

void PosData::Describe(Description& d) {
  d.Setting(FIELD(m_CameraPosData));
  d.Setting(FIELD(m_ItemPosData));
  d.Setting(FIELD(m_ItemSizeData));
}

const CameraPosRow* PosData::FindCameraPos(int screenNo) const {
  return FindRow(CameraRows(), &CameraPosRow::screen, screenNo);
}

const ItemPosRow* PosData::FindItemPos(int itemNo) const {
  return FindRow(m_ItemPosData.Rows(), &ItemPosRow::itemno, itemNo);
}

const ItemSizeRow* PosData::FindItemSize(int itemNo) const {
  const std::span rows = m_ItemSizeData.Rows();
  // With 40 rows, items 0 to 39 have a size, and -1 or 40 gives null.
  return itemNo >= 0 && itemNo < std::ssize(rows) ? &rows[itemNo] : nullptr;
}

}  // namespace tarnwick
