#pragma once

// A command is a function declared here and a row of kCommands. It gives the fields of its answer, or throws.

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/windowless_game.h"

namespace tarnwick::driver {

using Json = nlohmann::ordered_json;
using Arguments = std::vector<std::string>;

Json Tap(WindowlessGame& game, const Arguments& arguments);
Json Drag(WindowlessGame& game, const Arguments& arguments);
Json Wait(WindowlessGame& game, const Arguments& arguments);
Json Settle(WindowlessGame& game, const Arguments& arguments);
Json Shot(WindowlessGame& game, const Arguments& arguments);
Json Stats(WindowlessGame& game, const Arguments& arguments);
Json Targets(WindowlessGame& game, const Arguments& arguments);
Json State(WindowlessGame& game, const Arguments& arguments);
Json Step(WindowlessGame& game, const Arguments& arguments);
Json Finish(WindowlessGame& game, const Arguments& arguments);
Json Checkpoint(WindowlessGame& game, const Arguments& arguments);
Json Jump(WindowlessGame& game, const Arguments& arguments);
Json Set(WindowlessGame& game, const Arguments& arguments);
Json Give(WindowlessGame& game, const Arguments& arguments);

struct Command {
  std::string_view name;
  std::string_view parameters;  ///< A word each, in brackets if it may be left out. The last may hold blanks.
  Json (*run)(WindowlessGame&, const Arguments&);
};

inline constexpr std::array kCommands{
    Command{"tap", "X Y", Tap},       Command{"drag", "X1 Y1 X2 Y2", Drag},
    Command{"wait", "SECONDS", Wait}, Command{"settle", "", Settle},
    Command{"shot", "FILE", Shot},    Command{"stats", "", Stats},
    Command{"targets", "", Targets},  Command{"step", "[EVENT]", Step},
    Command{"finish", "", Finish},    Command{"checkpoint", "N", Checkpoint},
    Command{"jump", "SCREEN", Jump},  Command{"set", "EVENT...", Set},
    Command{"give", "ITEM...", Give}, Command{"state", "", State},
};

/// Throws unless the whole word is a finite number.
float ToNumber(const std::string& word);

}  // namespace tarnwick::driver
