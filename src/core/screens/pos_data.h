#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tarnwick {

/// An authored table. Only its first sheet is read.
template <class Row>
struct DataSheets {
  using Param = Row;

  struct Sheet {
    void Describe(Description& d) {
      d.Setting(FIELD(name));
      d.Setting(FIELD(list));
    }

    std::string name;
    std::vector<Param> list;
  };

  void Describe(Description& d) { d.Setting(FIELD(sheets)); }
  std::span<const Param> Rows() const {
    return sheets.empty() ? std::span<const Param>() : sheets.front().list;
  }

  std::vector<Sheet> sheets;
};

/// The camera's pose for one screen.
struct CameraPosRow {
  void Describe(Description& d);

  int screen = 0;
  float posx = 0, posy = 0, posz = 0;
  float rotatex = 0, rotatey = 0, rotatez = 0;
  float fov = 0, fov919 = 0, fov12 = 0;
  float NearClipPlane = 0;
};

/// The pose of an item's model in the zoom board.
struct ItemPosRow {
  void Describe(Description& d);
  Pose ToPose() const { return {{x, y, z}, FromEuler({rx, ry, rz}), {sx, sy, sz}}; }

  int itemno = 0;
  float x = 0, y = 0, z = 0;
  float rx = 0, ry = 0, rz = 0;
  float sx = 1, sy = 1, sz = 1;
};

/// The size of an item's picture, in the bar and zoomed. Row k belongs to item k.
struct ItemSizeRow {
  void Describe(Description& d);

  int sizex = 0, sizey = 0;
  int zoomsizex = 0, zoomsizey = 0;
};

using Entity_CameraPos = DataSheets<CameraPosRow>;
using Entity_ItemPos = DataSheets<ItemPosRow>;
using Entity_ItemSize = DataSheets<ItemSizeRow>;

/// Holds the three data sheets.
class PosData : public Component {
 public:
  static const PosData& Of(World& world);

  void Describe(Description& d) override;

  std::span<const CameraPosRow> CameraRows() const { return m_CameraPosData.Rows(); }
  /// Each is null if the sheet has no such row.
  const CameraPosRow* FindCameraPos(int screenNo) const;
  const ItemPosRow* FindItemPos(int itemNo) const;
  const ItemSizeRow* FindItemSize(int itemNo) const;

 private:
  Entity_CameraPos m_CameraPosData;
  Entity_ItemPos m_ItemPosData;
  Entity_ItemSize m_ItemSizeData;
};

}  // namespace tarnwick
