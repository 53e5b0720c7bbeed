#pragma once

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace tarnwick {

/// The saved game: values under keys. A load gives nothing if the key is absent or holds another type.
///
/// The stores between BeginFrame and CommitFrame reach the disk together or not at all; any other store is
/// committed at once.
class SaveStore {
 public:
  using Value = std::variant<int, float, std::vector<bool>, std::vector<int>>;

  virtual ~SaveStore() = default;

  void StoreInt(std::string_view key, int value) { Store(key, value); }
  void StoreFloat(std::string_view key, float value) { Store(key, value); }
  void StoreFlags(std::string_view key, std::vector<bool> flags) { Store(key, std::move(flags)); }
  void StoreInts(std::string_view key, std::vector<int> values) { Store(key, std::move(values)); }

  std::optional<int> LoadInt(std::string_view key) const { return Load<int>(key); }
  std::optional<float> LoadFloat(std::string_view key) const { return Load<float>(key); }
  std::optional<std::vector<bool>> LoadFlags(std::string_view key) const {
    return Load<std::vector<bool>>(key);
  }
  std::optional<std::vector<int>> LoadInts(std::string_view key) const { return Load<std::vector<int>>(key); }

  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  virtual void Delete(std::string_view key) = 0;

  virtual void BeginFrame() = 0;
  virtual void CommitFrame() = 0;

 private:
  virtual void Store(std::string_view key, Value value) = 0;
  virtual const Value* Find(std::string_view key) const = 0;

  template <class T>
  std::optional<T> Load(std::string_view key) const {
    const T* value = std::get_if<T>(Find(key));
    return value ? std::optional(*value) : std::nullopt;
  }
};

}  // namespace tarnwick
