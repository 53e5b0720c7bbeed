/*
 * Decides by key whether a cooked file can stay, be copied from the cache or must be made. The
 * constructor reads the last ledger into m_Found, which stays unchanged and so needs no lock.
 * Reuse and Make may then run on several threads and note each file in m_Kept. Close compares the
 * two, and must come after all of them, since it takes no lock.
 */
#include "cook/shelf.h"

#include <fmt/core.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iomanip>

namespace tarnwick::cook {
namespace fs = std::filesystem;
namespace {

void WriteAtomically(const fs::path& file, const Shelf::Recipe& recipe) {
  static std::atomic<int> drafts;
  fs::create_directories(file.parent_path());
  // The draft lies beside its target, so the rename stays within one file system and replaces the
  // file in one step. Process ID and counter keep the drafts of parallel runs and threads apart.
  const fs::path draft = fmt::format("{}.{}-{}.draft", file.string(), getpid(), drafts++);
  try {
    recipe(draft);
    fs::rename(draft, file);
  } catch (...) {
    fs::remove(draft);
    throw;
  }
}

Shelf::Recipe CopyOf(const fs::path& source) {
  return [source](const fs::path& output) { fs::copy_file(source, output); };
}

void WriteEntry(std::ostream& ledger, const std::string& file, uint64_t key) {
  // std::endl flushes, so a failed write shows in this check.
  if (!(ledger << std::quoted(file) << ' ' << key << std::endl)) {
    throw std::runtime_error("the ledger of the cooked files cannot be written");
  }
}

}  // namespace

Shelf::Shelf(const Folders& folders, const std::string& kind)
    : m_Folders(folders), m_LedgerFile(folders.assets / (kind + ".ledger")) {
  std::ifstream ledger(m_LedgerFile);
  std::string file;
  // Put appends, so a file may be listed twice, and the last key wins. A missing ledger leaves
  // m_Found empty.
  for (uint64_t key = 0; ledger >> std::quoted(file) >> key;) m_Found[file] = key;
}

bool Shelf::Reuse(const std::string& file, uint64_t key) {
  const auto found = m_Found.find(file);
  // The ledger alone is not enough, as the file may have been deleted since.
  if (found != m_Found.end() && found->second == key && fs::exists(m_Folders.assets / file)) {
    Keep(file, key);
    return true;
  }
  if (m_Folders.cache.empty() || !fs::exists(Cached(key))) return false;
  Put(file, key, CopyOf(Cached(key)));
  return true;
}

void Shelf::Make(const std::string& file, uint64_t key, const Recipe& recipe) {
  Put(file, key, recipe);
  if (!m_Folders.cache.empty()) WriteAtomically(Cached(key), CopyOf(m_Folders.assets / file));
  const std::lock_guard lock(m_Mutex);
  ++m_Made;
}

int Shelf::Close() {
  // Rewriting the ledger from m_Kept also drops the doubled lines.
  for (const auto& [file, key] : m_Found) {
    if (!m_Kept.contains(file)) fs::remove(m_Folders.assets / file);
  }
  WriteAtomically(m_LedgerFile, [&](const fs::path& output) {
    std::ofstream ledger(output);
    for (const auto& [file, key] : m_Kept) WriteEntry(ledger, file, key);
  });
  return m_Made;
}

// Key 255 becomes 00000000000000ff.
fs::path Shelf::Cached(uint64_t key) const { return m_Folders.cache / fmt::format("{:016x}", key); }

// Entered at once, so that the ledger is true even if the run fails before it closes the shelf.
void Shelf::Put(const std::string& file, uint64_t key, const Recipe& recipe) {
  WriteAtomically(m_Folders.assets / file, recipe);
  // Keep locks the same mutex, which is not recursive, so it must be called before the lock below.
  Keep(file, key);
  const std::lock_guard lock(m_Mutex);
  std::ofstream ledger(m_LedgerFile, std::ios::app);
  WriteEntry(ledger, file, key);
}

void Shelf::Keep(const std::string& file, uint64_t key) {
  const std::lock_guard lock(m_Mutex);
  m_Kept[file] = key;
}

}  // namespace tarnwick::cook
