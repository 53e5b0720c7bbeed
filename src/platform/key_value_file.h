#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace tarnwick {

/// A small SQLite file of strings under keys, read and written as a whole.
class KeyValueFile {
 public:
  using Entries = std::map<std::string, std::string, std::less<>>;

  explicit KeyValueFile(std::filesystem::path path) : m_Path(std::move(path)) {}

  /// A file that cannot be read is moved aside and counts as empty. Throws if another program keeps it
  /// locked, since playing on would overwrite a sound file.
  Entries Read() const;
  /// One transaction. A failure is logged and leaves the file as it was.
  bool Write(const Entries& entries) const;

 private:
  void MoveAside(std::string_view reason) const;

  std::filesystem::path m_Path;
};

}  // namespace tarnwick
