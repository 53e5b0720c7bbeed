#pragma once

#include "engine/services/audio.h"
#include "engine/services/browser.h"
#include "engine/services/clock.h"
#include "engine/services/display.h"
#include "engine/services/files.h"
#include "engine/services/locale.h"
#include "engine/services/preferences.h"
#include "engine/services/save_store.h"
#include "engine/services/typesetter.h"
#include "engine/services/web.h"

namespace tarnwick {

/// All that the game sees of the machine that it runs on. The services outlive the world that uses them.
struct Services {
  Display& display;
  SaveStore& saveStore;
  Preferences& preferences;
  Audio& audio;
  Locale& locale;
  Typesetter& typesetter;
  Web& web;
  Browser& browser;
  Files& files;
  Clock& clock;
};

}  // namespace tarnwick
