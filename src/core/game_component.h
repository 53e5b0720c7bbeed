#pragma once

#include "core/state/game_record.h"
#include "core/tags.h"
#include "engine/scene/component.h"

namespace tarnwick {

class AudioSource;

/// The path from the room's root to one of its gimmicks.
std::string GimmickPath(std::string_view name);

/// Starts a sound source of an object's own at the effect volume. False, and silent, while sound is off.
bool PlayAsEffect(AudioSource& source);

/// The base of the game's components: shorthands for talking to the long-lived objects. It holds no state.
/// IsEventSet, SaveEvent, IsItemSelected and their kin come with it, from the record.
class GameComponent : public Component {
 protected:
  /// `PlaySound("PlayLockKeySound")`
  void PlaySound(std::string_view message) const { SendTo(Tag::kAudioMixerController, message); }
  /// Plays the sound source on this component's own object; see PlayAsEffect.
  bool PlayOwnSound() const;

  void GoToScreen(int screenNo) const { SendToPanelWall("OnScreenButton", screenNo); }
  /// A delay of 0 still waits for the next frame.
  void GoToScreenAfter(float seconds, int screenNo);
  /// Also sets the input lock.
  void HideMoveButtons() const { SendToPanelWall("UnDispMoveButton"); }

  void SendToUI(std::string_view message, const std::any& argument = {}) const {
    SendTo(Tag::kUIController, message, argument);
  }
  void SendToPanelWall(std::string_view message, const std::any& argument = {}) const {
    SendTo(Tag::kPanelWall, message, argument);
  }
  void SendToInventory(std::string_view message, const std::any& argument = {}) const {
    SendTo(Tag::kItemController, message, argument);
  }
  /// To every object with the tag, of which there may be none.
  void SendToAll(std::string_view tag, std::string_view message, const std::any& argument = {}) const;
  void SendToAllOptional(std::string_view tag, std::string_view message, const std::any& argument = {}) const;

  /// The root of the building.
  Object& Room() const { return *FindWithTag(Tag::kRoomController); }
  Ref<Object> FindInRoom(std::string_view path) const { return Room().Find(path); }
  Ref<Object> Gimmick(std::string_view name) const { return FindInRoom(GimmickPath(name)); }
  Ref<Object> FindInUI(std::string_view path) const { return FindWithTag(Tag::kCanvasUI)->Find(path); }
};

}  // namespace tarnwick
