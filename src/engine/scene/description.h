#pragma once

#include <any>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/settings.h"

/// A field with its name: `d.Setting(FIELD(m_EventNo))`.
#define FIELD(field) #field, field

/// A method with its name: `d.Message(METHOD(OnOKButton))`.
#define METHOD(method) #method, this, &std::remove_pointer_t < decltype(this)> ::method

namespace tarnwick {

/// A message's name with what it runs. The argument is empty, an int, a flag or a small record.
struct MessageHandler {
  std::string name;
  std::function<void(const std::any&)> run;
};

/// What a component says of itself in Describe: its settings, its messages, and what it needs of the content.
///
/// The loader asks for it before the settings are read. The content check asks again afterwards, so the needs
/// may depend on the settings: `if (m_OnSendMessage) d.Sends(m_SendTag, "", m_SendMessage);`
class Description {
 public:
  struct SettingEntry {
    std::string name;
    std::function<void(const Value&, SettingSource&)> read;
  };

  /// An object that must exist, and answer `message` unless that is empty. No tag means the own object.
  struct ObjectNeed {
    std::string tag;
    std::string path;
    std::string message;
  };

  /// A number that means something to one of the game's own rules of the content check, such as a screen.
  struct Mention {
    std::string kind;
    int number;
  };

  template <class T>
  void Setting(std::string name, T& field) {
    settings.push_back({std::move(name), [&field](const Value& value, SettingSource& source) {
                          ReadSetting(value, source, field);
                        }});
  }

  void Message(std::string name, std::function<void()> handler) {
    messages.push_back({std::move(name), [handler = std::move(handler)](const std::any&) { handler(); }});
  }

  template <class Self, class Owner>
  void Message(std::string name, Self* self, void (Owner::*method)()) {
    messages.push_back({std::move(name), [=](const std::any&) { (self->*method)(); }});
  }

  template <class Self, class Owner, class Argument>
  void Message(std::string name, Self* self, void (Owner::*method)(Argument)) {
    messages.push_back({std::move(name), [=](const std::any& argument) {
                          (self->*method)(std::any_cast<const std::decay_t<Argument>&>(argument));
                        }});
  }

  void Finds(std::string tag, std::string path) { Sends(std::move(tag), std::move(path), ""); }
  void FindsChild(std::string path) { Finds("", std::move(path)); }
  void Sends(std::string tag, std::string path, std::string message);
  void Mentions(std::string kind, int number) { mentions.push_back({std::move(kind), number}); }
  /// States a limit of the settings; `problem` says what is wrong if it does not hold.
  void Requires(bool holds, std::string problem);

  /// For an asset that the code names itself. Settings that are assets need no mention.
  template <AssetKind Kind>
  void Uses(const Asset<Kind>& asset) {
    if (asset) assets.push_back({Kind, asset.name});
  }

  /// Reads a table into the settings. Throws ContentError for one that is unknown or of the wrong kind.
  void Apply(const Value& table, SettingSource& source) const;

  std::vector<SettingEntry> settings;
  std::vector<MessageHandler> messages;
  std::vector<ObjectNeed> objects;
  std::vector<Mention> mentions;
  std::vector<AssetUse> assets;
  std::vector<std::string> problems;
};

/// A record inside a setting lists its fields as a component does.
template <class Record>
requires requires(Record record, Description d) { record.Describe(d); }
void ReadSetting(const Value& value, SettingSource& source, Record& record) {
  Description description;
  record.Describe(description);
  description.Apply(value, source);
}

}  // namespace tarnwick
