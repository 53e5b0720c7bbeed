/*
 * Implements the in-memory services that tests run the game on. Each fake keeps its state in open
 * containers: a test fills them beforehand to steer the game, or reads them afterwards to see what
 * it did. Sounds and web requests stay linked to their fake after they are handed out, so a test
 * can end a sound or supply an answer later.
 */
#include "support/fake_services.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>

namespace tarnwick {
namespace {

constexpr uint8_t kGrey = 128;
constexpr std::string_view kPictureMark = "picture:";

// Returns a copy, or nullopt for a missing key. The maps compare with std::less<>, so a
// string_view is looked up without building a string.
template <class Map>
std::optional<typename Map::mapped_type> Lookup(const Map& map, std::string_view key) {
  const auto found = map.find(key);
  return found != map.end() ? std::optional(found->second) : std::nullopt;
}

// Shares its Sound with the list in FakeAudio. Dropping the voice stops the sound, but the record
// of it stays for the test to read.
class FakeVoice : public Voice {
 public:
  explicit FakeVoice(std::shared_ptr<FakeAudio::Sound> sound) : m_Sound(std::move(sound)) {}
  ~FakeVoice() override { m_Sound->playing = false; }

  void SetVolume(float volume) override { m_Sound->volume = volume; }
  bool IsPlaying() const override { return m_Sound->playing; }

 private:
  std::shared_ptr<FakeAudio::Sound> m_Sound;
};

class FakeRequest : public WebRequest {
 public:
  FakeRequest(const FakeWeb& web, std::string_view url, size_t maxBytes)
      : m_Web(web), m_Url(url), m_MaxBytes(maxBytes) {}

  // Gives nullopt until the test adds an answer for the address, which may happen after the
  // request was made. With a limit of 10, a body of 10 bytes passes and one of 11 becomes an empty
  // WebResponse.
  std::optional<WebResponse> Poll() override {
    const auto response = Lookup(m_Web.responses, m_Url);
    return response && response->body.size() > m_MaxBytes ? WebResponse{} : response;
  }

 private:
  // Held by reference to see answers added later, so the FakeWeb must outlive its requests.
  const FakeWeb& m_Web;
  std::string m_Url;
  size_t m_MaxBytes;
};

}  // namespace

Bitmap FakeDisplay::Capture(World&, Rect area) {
  captures.push_back(area);
  // The size follows the area: (740, 576) to (1820, 1745) gives 1080 by 1169.
  Bitmap bitmap = Bitmap::Blank(Size(area.Extent()));
  std::ranges::fill(bitmap.pixels, kGrey);
  return bitmap;
}

void FakeSaveStore::Store(std::string_view key, Value value) {
  values[std::string(key)] = std::move(value);
  // Outside a frame a change is committed at once. Between BeginFrame and CommitFrame it shows
  // only in `values`, as a kill in mid-frame would lose it.
  if (!inFrame) committed = values;
}

// The pointer leads into the map. It stays valid while other keys come and go, until its own key
// is deleted.
const SaveStore::Value* FakeSaveStore::Find(std::string_view key) const {
  const auto found = values.find(key);
  return found != values.end() ? &found->second : nullptr;
}

void FakeSaveStore::Delete(std::string_view key) {
  values.erase(std::string(key));
  if (!inFrame) committed = values;
}

void FakeSaveStore::CommitFrame() {
  inFrame = false;
  committed = values;
}

std::optional<std::string> FakePreferences::Load(std::string_view key) const { return Lookup(values, key); }

std::unique_ptr<Voice> FakeAudio::Play(std::string_view clip, float volume, bool loop) {
  sounds.push_back(std::make_shared<Sound>(Sound{std::string(clip), volume, loop}));
  return std::make_unique<FakeVoice>(sounds.back());
}

std::vector<std::string> FakeAudio::Clips() const {
  std::vector<std::string> clips;
  clips.reserve(sounds.size());
  for (const auto& sound : sounds) clips.push_back(sound->clip);
  return clips;
}

bool FakeAudio::IsPlaying(std::string_view clip) const {
  return std::ranges::any_of(sounds,
                             [&](const auto& sound) { return sound->playing && sound->clip == clip; });
}

std::optional<std::string> FakeLocale::Find(std::string_view language, std::string_view key) const {
  // Never gives nullopt, so a missing phrase shows up on screen as, say, "ar:menu.language".
  return Lookup(phrases, key).value_or(fmt::format("{}:{}", language, key));
}

TextMetrics FakeTypesetter::Measure(std::string_view text, const TextStyle& style) {
  // Four bytes at size 20 measure 40 by 20. Bytes are counted, not characters, so a letter of
  // three UTF-8 bytes is one and a half em wide.
  return {.extent = Vec2(text.size() / 2.0f, 1) * style.size, .size = style.size, .lines = 1};
}

Bitmap FakeTypesetter::Draw(std::string_view text, const TextStyle& style, float pixelsPerUnit) {
  return Bitmap::Blank(Size(Measure(text, style).extent * pixelsPerUnit));
}

std::unique_ptr<WebRequest> FakeWeb::Get(std::string_view url, size_t maxBytes) {
  requested.emplace_back(url);
  // A repeated address is listed again in `requested`, but only its latest limit is kept.
  limits[std::string(url)] = maxBytes;
  return std::make_unique<FakeRequest>(*this, url, maxBytes);
}

std::optional<std::string> FakeFiles::Read(std::string_view name) const { return Lookup(contents, name); }

bool FakeFiles::Write(std::string_view name, std::string_view bytes) {
  // A full disk leaves the earlier contents of the file as they were.
  if (!diskFull) contents[std::string(name)] = bytes;
  return !diskFull;
}

std::string FakeFiles::EncodePng(const Bitmap& bitmap) const {
  std::string bytes(kPictureMark);
  // The layout is the mark, the raw bytes of the size, then the pixels. DecodePng depends on this
  // order.
  bytes.append(reinterpret_cast<const char*>(&bitmap.size), sizeof bitmap.size);
  return bytes.append(bitmap.pixels.begin(), bitmap.pixels.end());
}

std::optional<Bitmap> FakeFiles::DecodePng(std::string_view bytes) const {
  constexpr size_t kHeaderBytes = kPictureMark.size() + sizeof(Size);
  // Text without the mark, such as "junk", or too short to hold a size is no picture.
  if (!bytes.starts_with(kPictureMark) || bytes.size() < kHeaderBytes) return std::nullopt;
  Bitmap bitmap{.pixels = {bytes.begin() + kHeaderBytes, bytes.end()}};
  // Copied bytewise, because the text gives no guarantee of alignment for a Size.
  std::memcpy(&bitmap.size[0], bytes.data() + kPictureMark.size(), sizeof bitmap.size);
  return bitmap;
}

}  // namespace tarnwick
