#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace tarnwick::cook {

struct Folders {
  std::filesystem::path content;
  std::filesystem::path assets;
  std::filesystem::path cache;  ///< Cooked files by key, which several checkouts may share. Empty for none.
};

/// The cooked files of one kind, and a ledger of what each was made from. Safe to fill from several threads.
///
/// A file is named by its path below the assets. Its key is a hash of all that goes into it.
class Shelf {
 public:
  using Recipe = std::function<void(const std::filesystem::path& output)>;

  Shelf(const Folders& folders, const std::string& kind);

  /// Keeps the file if it is up to date, or else takes it from the cache. False if it must be made.
  bool Reuse(const std::string& file, uint64_t key);
  /// The file appears whole or not at all.
  void Make(const std::string& file, uint64_t key, const Recipe& recipe);
  /// Removes what an earlier run made and this one did not ask for. Gives the number of files made.
  int Close();

 private:
  using Ledger = std::map<std::string, uint64_t>;

  std::filesystem::path Cached(uint64_t key) const;
  void Put(const std::string& file, uint64_t key, const Recipe& recipe);
  void Keep(const std::string& file, uint64_t key);

  Folders m_Folders;
  std::filesystem::path m_LedgerFile;
  Ledger m_Found;
  std::mutex m_Mutex;
  Ledger m_Kept;
  int m_Made = 0;
};

}  // namespace tarnwick::cook
