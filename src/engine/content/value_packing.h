#pragma once

#include <string>
#include <string_view>

#include "engine/content/value.h"

namespace tarnwick {

/// A value as bytes for this kind of machine, in which equal tables are written once.
std::string Pack(const Value& value);
/// Whether the bytes begin as those of `Pack` do, and as no Lua text can.
bool IsPacked(std::string_view bytes);
/// Throws ContentError for bytes that are cut short or damaged.
Value Unpack(std::string_view bytes);

}  // namespace tarnwick
