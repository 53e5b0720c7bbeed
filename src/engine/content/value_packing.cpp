/*
 * Writes a Value as bytes and reads it back. Packer stores each distinct table once, numbered in
 * the order of completion, and refers to it elsewhere by that number. Unpacker rebuilds the tables
 * in the same order and so restores the sharing, while Require turns malformed bytes into a
 * ContentError.
 */
#include "engine/content/value_packing.h"

#include <cmath>
#include <cstring>
#include <unordered_map>
#include <utility>

namespace tarnwick {
namespace {

// After the mark come the number of tables, the tables (each before those that hold it), and the value.
constexpr std::string_view kMark = "\x1bPack";

// These numbers are written into the bytes, so changing their order changes the format.
enum class Kind : uint8_t { Nil, Flag, Number, Text, Table };

// Copies the memory as it is, so the bytes follow the byte order of the machine.
template <class T>
std::string BytesOf(T plain) {
  return {reinterpret_cast<const char*>(&plain), sizeof plain};
}

std::string Count(size_t count) { return BytesOf(static_cast<uint32_t>(count)); }
std::string Text(const std::string& text) { return Count(text.size()) + text; }

/// All that can be read of a number: whole ones exactly, and others as far as a float goes.
double Exactly(const Value& number) {
  // From 2^24 on a float skips whole numbers: 16777217 would become 16777216. Up to the limit of
  // an int, such numbers are therefore taken through AsInt.
  constexpr float kLeastWithGaps = 1 << 24;
  const float rounded = number.AsFloat();
  const bool large = std::abs(rounded) >= kLeastWithGaps && std::abs(rounded) < static_cast<float>(INT32_MAX);
  return large ? static_cast<double>(number.AsInt()) : rounded;
}

class Packer {
 public:
  std::string PackRoot(const Value& root) {
    // This has to run first, since it fills the tables and the index that the next line writes.
    const std::string value = Mention(root);
    return std::string(kMark) + Count(m_IndexByBytes.size()) + m_Tables + value;
  }

 private:
  std::string Mention(const Value& value) {
    if (value.IsFlag()) return BytesOf(Kind::Flag) + BytesOf<uint8_t>(value.AsFlag());
    if (value.IsNumber()) return BytesOf(Kind::Number) + BytesOf(Exactly(value));
    if (value.IsText()) return BytesOf(Kind::Text) + Text(value.AsText());
    return value.IsTable() ? BytesOf(Kind::Table) + Count(IndexOf(value)) : BytesOf(Kind::Nil);
  }

  // In {a = {1}, b = {1}} the inner table is stored once as number 0, and the outer one becomes
  // number 1. Equal contents give equal bytes, because nested tables are written as their numbers.
  size_t IndexOf(const Value& table) {
    std::string bytes = Count(table.Items().size()) + Count(table.Fields().size());
    for (const Value& item : table.Items()) bytes += Mention(item);
    for (const auto& [name, value] : table.Fields()) bytes += Text(name) + Mention(value);
    // The size is read before the insertion, so it is the next free number.
    const auto [entry, isNew] = m_IndexByBytes.try_emplace(std::move(bytes), m_IndexByBytes.size());
    // `bytes` has been moved from; the text now lives in the map's key.
    if (isNew) m_Tables += entry->first;
    return entry->second;
  }

  std::string m_Tables;
  std::unordered_map<std::string, size_t> m_IndexByBytes;
};

class Unpacker {
 public:
  explicit Unpacker(std::string_view bytes) : m_Rest(bytes) {}

  Value UnpackRoot() {
    Require(Take(kMark.size()) == kMark);
    for (size_t left = ReadCount(); left > 0; --left) m_Tables.push_back(ReadTable());
    return ReadMention();
  }

 private:
  static void Require(bool sound) {
    if (!sound) throw ContentError("its packed form is damaged");
  }

  std::string_view Take(size_t size) {
    Require(size <= m_Rest.size());
    // Gives the front of the old rest and leaves the remainder in m_Rest.
    return std::exchange(m_Rest, m_Rest.substr(size)).substr(0, size);
  }

  template <class T>
  T Read() {
    T plain;
    // Copied, because the bytes need not be aligned for T.
    std::memcpy(&plain, Take(sizeof plain).data(), sizeof plain);
    return plain;
  }

  size_t ReadCount() {
    const size_t count = Read<uint32_t>();
    // Whatever is counted takes at least one byte, so a larger count must be wrong. This also
    // keeps it from asking for a huge vector.
    Require(count <= m_Rest.size());
    return count;
  }

  std::string ReadText() { return std::string(Take(ReadCount())); }

  Value ReadMention() {
    const Kind kind = Read<Kind>();
    if (kind == Kind::Nil) return {};
    if (kind == Kind::Flag) return Value(Read<uint8_t>() != 0);
    if (kind == Kind::Number) return Value(Read<double>());
    if (kind == Kind::Text) return Value(ReadText());
    const size_t index = Read<uint32_t>();
    // Catches an unknown kind as well as a number not yet read. A table can thus refer only to
    // earlier ones, and no cycle can arise.
    Require(kind == Kind::Table && index < m_Tables.size());
    return m_Tables[index];
  }

  Value ReadTable() {
    std::vector<Value> items(ReadCount());
    std::vector<Value::Field> fields(ReadCount());
    for (Value& item : items) item = ReadMention();
    // Braces evaluate from left to right, so the name is read before its value, as it was written.
    for (Value::Field& field : fields) field = {ReadText(), ReadMention()};
    return {std::move(items), std::move(fields)};
  }

  std::string_view m_Rest;
  std::vector<Value> m_Tables;
};

}  // namespace

std::string Pack(const Value& value) { return Packer().PackRoot(value); }
// No Lua source can begin with the mark's escape byte, so the two are easily told apart.
bool IsPacked(std::string_view bytes) { return bytes.starts_with(kMark); }
// The result holds copies of its texts, so `bytes` may go once this returns.
Value Unpack(std::string_view bytes) { return Unpacker(bytes).UnpackRoot(); }

}  // namespace tarnwick
