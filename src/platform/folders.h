#pragma once

#include <filesystem>

namespace tarnwick {

/// Where the player's own files go: tarnwick in the XDG data folder. Throws if it cannot be made.
std::filesystem::path UserDataFolder();

/// A folder shipped with the game ("content", "assets"): beside the program, or else in its install prefix.
std::filesystem::path ShippedFolder(const std::filesystem::path& name);

/// A fresh, empty folder that is removed with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return m_Path; }

 private:
  std::filesystem::path m_Path;
};

}  // namespace tarnwick
