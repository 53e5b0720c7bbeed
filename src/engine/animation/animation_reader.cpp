#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/scene/settings.h"

namespace tarnwick {
namespace {

constexpr std::string_view kPropertyNames[] = {"position", "rotation", "scale", "active"};

float NumberOrZero(const Value& value) { return value.IsNil() ? 0 : value.AsFloat(); }
bool IsSet(const Value& value) { return !value.IsNil() && value.AsFlag(); }
std::span<const Value> ItemsIfAny(const Value& list) {
  return list.IsNil() ? std::span<const Value>() : list.Items();
}

std::pair<float, const Value&> ReadTimed(const Value& pair) {
  if (pair.Items().size() != 2) throw ContentError("expected a time and a value");
  return {pair.Items()[0].AsFloat(), pair.Items()[1]};
}

std::vector<Curve::Key> ReadKeys(const Value& list) {
  std::vector<Curve::Key> keys;
  for (const Value& item : list.Items()) {
    const auto [time, value] = ReadTimed(item);
    if (!keys.empty() && time <= keys.back().time) throw ContentError("the times of keys must rise");
    keys.push_back({time, value.IsFlag() ? Vec3(value.AsFlag() ? 1 : 0) : value.AsVec3()});
  }
  if (keys.empty()) throw ContentError("a track needs a key");
  return keys;
}

size_t PlaceOf(const std::string& path, std::vector<std::string>& parts) {
  const size_t place = std::ranges::find(parts, path) - parts.begin();
  if (place == parts.size()) parts.push_back(path);
  return place;
}

Track ReadTrack(const Value& track, std::vector<std::string>& parts) {
  track.AllowOnly({"part", "property", "keys", "linear", "period", "lag"});
  const auto property = static_cast<Track::Property>(ReadChoice(track["property"], kPropertyNames));
  const Curve::Kind flowing = IsSet(track["linear"]) ? Curve::Kind::Linear : Curve::Kind::Smooth;
  const Curve::Kind kind = property == Track::Property::Active ? Curve::Kind::Step : flowing;
  const std::string& path = track["part"].AsText();
  return {PlaceOf(path, parts), property, Curve(Within(path, [&] { return ReadKeys(track["keys"]); }), kind),
          NumberOrZero(track["period"]), NumberOrZero(track["lag"])};
}

void ReadEvents(const Value& list, AnimationState& state) {
  for (const Value& item : ItemsIfAny(list)) {
    const auto [time, message] = ReadTimed(item);
    if (time <= 0 || time > state.length) throw ContentError("an event must fall within its state");
    state.events.push_back({time, message.AsText()});
  }
}

void ReadTransitions(const Value& table, AnimationState& state) {
  if (!table["next"].IsNil()) state.next = table["next"].AsText();
  if (table["on"].IsNil()) return;
  for (const auto& [trigger, target] : table["on"].Fields()) state.transitions[trigger] = target.AsText();
}

AnimationState ReadState(const Value& table, std::vector<std::string>& parts) {
  table.AllowOnly({"length", "loop", "blend", "next", "on", "tracks", "events"});
  AnimationState state{NumberOrZero(table["length"]), IsSet(table["loop"]), NumberOrZero(table["blend"])};
  if (state.loops && state.length <= 0) throw ContentError("a loop needs a length");
  ReadTransitions(table, state);
  for (const Value& track : ItemsIfAny(table["tracks"])) state.tracks.push_back(ReadTrack(track, parts));
  ReadEvents(table["events"], state);
  return state;
}

void RequireState(const Animation& animation, const std::string& name) {
  if (!animation.states.contains(name)) throw ContentError("there is no state \"" + name + "\"");
}

}  // namespace

Animation ReadAnimation(const Value& states) {
  Animation animation;
  for (const Value::Field& field : states.Fields()) {
    animation.states[field.first] =
        Within(field.first, [&] { return ReadState(field.second, animation.parts); });
  }
  for (const auto& [name, state] : animation.states) {
    if (!state.next.empty()) RequireState(animation, state.next);
    for (const auto& [trigger, target] : state.transitions) RequireState(animation, target);
  }
  return animation;
}

}  // namespace tarnwick
