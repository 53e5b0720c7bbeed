/*
 * Collects SVG texts from files and Lua modules into one list, then turns them into PNG files on
 * several threads. The list is complete before the threads start, and they only read it. What they
 * share beyond that is the shelf, which decides whether a picture must be drawn at all.
 */
#include "cook/pictures.h"

#include <fmt/core.h>
#include <glib.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine/base/hash.h"
#include "engine/base/parallel.h"
#include "engine/content/lua_files.h"

namespace tarnwick::cook {
namespace fs = std::filesystem;
namespace {

struct Drawing {
  std::string name;
  std::string source;
  std::string svg;
};

// Names must be unique, because each becomes one output file and two threads would otherwise write
// the same one.
void Add(std::vector<Drawing>& drawings, Drawing drawing) {
  const auto twin = std::ranges::find(drawings, drawing.name, &Drawing::name);
  if (twin != drawings.end())
    throw ContentError("the picture \"" + twin->name + "\" is also in " + twin->source);
  drawings.push_back(std::move(drawing));
}

void AddFiles(std::vector<Drawing>& drawings, const fs::path& content) {
  if (!fs::is_directory(content / "art")) return;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(content / "art")) {
    const fs::path& file = entry.path();
    if (file.extension() != ".svg") continue;
    std::ifstream in(file);
    // For art/ui/coin.svg the name is ui/coin and the source, used in error messages, is
    // art/ui/coin.svg.
    Add(drawings, {file.lexically_relative(content / "art").replace_extension(),
                   file.lexically_relative(content), std::string(std::istreambuf_iterator<char>(in), {})});
  }
}

void AddModules(std::vector<Drawing>& drawings, const LuaModules& modules) {
  LuaSandbox sandbox(modules);
  for (const auto& entry : modules) {
    if (!entry.first.starts_with("art.")) continue;
    Within(entry.second.file, [&] {
      const Value pictures = sandbox.Run(entry.first, "pictures");
      if (pictures.IsNil()) return;
      for (const auto& [name, svg] : pictures.Fields())
        Add(drawings, {name, entry.second.file, svg.AsText()});
    });
  }
}

// GLib allocates the quoted text, so g_free must release it, which happens once the string has
// copied it.
std::string ShellQuoted(const fs::path& file) {
  return std::unique_ptr<char, decltype(&g_free)>(g_shell_quote(file.c_str()), g_free).get();
}

void Rasterise(const Drawing& drawing, const fs::path& output) {
  const std::string command =
      ShellQuoted(TARNWICK_RSVG_CONVERT) + " --format png --output " + ShellQuoted(output);
  // The "e" closes the pipe in other child processes. A converter started by another thread would
  // otherwise hold this one's input open, and it would wait for an end that does not come.
  FILE* converter = popen(command.c_str(), "we");
  if (converter) std::fputs(drawing.svg.c_str(), converter);
  // pclose ends the input, waits for the converter and gives its exit status, so a failed
  // conversion is noticed here.
  if (!converter || pclose(converter) != 0) {
    throw ContentError(fmt::format("{}: the picture \"{}\" cannot be drawn", drawing.source, drawing.name));
  }
}

void Cook(const Drawing& drawing, Shelf& shelf) {
  const std::string file = "pictures/" + drawing.name + ".png";
  // The name is not part of the key, so a renamed picture can still come from the cache.
  const uint64_t key = Hasher().AddBytes(drawing.svg).Result();
  if (!shelf.Reuse(file, key))
    shelf.Make(file, key, [&](const fs::path& output) { Rasterise(drawing, output); });
}

}  // namespace

int CookPictures(const Folders& folders) {
  std::vector<Drawing> drawings;
  AddFiles(drawings, folders.content);
  AddModules(drawings, ReadLuaFiles(folders.content));
  Shelf shelf(folders, "pictures");
  InParallel(drawings.size(), [&](size_t index) { Cook(drawings[index], shelf); });
  return shelf.Close();
}

}  // namespace tarnwick::cook
