/*
 * Loads a table of strings into a map and stores the map back in full. Read tells two kinds of
 * trouble apart: a file that stays locked makes it throw, while any other SQLite error has
 * MoveAside rename the file and yields no entries. Write reports failure through its result.
 */
#include "platform/key_value_file.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include "engine/base/log.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

constexpr int kLockWaitMs = 1000;

// Reading opens for writing too: SQLite may have to roll back a write that a kill cut short.
KeyValueFile::Entries ReadEntries(const fs::path& path) {
  // Without OPEN_CREATE a missing file would be an error, so Read checks for it first.
  SQLite::Database database(path.string(), SQLite::OPEN_READWRITE, kLockWaitMs);
  KeyValueFile::Entries entries;
  if (!database.tableExists("entries")) return entries;
  SQLite::Statement rows(database, "SELECT key, value FROM entries");
  while (rows.executeStep()) entries[rows.getColumn(0).getString()] = rows.getColumn(1).getString();
  return entries;
}

void WriteEntries(const fs::path& path, const KeyValueFile::Entries& entries) {
  SQLite::Database database(path.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kLockWaitMs);
  // Rolls back when destroyed before the commit, so an exception halfway brings the old rows back.
  SQLite::Transaction transaction(database);
  // Emptying the table first also drops the keys that `entries` no longer has.
  database.exec("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT); DELETE FROM entries");
  SQLite::Statement insert(database, "INSERT INTO entries VALUES (?, ?)");
  for (const auto& [key, value] : entries) {
    insert.bind(1, key);
    insert.bind(2, value);
    insert.exec();
    // SQLite refuses new bindings on a statement that has run until it is reset.
    insert.reset();
  }
  transaction.commit();
}

fs::path FreeNameBeside(const fs::path& path) {
  std::error_code ignored;
  // If .unreadable-1 is taken, the next try is .unreadable-2, so earlier files are kept.
  for (int number = 1;; ++number) {
    fs::path name = fmt::format("{}.unreadable-{}", path.string(), number);
    if (!fs::exists(name, ignored)) return name;
  }
}

}  // namespace

KeyValueFile::Entries KeyValueFile::Read() const {
  if (std::error_code ignored; !fs::exists(m_Path, ignored)) return {};
  try {
    return ReadEntries(m_Path);
  } catch (const SQLite::Exception& error) {
    if (error.getErrorCode() == SQLITE_BUSY)
      throw std::runtime_error(m_Path.string() + " is in use by another program");
    // ReadEntries has been left by now, so its database is closed before the file is renamed.
    MoveAside(error.what());
    return {};
  }
}

bool KeyValueFile::Write(const Entries& entries) const {
  try {
    WriteEntries(m_Path, entries);
    return true;
  } catch (const SQLite::Exception& error) {
    LogWarning("cannot write {}: {}", m_Path.string(), error.what());
    return false;
  }
}

void KeyValueFile::MoveAside(std::string_view reason) const {
  const fs::path aside = FreeNameBeside(m_Path);
  std::error_code error;
  fs::rename(m_Path, aside, error);
  LogWarning("cannot read {} ({}); {}", m_Path.string(), reason,
             error ? "it cannot be moved aside: " + error.message() : "it is kept as " + aside.string());
}

}  // namespace tarnwick
