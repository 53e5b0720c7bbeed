#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/content/content_error.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

namespace tarnwick {

/// What a content file returns: nil, a flag, a number, a text, or a table with a list part and named fields.
/// It never changes and is cheap to copy. Asking for the wrong kind throws ContentError.
class Value {
 public:
  using Field = std::pair<std::string, Value>;

  Value() = default;
  explicit Value(bool flag) : m_Data(flag) {}
  explicit Value(double number) : m_Data(number) {}
  explicit Value(std::string text) : m_Data(std::move(text)) {}
  Value(std::vector<Value> items, std::vector<Field> fields);

  bool IsNil() const { return m_Data.index() == 0; }
  /// Nil or false: how the content leaves a place empty.
  bool IsNothing() const { return IsNil() || (IsFlag() && !AsFlag()); }
  bool IsFlag() const { return std::holds_alternative<bool>(m_Data); }
  bool IsNumber() const { return std::holds_alternative<double>(m_Data); }
  bool IsText() const { return std::holds_alternative<std::string>(m_Data); }
  bool IsTable() const { return std::holds_alternative<TablePtr>(m_Data); }

  bool AsFlag() const;
  int AsInt() const;
  float AsFloat() const;
  const std::string& AsText() const;
  /// A list of as many numbers, or one number for every axis.
  Vec2 AsVec2() const;
  Vec3 AsVec3() const;
  Vec4 AsVec4() const;
  /// "#RRGGBB", "#RRGGBBAA", or a list of three or four bytes.
  Color AsColor() const;

  std::span<const Value> Items() const;
  /// Sorted by name.
  std::span<const Field> Fields() const;
  /// Nil where there is no such field.
  const Value& operator[](std::string_view name) const;
  /// Throws for a field that is not listed, so that a misspelt one is not silently ignored.
  void AllowOnly(std::initializer_list<std::string_view> names) const;

  /// The same for equal values, in every run.
  uint64_t Hash() const;

 private:
  struct Table;
  using TablePtr = std::shared_ptr<const Table>;

  template <class T>
  const T& As(const char* expected) const;

  std::variant<std::monostate, bool, double, std::string, TablePtr> m_Data;
};

}  // namespace tarnwick
