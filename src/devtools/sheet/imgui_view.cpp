#include "devtools/sheet/imgui_view.h"

#include <imgui.h>

#include <span>

#include "engine/scene/world.h"

namespace tarnwick {
namespace {

/// ImGui's sizes are meant for a mouse; a finger wants them this much larger.
constexpr float kTouchScale = 2;
constexpr float kFontSize = 13 * kTouchScale;
/// ImGui refuses a frame that takes no time.
constexpr float kInstant = 1e-4f;

std::shared_ptr<const Bitmap> BuildFont(ImFontAtlas& atlas) {
  ImFontConfig font;
  font.SizePixels = kFontSize;
  atlas.AddFontDefault(&font);
  uint8_t* pixels = nullptr;
  Size size;
  atlas.GetTexDataAsRGBA32(&pixels, &size.x, &size.y);
  return std::make_shared<Bitmap>(Bitmap{size, {pixels, pixels + size.x * size.y * Bitmap::kChannels}});
}

// ImGui counts from the top left, with y down.
Vec2 ToLocal(Rect area, float x, float y) { return {area.min.x + x, area.max.y - y}; }

std::vector<Corner> CornersOf(const ImDrawList& list, const ImDrawCmd& command, Rect area) {
  std::vector<Corner> corners;
  for (const ImDrawIdx index : std::span(list.IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
    const ImDrawVert& vertex = list.VtxBuffer[index];
    const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
    corners.push_back({ToLocal(area, vertex.pos.x, vertex.pos.y),
                       {vertex.uv.x, vertex.uv.y},
                       {color.x, color.y, color.z, color.w}});
  }
  return corners;
}

Rect ClipOf(const ImDrawCmd& command, const Placement& placement) {
  const auto [left, top, right, bottom] = command.ClipRect;
  const Rect local{ToLocal(placement.area, left, bottom), ToLocal(placement.area, right, top)};
  return placement.ToScreen(local).Intersection(placement.clip);
}

}  // namespace

void ImGuiView::Point(Vec2 pixel, bool pressed) {
  ImGui::SetCurrentContext(m_Context.get());
  const Placement placement = PlacementOf(Self());
  const Vec2 local = placement.ToLocal(pixel);
  ImGui::GetIO().MousePos = {local.x - placement.area.min.x, placement.area.max.y - local.y};
  ImGui::GetIO().MouseDown[0] = pressed;
  RunFrame(0);
}

void ImGuiView::Draw(const Placement& placement, std::vector<Sprite>& sprites) const {
  ImGui::SetCurrentContext(m_Context.get());
  const ImDrawData* frame = ImGui::GetDrawData();
  if (!frame) return;
  for (const ImDrawList* list : std::span(frame->CmdLists, frame->CmdListsCount)) {
    for (const ImDrawCmd& command : list->CmdBuffer) {
      const Rect clip = ClipOf(command, placement);
      if (clip.IsEmpty() || command.ElemCount == 0) continue;
      sprites.push_back({.bitmap = m_Font,
                         .toScreen = placement.toScreen,
                         .clip = clip,
                         .triangles = CornersOf(*list, command, placement.area)});
    }
  }
}

void ImGuiView::Awake() {
  m_Context = {ImGui::CreateContext(), ImGui::DestroyContext};
  ImGui::SetCurrentContext(m_Context.get());
  ImGui::GetIO().IniFilename = nullptr;
  ImGui::GetStyle().ScaleAllSizes(kTouchScale);
  m_Font = BuildFont(*ImGui::GetIO().Fonts);
}

void ImGuiView::RunFrame(float seconds) {
  ImGui::SetCurrentContext(m_Context.get());
  const Vec2 extent = PlacementOf(Self()).area.Extent();
  ImGui::GetIO().DisplaySize = {extent.x, extent.y};
  ImGui::GetIO().DeltaTime = std::max(seconds, kInstant);
  ImGui::NewFrame();
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
  ImGui::Begin("View", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
  Compose();
  ImGui::End();
  ImGui::Render();
}

void ImGuiPointer::OnPointerDown(Vec2 point) { Self().Get<ImGuiView>()->Point(point, true); }

void ImGuiPointer::OnPointerUp() { Self().Get<ImGuiView>()->Point(GetWorld().PointerPosition(), false); }

}  // namespace tarnwick
