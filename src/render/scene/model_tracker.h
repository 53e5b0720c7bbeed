#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <unordered_map>

#include "engine/scene/renderer.h"
#include "render/gpu.h"
#include "render/mesh/mesh_library.h"
#include "render/scene/area_map.h"
#include "render/scene/drawn_part.h"
#include "render/scene/frustum.h"

namespace tarnwick {

/// How finely a view tells things apart.
struct Resolution {
  Vec3 eye{0};
  float pixelAtOne = 0;      ///< The size of a pixel at a distance of one; zero asks for every detail.
  float coarseness = 1;      ///< How many times coarser than a pixel a mesh may be.
  float leastCell = 0;       ///< Nothing smaller than this shows, however near it is.
  bool seesPictures = true;  ///< Or only the shapes, as a shadow does.
  bool gliding = false;      ///< So it may see a picture with too little detail for a while (LoadTiled).
};

/// The pixels over which the whole of a part's picture would be drawn, where the view sees it the largest.
float PictureSpan(const MeshPart& mesh, const Mat4& matrix, const Bounds& bounds,
                  const Resolution& resolution);

/// Follows the world's models from frame to frame, and works out their parts anew only when they change.
class ModelTracker {
 public:
  ModelTracker(std::filesystem::path assets, PictureCache& pictures)
      : m_Meshes(std::move(assets)), m_Pictures(pictures) {}

  /// Sorts the shown models of some layers into their areas.
  void Survey(World& world, uint32_t layerMask, const AreaMap& areas);
  /// An area, as far as a view sees it.
  struct Sighted {
    const Area* area;
    Frustum frustum;
  };

  /// What a call to Prepare had to load.
  enum class Loaded {
    kNothing,  ///< All was there.
    kTheRest,  ///< It loaded all that was missing.
    kSome,     ///< It loaded some by its deadline, and more is missing.
  };
  using Deadline = std::chrono::steady_clock::time_point;

  /// Gets all of the eye's own area ready, so that looking round in it has nothing left to load, and what the
  /// view sees of other areas: all at once, so that their pictures are read side by side; or, by a deadline,
  /// a few models at a time for as long as it lasts, and at least once.
  Loaded Prepare(const Area* own, std::span<const Sighted> others, const Resolution& resolution,
                 std::optional<Deadline> deadline = std::nullopt);
  /// They hold until the next survey. What is far is simplified down to about the size of a pixel.
  PartList PartsWithin(const Area* area, const Frustum& frustum, const Resolution& resolution = {});
  /// Makes ahead, by a deadline, what PartsWithin would make for a view that the camera is about to have:
  /// loads the models that it touches, and coarsens their parts. Whether all is made.
  bool Foresee(const Area* area, const Frustum& frustum, const Resolution& resolution, Deadline deadline);
  /// Lets go of the meshes and pictures that the frame did not want.
  void EndFrame();

 private:
  struct Look {
    const Model* model = nullptr;
    Mat4 matrix{1};
    Color color;
    Color emission;

    bool operator==(const Look&) const = default;
  };

  /// A part with fewer triangles, for a view from far away.
  struct Coarse {
    MeshPart mesh;
    DrawnPart part;
    bool isWorthIt = true;  ///< Or else it saves too little, and the part is drawn as it is.
    double lastSeen = 0;    ///< When a view last drew it.
  };

  struct Entry {
    Ref<Renderer> renderer;
    Look look;
    Bounds bounds;
    double restsFrom = 0;
    bool wanted = false;  ///< In this frame.
    std::shared_ptr<const LitMesh> mesh;
    std::vector<DrawnPart> parts;                     ///< Empty until they are wanted.
    std::map<std::pair<size_t, int>, Coarse> coarse;  ///< By part and level.
  };

  Entry& Track(Renderer& renderer);
  Loaded Prepare(std::span<Entry* const> entries, const Resolution& resolution,
                 std::optional<Deadline> deadline = std::nullopt);
  /// Loads the meshes of the missing models a slice at a time until the deadline, and at least one slice;
  /// gives how many.
  size_t LoadBy(Deadline deadline, std::span<Entry* const> missing);
  /// How many of the missing models to load next, before the deadline: as many pieces to make as the time
  /// left holds at the pace of the loads under a deadline so far, and at least one model.
  size_t SliceSize(std::span<Entry* const> missing, Deadline deadline) const;
  /// The pieces whose meshes loading would make: none for a model whose mesh is still at hand.
  size_t PiecesToMake(const Entry* entry) const;
  size_t PiecesToMake(std::span<Entry* const> entries) const;
  /// Their meshes and pictures.
  void Load(std::span<Entry* const> entries, const Resolution& resolution);
  void LoadMeshes(std::span<Entry* const> entries);
  /// Of the pictures of loaded models.
  static std::map<std::string_view, float> PictureSpans(std::span<Entry* const> entries,
                                                        const Resolution& resolution);
  void PlaceParts(Entry& entry, const Resolution& resolution);
  using PartOf = std::pair<Entry*, DrawnPart*>;

  /// The area's models that the frustum touches.
  std::vector<Entry*> Touching(const Area* area, const Frustum& frustum);
  /// Their placed parts that it touches, each marked restless while its model has lately changed.
  std::vector<PartOf> PartsOf(std::span<Entry* const> touched, const Frustum& frustum) const;
  /// Reads the parts' pictures again where the view comes to see more of them than they were kept with.
  void KeepDetail(std::span<const PartOf> parts, const Resolution& resolution);
  /// For each part, the coarser one that looks the same from where the view sees it, made if it is new; or
  /// null where none does. By a deadline, a share at a time: those left unmade are null too.
  struct CoarseParts {
    std::vector<Coarse*> of;
    bool whole = true;  ///< All were made.
  };
  CoarseParts CoarseOf(std::span<const PartOf> parts, const Resolution& resolution,
                       std::optional<Deadline> deadline = std::nullopt);
  static void MakeCoarse(Coarse& coarse, const DrawnPart& part, int level);
  /// The part itself, its coarser one, or null where that leaves nothing.
  static const DrawnPart* AsSeen(const DrawnPart& part, const Coarse* coarse);

  MeshLibrary m_Meshes;
  PictureCache& m_Pictures;
  double m_Time = 0;
  double m_MsPerPiece = 0;  ///< Of the loads under a deadline so far; or 0 before any.
  std::unordered_map<const Renderer*, Entry> m_Entries;
  std::map<const Area*, std::vector<Entry*>> m_ByArea;
};

}  // namespace tarnwick
