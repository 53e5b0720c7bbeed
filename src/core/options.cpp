/*
 * Carries out the grouped settings that other components hold. Each Describe registers the fields
 * under the names its owner passes in and tells the content check what they refer to. The sending
 * methods test the flag, look up the receiver at that moment and send to it; the delayed ones
 * schedule the same call on the sender.
 */
#include "core/options.h"

#include "core/game_component.h"
#include "core/screens/set_camera_pos.h"
#include "engine/scene/world.h"

namespace tarnwick {
namespace {

// The result is dereferenced unchecked, so an object with this tag has to be in the world.
Object& Tagged(const Component& sender, std::string_view tag) { return *sender.GetWorld().FindWithTag(tag); }

std::string PathInRoom(const ConfiguredMessage& sent) {
  return sent.to == ConfiguredMessage::To::Gimmick ? GimmickPath(sent.receiver) : sent.receiver;
}

}  // namespace

void MentionScreen(Description& d, int screenNo) {
  if (screenNo != 0) d.Mentions("screen", screenNo);
}

void MentionEvent(Description& d, int eventNo) {
  // Valid numbers run from 0 to kEventCount - 1. The text is built only on failure.
  if (eventNo < 0 || eventNo >= kEventCount)
    d.Requires(false, "there is no event " + std::to_string(eventNo));
}

void MentionItem(Description& d, int itemNo) {
  if (itemNo < 0 || itemNo >= kItemCount) d.Requires(false, "there is no item " + std::to_string(itemNo));
}

void ConfiguredMessage::Describe(Description& d, const char* flagName, const char* receiverName,
                                 const char* messageName, const char* delayName) {
  d.Setting(flagName, on);
  d.Setting(receiverName, receiver);
  d.Setting(messageName, message);
  if (delayName) d.Setting(delayName, delay);
  // The fields are registered even while the flag is off; only the checks below depend on it.
  if (!on) return;
  d.Requires(!receiver.empty() && !message.empty(),
             std::string(flagName) + " needs a receiver and a message");
  // A tag is a receiver by itself, while the other two kinds are paths below the room controller.
  to == To::Tag ? d.Sends(receiver, "", message) : d.Sends(Tag::kRoomController, PathInRoom(*this), message);
}

void ConfiguredMessage::Send(const Component& sender) const {
  if (!on) return;
  const Ref<Object> target = to == To::Tag ? sender.GetWorld().FindWithTag(receiver)
                                           : Tagged(sender, Tag::kRoomController).Find(PathInRoom(*this));
  // A receiver that isn't found is skipped without a word.
  if (target) target->Send(message);
}

void ConfiguredMessage::SendAfterDelay(Component& sender) const {
  // The copy keeps the message as it was at this call, even if the owner's settings are replaced
  // during the wait.
  if (on) sender.After(delay, [*this, &sender] { Send(sender); });
}

void SoundOption::Describe(Description& d, const char* flagName, const char* soundName) {
  d.Setting(flagName, on);
  d.Setting(soundName, message);
  if (on) d.Sends(Tag::kAudioMixerController, "", message);
}

void SoundOption::Play(const Component& sender) const {
  if (on) Tagged(sender, Tag::kAudioMixerController).Send(message);
}

// Unlike Play, this sends a sound whether the flag is on or off.
void SoundOption::PlayInsteadOf(std::string_view usual, const Component& sender) const {
  Tagged(sender, Tag::kAudioMixerController).Send(on ? message : usual);
}

void EventOption::Describe(Description& d, const char* flagName, const char* eventName) {
  d.Setting(flagName, on);
  d.Setting(eventName, eventNo);
  // Checked even while the flag is off, so an unused option still needs a valid number.
  MentionEvent(d, eventNo);
}

void EventListOption::Describe(Description& d, const char* flagName, const char* eventsName) {
  d.Setting(flagName, on);
  d.Setting(eventsName, events);
  for (int eventNo : events) MentionEvent(d, eventNo);
}

void ItemOption::Describe(Description& d, const char* flagName, const char* itemName) {
  d.Setting(flagName, on);
  d.Setting(itemName, itemNo);
  MentionItem(d, itemNo);
}

void ScreenOption::Describe(Description& d, const char* flagName, const char* screenName,
                            const char* delayName) {
  d.Setting(flagName, on);
  d.Setting(screenName, screenNo);
  if (delayName) d.Setting(delayName, delay);
  // Unlike MentionScreen this makes no exception for 0: a switched-on option has to name a screen.
  if (on) d.Mentions("screen", screenNo);
}

void ScreenOption::Go(const Component& sender) const {
  if (on) Tagged(sender, Tag::kPanelWall).Send("OnScreenButton", screenNo);
}

void ScreenOption::GoAfterDelay(Component& sender) const {
  if (!on) return;
  // While it waits, the camera gets the view there ready.
  ForeseeScreen(sender.GetWorld(), screenNo);
  sender.After(delay, [*this, &sender] { Go(sender); });
}

void EventScreenOption::Describe(Description& d, const char* flagName, const char* eventName,
                                 const char* screenName) {
  event.Describe(d, flagName, eventName);
  d.Setting(screenName, screenNo);
  if (event.on) MentionScreen(d, screenNo);
}

}  // namespace tarnwick
