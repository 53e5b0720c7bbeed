#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/services.h"

namespace tarnwick {

/// Counts frames, and captures a plain grey.
struct FakeDisplay : Display {
  Size ScreenSize() const override { return size; }
  void Present(World&) override { ++presented; }
  Bitmap Capture(World& world, Rect area) override;

  Size size{640, 1136};
  int presented = 0;
  std::vector<Rect> captures;
};

/// `values` is what the game sees, and `committed` what would survive a kill.
struct FakeSaveStore : SaveStore {
  void Store(std::string_view key, Value value) override;
  const Value* Find(std::string_view key) const override;
  void Delete(std::string_view key) override;
  void BeginFrame() override { inFrame = true; }
  void CommitFrame() override;

  std::map<std::string, Value, std::less<>> values;
  std::map<std::string, Value, std::less<>> committed;
  bool inFrame = false;
};

struct FakePreferences : Preferences {
  std::optional<std::string> Load(std::string_view key) const override;
  void Store(std::string_view key, std::string_view value) override { values[std::string(key)] = value; }

  std::map<std::string, std::string, std::less<>> values;
};

/// Keeps every sound that was started. A sound plays until it is stopped or the test clears `playing`.
struct FakeAudio : Audio {
  struct Sound {
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool playing = true;
  };

  std::unique_ptr<Voice> Play(std::string_view clip, float volume, bool loop) override;
  /// The clips started so far, in order.
  std::vector<std::string> Clips() const;
  bool IsPlaying(std::string_view clip) const;

  std::vector<std::shared_ptr<Sound>> sounds;
};

/// A key that `phrases` lacks reads as "LANGUAGE:KEY".
struct FakeLocale : Locale {
  std::string SystemLanguage() const override { return systemLanguage; }
  std::optional<std::string> Find(std::string_view language, std::string_view key) const override;

  std::string systemLanguage = "en";
  std::map<std::string, std::string, std::less<>> phrases;
};

/// Sets every text on one line, half an em for each byte.
struct FakeTypesetter : Typesetter {
  TextMetrics Measure(std::string_view text, const TextStyle& style) override;
  Bitmap Draw(std::string_view text, const TextStyle& style, float pixelsPerUnit) override;
  bool HasMissingGlyphs(std::string_view, const TextStyle&) override { return false; }
};

/// A request stays on its way until `responses` holds its address.
struct FakeWeb : Web {
  std::unique_ptr<WebRequest> Get(std::string_view url, size_t maxBytes) override;

  std::vector<std::string> requested;
  std::map<std::string, size_t, std::less<>> limits;  ///< The size limit asked for, by address.
  std::map<std::string, WebResponse, std::less<>> responses;
};

struct FakeBrowser : Browser {
  void Open(std::string_view address) override { opened.emplace_back(address); }

  std::vector<std::string> opened;
};

/// Its picture format is not PNG, but it decodes what it encoded and nothing else.
struct FakeFiles : Files {
  std::string PathOf(std::string_view name) const override { return "data/" + std::string(name); }
  bool Exists(std::string_view name) const override { return contents.contains(name); }
  std::optional<std::string> Read(std::string_view name) const override;
  bool Write(std::string_view name, std::string_view bytes) override;
  void Delete(std::string_view name) override { contents.erase(std::string(name)); }
  std::string EncodePng(const Bitmap& bitmap) const override;
  std::optional<Bitmap> DecodePng(std::string_view bytes) const override;

  std::map<std::string, std::string, std::less<>> contents;
  bool diskFull = false;
};

struct FakeClock : Clock {
  TimeOfDay LocalTime() const override { return time; }

  TimeOfDay time{10, 8};
};

/// Every service in memory, open for a test to prepare and inspect.
class FakeServices {
 public:
  Services Get() {
    return {display, saveStore, preferences, audio, locale, typesetter, web, browser, files, clock};
  }

  FakeDisplay display;
  FakeSaveStore saveStore;
  FakePreferences preferences;
  FakeAudio audio;
  FakeLocale locale;
  FakeTypesetter typesetter;
  FakeWeb web;
  FakeBrowser browser;
  FakeFiles files;
  FakeClock clock;
};

}  // namespace tarnwick
