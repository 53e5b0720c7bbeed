#pragma once

// How each kind of setting is read from the content. Another kind needs only another overload of ReadSetting.

#include <array>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/value.h"
#include "engine/scene/object.h"

namespace tarnwick {

struct AssetUse {
  AssetKind kind;
  std::string name;
};

/// The surroundings in which one component's settings are read.
struct SettingSource {
  /// "Child/Grandchild", "../Sibling" and "." start from the component's own object; "@Tag" and "@Tag/Child"
  /// from a tagged one. Throws ContentError if there is none.
  Object& Resolve(const std::string& reference) const;

  Object& self;
  std::vector<AssetUse> assets;  ///< Those named so far.
};

inline void ReadSetting(const Value& value, SettingSource&, bool& out) { out = value.AsFlag(); }
inline void ReadSetting(const Value& value, SettingSource&, int& out) { out = value.AsInt(); }
inline void ReadSetting(const Value& value, SettingSource&, float& out) { out = value.AsFloat(); }
inline void ReadSetting(const Value& value, SettingSource&, std::string& out) { out = value.AsText(); }
inline void ReadSetting(const Value& value, SettingSource&, Vec2& out) { out = value.AsVec2(); }
inline void ReadSetting(const Value& value, SettingSource&, Vec3& out) { out = value.AsVec3(); }
inline void ReadSetting(const Value& value, SettingSource&, Vec4& out) { out = value.AsVec4(); }
inline void ReadSetting(const Value& value, SettingSource&, Color& out) { out = value.AsColor(); }
inline void ReadSetting(const Value& value, SettingSource&, Value& out) { out = value; }

/// The place of a word, or of a number, in a list of names.
int ReadChoice(const Value& value, std::span<const std::string_view> names);

/// An enumeration is written as a word or a number. Beside it stands `constexpr auto NamesOf(Enum)`, which
/// gives an array of its words in order.
template <class Enum>
requires std::is_enum_v<Enum>
void ReadSetting(const Value& value, SettingSource&, Enum& out) {
  out = static_cast<Enum>(ReadChoice(value, NamesOf(Enum{})));
}

template <AssetKind Kind>
void ReadSetting(const Value& value, SettingSource& source, Asset<Kind>& out) {
  out.name = value.IsNothing() ? "" : value.AsText();
  if (out) source.assets.push_back({Kind, out.name});
}

/// An object, or the first component of a class on it.
template <class T>
void ReadSetting(const Value& value, SettingSource& source, Ref<T>& out) {
  out = nullptr;
  if (value.IsNothing()) return;
  Object& object = source.Resolve(value.AsText());
  if constexpr (std::is_same_v<T, Object>) {
    out = object;
  } else {
    out = object.TryGet<T>();
    if (!out) throw ContentError("\"" + value.AsText() + "\" has no " + ClassName(typeid(T)));
  }
}

template <class T>
void ReadSetting(const Value& value, SettingSource& source, std::optional<T>& out) {
  out.reset();
  if (!value.IsNothing()) ReadSetting(value, source, out.emplace());
}

template <class T>
void ReadSetting(const Value& value, SettingSource& source, std::vector<T>& out) {
  out.clear();
  for (const Value& item : value.Items()) {
    T element{};
    ReadSetting(item, source, element);
    out.push_back(std::move(element));
  }
}

template <class T, size_t N>
void ReadSetting(const Value& value, SettingSource& source, std::array<T, N>& out) {
  if (value.Items().size() != N) throw ContentError("expected a list of " + std::to_string(N));
  for (size_t i = 0; i < N; ++i) ReadSetting(value.Items()[i], source, out[i]);
}

}  // namespace tarnwick
