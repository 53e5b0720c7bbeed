#pragma once

#include "engine/services/save_store.h"
#include "platform/key_value_file.h"

namespace tarnwick {

/// The saved game, held in memory and written whole, so that any write makes up for one that failed.
class SqliteSaveStore : public SaveStore {
 public:
  explicit SqliteSaveStore(std::filesystem::path path);
  ~SqliteSaveStore() override;

  void Delete(std::string_view key) override;
  void BeginFrame() override { m_InFrame = true; }
  void CommitFrame() override;

 private:
  void Store(std::string_view key, Value value) override;
  const Value* Find(std::string_view key) const override;
  void NoteChange();
  void Commit();

  KeyValueFile m_File;
  std::map<std::string, Value, std::less<>> m_Values;
  bool m_InFrame = false;
  bool m_Changed = false;
  bool m_LastWriteFailed = false;
};

}  // namespace tarnwick
