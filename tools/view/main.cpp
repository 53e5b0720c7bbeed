/*
 * Draws content to PNG files from the command line. Declare fills a Request, whose defaults give
 * four pictures around the building; Show runs its steps on one Viewer, in order, and then saves
 * all the shots as a single sheet or one by one.
 */
#include <algorithm>

#include "app/command_line.h"
#include "platform/png.h"
#include "view/viewer.h"

namespace tarnwick::view {
namespace {

struct Request {
  Launch launch;
  Template source;
  std::string node = Stage::kBuilding;
  std::vector<std::string> steps{"around ."};
  std::filesystem::path output = "view.png";
  int columns = 4;
  bool separate = false;
};

// Needs at least one shot, and all of one size. Five shots in 4 columns make a sheet 4 wide and (5
// + 3) / 4 = 2 high; two shots make it only 2 wide.
Bitmap ContactSheet(const std::vector<Bitmap>& shots, int columns) {
  const int count = static_cast<int>(shots.size());
  const Size cell = shots.front().size;
  Bitmap sheet = Bitmap::Blank(cell * Size(std::min(columns, count), (count + columns - 1) / columns));
  for (int i = 0; i < count; ++i) {
    // Fills row by row: with 4 columns the fifth shot, i = 4, goes to column 0 of row 1.
    const Size corner = cell * Size(i % columns, i / columns);
    for (int y = 0; y < cell.y; ++y)
      std::copy_n(shots[i].At(0, y), shots[i].RowBytes(), sheet.At(corner.x, corner.y + y));
  }
  return sheet;
}

// The extension goes first, so "view.png" becomes "view-1.png", "view-2.png" and so on.
void SaveEach(const std::vector<Bitmap>& shots, std::filesystem::path output) {
  output.replace_extension();
  for (size_t i = 0; i < shots.size(); ++i)
    SavePng(shots[i], fmt::format("{}-{}.png", output.string(), i + 1));
}

void Show(const Request& request) {
  Viewer viewer(request.launch, request.source, request.node);
  for (const std::string& step : request.steps) viewer.Run(step);
  if (request.separate) return SaveEach(viewer.Shots(), request.output);
  // Steps such as "list" take no picture. Then no sheet is written, as ContactSheet could not size
  // it.
  if (!viewer.Shots().empty()) SavePng(ContactSheet(viewer.Shots(), request.columns), request.output);
}

void Declare(CLI::App& options, Request& request) {
  options.name("tarnwick-view");
  options.description("Draws the building, or one thing alone, without any game logic.");
  options.footer("Steps, each in quotes, run in order. A path starts below the subject, which is \".\".\n" +
                 Viewer::Help());
  options.add_option("steps", request.steps, "What to do (default: \"around .\")");
  // If a node is given as well, the template wins: the Viewer then ignores the node.
  options.add_option("-t,--template", request.source.name, "The subject is this template, not the building");
  options.add_option("-n,--node", request.node, "The subject is the node that this Lua expression gives");
  options.add_option("-o,--output", request.output, "The contact sheet (default: view.png)");
  // ContactSheet divides by this, so zero must not get through.
  options.add_option("--columns", request.columns, "Pictures in a row (default: 4)")
      ->check(CLI::PositiveNumber);
  options.add_flag("--separate", request.separate, "Write OUTPUT-1.png and so on, not a sheet");
  AddSizeOption(options, request.launch, "The size of each picture (default: 540x960)");
  AddFolderOption(options, "--content", request.launch.content, "Other content than the game's own");
}

}  // namespace
}  // namespace tarnwick::view

int main(int argc, char** argv) {
  return tarnwick::RunProgram(argc, argv, tarnwick::view::Declare, tarnwick::view::Show);
}
