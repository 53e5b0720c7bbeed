/*
 * Implements an immutable value whose tables are shared between copies. A table is sorted and
 * hashed once, when it is built, from the hashes of what it holds, so hashing a whole tree later
 * costs one lookup. The readers check the kind through As and throw ContentError when it does not
 * fit.
 */
#include "engine/content/value.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/base/hash.h"

namespace tarnwick {

struct Value::Table {
  std::vector<Value> items;
  std::vector<Field> fields;
  uint64_t hash;
};

namespace {

template <int N>
glm::vec<N, float> ReadVector(const Value& value) {
  if (value.IsNumber()) return glm::vec<N, float>(value.AsFloat());
  if (value.Items().size() != N) throw ContentError(fmt::format("expected {} numbers", N));
  glm::vec<N, float> vector;
  for (int i = 0; i < N; ++i) vector[i] = value.Items()[i].AsFloat();
  return vector;
}

// Reading must reach the end of the text, so a stray letter fails. In "#11223380" the upper bits
// give 112233, and the last byte, 128, an alpha of about 0.5.
Color ParseHexColor(const std::string& text) {
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  const bool wellFormed = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                          std::from_chars(text.data() + 1, end, bits, 16).ptr == end;
  if (!wellFormed) throw ContentError(fmt::format("\"{}\" is not a colour", text));
  return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8).WithAlpha((bits & 255) / 255.0f);
}

}  // namespace

Value::Value(std::vector<Value> items, std::vector<Field> fields) {
  // Fields may arrive in any order; sorting them first gives equal tables equal hashes. Items keep
  // their order, which counts.
  std::ranges::sort(fields, {}, &Field::first);
  Hasher hasher;
  for (const Value& item : items) hasher.Add(item.Hash());
  for (const auto& [name, value] : fields) hasher.AddBytes(name).Add(value.Hash());
  m_Data = std::make_shared<const Table>(std::move(items), std::move(fields), hasher.Result());
}

template <class T>
const T& Value::As(const char* expected) const {
  // In the order of the alternatives of m_Data, whose index picks the word.
  constexpr std::array kKinds{"nothing", "a flag", "a number", "a text", "a table"};
  if (const T* held = std::get_if<T>(&m_Data)) return *held;
  throw ContentError(fmt::format("expected {}, found {}", expected, kKinds[m_Data.index()]));
}

bool Value::AsFlag() const { return As<bool>("a flag"); }

int Value::AsInt() const {
  const double number = As<double>("a whole number");
  // Refuses 2.5, NaN, and whatever lies beyond 2147483647 on either side of zero, so the cast
  // below cannot overflow.
  if (number != std::floor(number) || std::abs(number) > INT32_MAX) {
    throw ContentError(fmt::format("expected a whole number, found {}", number));
  }
  return static_cast<int>(number);
}

float Value::AsFloat() const { return static_cast<float>(As<double>("a number")); }
const std::string& Value::AsText() const { return As<std::string>("a text"); }
Vec2 Value::AsVec2() const { return ReadVector<2>(*this); }
Vec3 Value::AsVec3() const { return ReadVector<3>(*this); }
Vec4 Value::AsVec4() const { return ReadVector<4>(*this); }

Color Value::AsColor() const {
  if (IsText()) return ParseHexColor(AsText());
  // Three numbers get an alpha of 255: {255, 128, 0} becomes about (1, 0.5, 0, 1).
  const Vec4 bytes = Items().size() == 3 ? Vec4(AsVec3(), 255) : AsVec4();
  return {bytes.r / 255, bytes.g / 255, bytes.b / 255, bytes.a / 255};
}

// The span points into the shared table and is good only while some Value still holds that table.
std::span<const Value> Value::Items() const { return As<TablePtr>("a list")->items; }
std::span<const Value::Field> Value::Fields() const { return As<TablePtr>("a table")->fields; }

const Value& Value::operator[](std::string_view name) const {
  // Static, so that the reference returned for a missing field stays valid.
  static const Value kNil;
  for (const auto& [fieldName, value] : Fields()) {
    if (fieldName == name) return value;
  }
  return kNil;
}

void Value::AllowOnly(std::initializer_list<std::string_view> names) const {
  for (const auto& [name, value] : Fields()) {
    if (std::ranges::find(names, name) == names.end()) throw ContentError("unknown field \"" + name + "\"");
  }
}

uint64_t Value::Hash() const {
  if (IsTable()) return std::get<TablePtr>(m_Data)->hash;
  Hasher hasher;
  // The kind goes in first, to keep nil, false and 0 apart.
  hasher.Add(static_cast<uint8_t>(m_Data.index()));
  if (IsFlag()) hasher.Add(AsFlag());
  // Hashed as a float, so numbers that AsFloat cannot tell apart, such as 16777216 and 16777217,
  // hash alike.
  if (IsNumber()) hasher.Add(AsFloat());
  if (IsText()) hasher.AddBytes(AsText());
  return hasher.Result();
}

}  // namespace tarnwick
