/*
 * Walks the active objects under a root and lists the texts that overflow their rectangle, leave
 * the screen, are too small or overlap. Each text is compared with those visited before it, so an
 * overlapping pair is reported once, under the later one.
 */
#include "engine/canvas/text_faults.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"

namespace tarnwick {
namespace {

constexpr float kSmallestReadable = 15;
/// Blocks are measured from line to line, so they may touch this far before their ink does.
constexpr Vec2 kSlack{1};

struct Block {
  std::string path;
  Rect pixels;
};

Rect Inset(Rect rect) { return {rect.min + kSlack, rect.max - kSlack}; }
// Only the inner rectangle shrinks: 0 to 101 still fits in 0 to 100, but 0 to 102 does not. The
// slack is in whatever unit the two share, canvas units or pixels.
bool Holds(Rect outer, Rect inner) { return outer.Intersection(Inset(inner)) == Inset(inner); }

class TextAudit {
 public:
  void Visit(const Object& object) {
    if (!object.IsActive()) return;
    if (const auto* text = object.TryGet<Text>(); text && text->IsShown() && !text->GetText().empty()) {
      Check(*text, PlacementOf(object));
    }
    for (const auto& child : object.OwnedChildren()) Visit(*child);
  }

  std::vector<std::string> faults;

 private:
  void Check(const Text& text, const Placement& placement) {
    const std::string path = text.Self().Path();
    const Rect block = text.BlockIn(placement.area);
    const Rect pixels = placement.ToScreen(block);
    // A clip other than the viewport means that something cuts the text on purpose, so lying
    // outside it is no fault.
    const bool masked = placement.clip != CanvasViewport(text.GetWorld());
    if (!Holds(placement.area, block)) faults.push_back(path + ": the text overflows its rectangle");
    if (!masked && !Holds(placement.clip, pixels)) faults.push_back(path + ": the text leaves the screen");
    if (text.SizeIn(placement.area) < kSmallestReadable) faults.push_back(path + ": the text is too small");
    // Only the part within the clip counts, so text that is cut away overlaps nothing.
    CheckOverlap({path, Inset(pixels).Intersection(placement.clip)});
  }

  void CheckOverlap(const Block& block) {
    for (const Block& other : m_Blocks) {
      if (block.pixels.Intersection(other.pixels).IsEmpty()) continue;
      faults.push_back(block.path + ": the text overlaps " + other.path);
    }
    // Added after the loop, so that a block is not compared with itself.
    m_Blocks.push_back(block);
  }

  std::vector<Block> m_Blocks;
};

}  // namespace

std::vector<std::string> FindTextFaults(const Object& root) {
  TextAudit audit;
  audit.Visit(root);
  return audit.faults;
}

}  // namespace tarnwick
