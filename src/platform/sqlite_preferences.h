/*
 * Reads the stored entries into a map once, at construction, and answers each Load from that map;
 * each Store changes the map and then hands the whole of it to the file.
 */
#pragma once

#include "engine/services/preferences.h"
#include "platform/key_value_file.h"

namespace tarnwick {

/// The preferences, in a file of their own.
class SqlitePreferences : public Preferences {
 public:
  explicit SqlitePreferences(std::filesystem::path path)
      : m_File(std::move(path)), m_Entries(m_File.Read()) {}

  std::optional<std::string> Load(std::string_view key) const override {
    const auto found = m_Entries.find(key);
    return found != m_Entries.end() ? std::optional(found->second) : std::nullopt;
  }

  void Store(std::string_view key, std::string_view value) override {
    m_Entries[std::string(key)] = value;
    m_File.Write(m_Entries);
  }

 private:
  // Must stay declared before m_Entries, whose initializer reads from it.
  KeyValueFile m_File;
  KeyValueFile::Entries m_Entries;
};

}  // namespace tarnwick
