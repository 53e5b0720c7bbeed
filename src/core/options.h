#pragma once

// Settings that come as a group: a flag that switches something on, and what that something needs. Their
// names differ from class to class, so each class gives them in its Describe. While the flag is off they do
// nothing.

#include <string>
#include <vector>

#include "core/state/game_record.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// Tells the content check that the settings lead to a screen; 0 leads nowhere.
void MentionScreen(Description& d, int screenNo);
/// Has the content check test that an event number exists.
void MentionEvent(Description& d, int eventNo);
/// The same for an item number.
void MentionItem(Description& d, int itemNo);

/// A message without an argument, for a tagged object, one of the room's gimmicks or any path below the room.
struct ConfiguredMessage {
  enum class To { Tag, Gimmick, RoomPath };

  void Describe(Description& d, const char* flagName, const char* receiverName, const char* messageName,
                const char* delayName = nullptr);

  void Send(const Component& sender) const;
  /// A delay of 0 still waits for the next frame. It is dropped if the sender goes first.
  void SendAfterDelay(Component& sender) const;

  To to;
  bool on = false;
  std::string receiver;
  std::string message;
  float delay = 0;
};

struct TagMessage : ConfiguredMessage {
  TagMessage() : ConfiguredMessage{To::Tag} {}
};

struct GimmickMessage : ConfiguredMessage {
  GimmickMessage() : ConfiguredMessage{To::Gimmick} {}

  /// Under the names that most classes give it.
  void DescribeDelayed(Description& d) {
    Describe(d, "m_OnShikakeObjSendMessage", "m_ShikakeObjName", "m_ShikakeObjSendMessage",
             "m_OnShikakeObjSendMessageDelay");
  }
};

struct RoomMessage : ConfiguredMessage {
  RoomMessage() : ConfiguredMessage{To::RoomPath} {}
};

/// A sound message.
struct SoundOption {
  void Describe(Description& d, const char* flagName, const char* soundName);

  void Play(const Component& sender) const;
  /// Plays the usual sound unless this one replaces it.
  void PlayInsteadOf(std::string_view usual, const Component& sender) const;

  bool on = false;
  std::string message;
};

/// An event to test or to set.
struct EventOption {
  void Describe(Description& d, const char* flagName, const char* eventName);

  bool IsSet() const { return on && IsEventSet(eventNo); }
  bool IsAwaited() const { return on && !IsEventSet(eventNo); }
  void Save() const {
    if (on) SaveEvent(eventNo);
  }

  bool on = false;
  int eventNo = 0;
};

/// A list of events to test.
struct EventListOption {
  void Describe(Description& d, const char* flagName, const char* eventsName);

  bool AreAllSet() const { return on && AllEventsSet(events); }
  bool IsNoneSet() const { return on && NoEventSet(events); }
  bool IsAnyAwaited() const { return on && !AllEventsSet(events); }

  bool on = false;
  std::vector<int> events{0};
};

/// An item that has to be selected.
struct ItemOption {
  void Describe(Description& d, const char* flagName, const char* itemName);

  bool IsSelected() const { return on && IsItemSelected(itemNo); }
  bool IsAwaited() const { return on && !IsItemSelected(itemNo); }

  bool on = false;
  int itemNo = 0;
};

/// A screen to move on to.
struct ScreenOption {
  void Describe(Description& d, const char* flagName, const char* screenName,
                const char* delayName = nullptr);

  void Go(const Component& sender) const;
  /// A delay of 0 still waits for the next frame.
  void GoAfterDelay(Component& sender) const;
  /// Goes at once if the delay is 0.
  void GoAfterAnyDelay(Component& sender) const { delay > 0 ? GoAfterDelay(sender) : Go(sender); }

  bool on = false;
  int screenNo = 0;
  float delay = 0;
};

/// A screen that takes another's place once an event is set.
struct EventScreenOption {
  void Describe(Description& d, const char* flagName, const char* eventName, const char* screenName);

  bool Applies() const { return event.IsSet(); }

  EventOption event;
  int screenNo = 0;
};

}  // namespace tarnwick
