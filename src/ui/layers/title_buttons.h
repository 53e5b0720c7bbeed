#pragma once

#include "core/pressable.h"

namespace tarnwick {

/// Forgets the saved game, and stores that a new one has begun.
void WipeForNewGame(World& world);

/// Starts a new game, after asking if that would replace a saved one.
class StartButton : public Pressable {
 public:
  void Describe(Description& d) override { d.Message(METHOD(OnStartButton)); }

 private:
  void OnStartButton();
};

/// Continues the saved game.
class LoadGameButton : public Pressable {
 public:
  void Describe(Description& d) override { d.Message(METHOD(OnLoadGameButton)); }

 private:
  void OnLoadGameButton();
};

/// Opens the how-to-play board.
class HowToPlayButton : public Pressable {
 public:
  void Describe(Description& d) override { d.Message(METHOD(OnHowToPlayButton)); }

 private:
  void OnHowToPlayButton();
};

/// Opens the language board.
class LanguageButton : public Pressable {
 public:
  void Describe(Description& d) override { d.Message(METHOD(OnLanguageButton)); }

 private:
  void OnLanguageButton();
};

}  // namespace tarnwick
