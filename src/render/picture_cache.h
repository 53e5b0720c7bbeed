#pragma once

#include <filesystem>
#include <future>
#include <limits>
#include <map>
#include <optional>
#include <string>

#include "render/gl/texture.h"
#include "render/recent_cache.h"

namespace tarnwick {

/// The cooked pictures by name, loaded when they are wanted and kept while there is room.
class PictureCache {
 public:
  /// A picture, and whether any of it lets the background through.
  struct Picture {
    Texture texture;
    bool hasAlpha = false;
    Size finest{0};  ///< Of the finest level on the card.
  };

  /// Ask for the whole of a picture's detail: as a size, and as a span.
  static constexpr Vec2 kAllDetail{std::numeric_limits<float>::infinity()};
  static constexpr float kWholeSpan = std::numeric_limits<float>::infinity();

  explicit PictureCache(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

  /// For the canvas and for sprites: it ends at its edges, and lasts until the frame ends. The empty name is
  /// plain white; so is a missing picture, which is logged. `shown` is the size in pixels at which the whole
  /// picture would be drawn (see ShownSize): a picture first shown small is kept without the detail that it
  /// cannot show, and is read again in full if it is later shown larger.
  const Texture& Get(std::string_view name, Vec2 shown = kAllDetail);
  /// For models: it goes on beyond its edges. `span` is the number of pixels over which the whole picture
  /// would be drawn where it is seen the largest (see PictureSpan); as with sprites, a picture is kept
  /// without the detail that it cannot show, and is read again in full if it is later seen larger.
  std::shared_ptr<const Picture> GetTiled(std::string_view name, float span = kWholeSpan);
  /// Gets many ready for models at once, on all cores. A gliding view (`hurried`) does not wait for a picture
  /// that it has to read again in full: until that is read, on another thread, GetTiled gives it the picture
  /// as it was. A view that does not glide waits for those of its pictures that are being read, unless it
  /// has them with the detail that it needs.
  void LoadTiled(const std::map<std::string_view, float>& spanByName, bool hurried = false);
  /// For a view that is got ready over several frames, behind a cover or on the way to it: starts reading
  /// those of the pictures that are missing on other threads, so that the frames keep their time, and puts in
  /// those that have been read. Gives whether
  /// all are in. A picture that is being read is waited for when it is got.
  bool ReadAside(const std::map<std::string_view, float>& spanByName);
  /// The spans over which models may come to draw their pictures in this frame, wherever the views turn. A
  /// picture that has stayed held with far more detail than that for a while is read again with less, on
  /// another thread: a view that came close to it would otherwise hold it in full for as long as it stays.
  void Need(const std::map<std::string_view, float>& spanByName);
  /// The latest of a picture that models hold, which may be one read again since.
  std::shared_ptr<const Picture> Latest(std::string_view name, const std::shared_ptr<const Picture>& held);
  void EndFrame();

 private:
  using Pictures = RecentCache<std::string, Picture>;

  static constexpr size_t kSpriteBytes = 6 << 20;
  static constexpr size_t kTiledBytes = 16 << 20;

  /// Read and made ready for the graphics card, on any thread.
  struct Prepared {
    bool found = false;
    TextureLevels levels;
    Sampling sampling;
    bool hasAlpha = false;
  };
  using Readings = std::map<std::string, std::future<Prepared>, std::less<>>;

  /// The detail wanted of a picture: the size at which it is shown or, for a model's, the span over which it
  /// is drawn, which gives a size only once the picture is read.
  struct Detail {
    Vec2 shown = kAllDetail;
    float span = kWholeSpan;
  };

  Prepared Prepare(std::string_view name, bool tiled, const Detail& detail) const;
  Prepared PrepareTiled(std::string_view name, float span) const {
    return Prepare(name, true, {.span = span});
  }
  /// What is known, or else what should be read, and with what detail.
  Pictures::Held FindTiled(std::string_view name, float& span);
  static Pictures::Held Keep(std::string_view name, const Prepared& prepared, Pictures& in);
  /// Reads a known picture again in full on another thread, if it lacks the detail for a span.
  void StartRereading(std::string_view name, float span);
  void StartReading(std::string_view name, float span);
  /// Puts in what has been read so far.
  void TakeFinishedReadings();
  /// Puts in a picture read on another thread, waiting for it if need be.
  Pictures::Held Take(Readings::iterator reading);
  /// Reads those again with less detail that have held too much for long enough.
  void ShedSurplus();

  std::filesystem::path m_Folder;
  Pictures m_Sprites{kSpriteBytes};
  std::vector<Pictures::Held> m_Replaced;  ///< Until the frame ends, as whoever got them may still draw them.
  Pictures m_Tiled{kTiledBytes};
  std::map<std::string, float, std::less<>> m_Needed;       ///< In this frame, by name.
  std::map<std::string, int, std::less<>> m_SurplusFrames;  ///< How long each has held too much in a row.
  /// On other threads: again, with more or with less detail, or for the first time. Last, so gone first: they
  /// read the folder.
  Readings m_Readings;
};

/// The size at which a picture with square texels is shown, if its whole would span `span` pixels.
Vec2 ShownSize(Size picture, float span);

/// Whether the picture was drawn to let its background through.
bool HasAlpha(const Bitmap& bitmap);

/// Repeats along each axis on which the picture's opposite edges meet. Otherwise, as with noise, it is
/// mirrored, which leaves no seam.
Sampling TilingOf(const Bitmap& bitmap);

}  // namespace tarnwick
