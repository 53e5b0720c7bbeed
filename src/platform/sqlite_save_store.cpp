/*
 * Keeps the saved values in a map and mirrors them to a key-value file as JSON text. The
 * constructor decodes the file, skipping and logging entries it cannot read. Store and Delete
 * change the map and report to NoteChange, which writes at once outside a frame; within one it
 * only marks the change, and CommitFrame then writes once for all of them.
 */
#include "platform/sqlite_save_store.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"

namespace tarnwick {
namespace {

using Json = nlohmann::json;

// Also checks that the number fits an int: 4294967296 becomes 0 as an int, which differs from its
// value as a double, so it is refused.
bool IsInt(const Json& json) { return json.is_number_integer() && json.get<double>() == json.get<int>(); }

std::string Encode(const SaveStore::Value& value) {
  return std::visit([](const auto& held) { return Json(held).dump(); }, value);
}

std::optional<SaveStore::Value> Decode(const std::string& text) {
  // With exceptions off, broken text parses to a discarded value, which passes none of the type
  // tests below and so ends as nothing.
  const Json json = Json::parse(text, nullptr, false);
  if (IsInt(json)) return json.get<int>();
  if (json.is_number_float()) return json.get<float>();
  if (!json.is_array()) return std::nullopt;
  if (std::all_of(json.begin(), json.end(), IsInt)) return json.get<std::vector<int>>();
  if (std::all_of(json.begin(), json.end(), std::mem_fn(&Json::is_boolean)))
    return json.get<std::vector<bool>>();
  return std::nullopt;
}

}  // namespace

SqliteSaveStore::SqliteSaveStore(std::filesystem::path path) : m_File(std::move(path)) {
  for (const auto& [key, text] : m_File.Read()) {
    if (auto value = Decode(text))
      m_Values[key] = *std::move(value);
    else
      LogWarning("the saved value of {} is unreadable", key);
  }
}

// A frame that was begun and never committed is half a change, and is dropped.
SqliteSaveStore::~SqliteSaveStore() {
  // Tries once more to save what the last write could not.
  if (m_LastWriteFailed && !m_InFrame) Commit();
}

void SqliteSaveStore::Delete(std::string_view key) {
  if (m_Values.erase(std::string(key)) > 0) NoteChange();
}

void SqliteSaveStore::CommitFrame() {
  m_InFrame = false;
  if (m_Changed) Commit();
}

void SqliteSaveStore::Store(std::string_view key, Value value) {
  const Value* old = Find(key);
  // An unchanged value costs no write, unless the last write failed: then storing it again serves
  // as a retry.
  if (old && *old == value && !m_LastWriteFailed) return;
  m_Values[std::string(key)] = std::move(value);
  NoteChange();
}

// The pointer leads into the map, so it holds until that key is deleted, and a later Store to the
// key changes what it points at.
const SaveStore::Value* SqliteSaveStore::Find(std::string_view key) const {
  const auto found = m_Values.find(key);
  return found != m_Values.end() ? &found->second : nullptr;
}

void SqliteSaveStore::NoteChange() {
  m_Changed = true;
  if (!m_InFrame) Commit();
}

void SqliteSaveStore::Commit() {
  KeyValueFile::Entries entries;
  for (const auto& [key, value] : m_Values) entries[key] = Encode(value);
  m_LastWriteFailed = !m_File.Write(entries);
  // Cleared even after a failure, since m_LastWriteFailed now remembers that the file is behind.
  m_Changed = false;
}

}  // namespace tarnwick
