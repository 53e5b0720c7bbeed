/*
 * Reads commands line by line and writes one JSON answer for each. Run looks the first word up in
 * kCommands and cuts the rest into arguments, and Answer turns the result or the exception into an
 * object with "ok" in front.
 */
#include "driver/driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "driver/commands.h"

namespace tarnwick::driver {
namespace {

constexpr std::string_view kBlanks = " \t\r";

const Command& FindCommand(const std::string& name) {
  const auto command = std::ranges::find(kCommands, name, &Command::name);
  if (command == kCommands.end()) throw std::invalid_argument(fmt::format("unknown command \"{}\"", name));
  return *command;
}

// The counts come from the parameter text: "X1 Y1 X2 Y2" needs four words, "[EVENT]" none or one.
Arguments ReadArguments(std::istream& words, const Command& command) {
  const auto most = command.parameters.empty() ? 0 : std::ranges::count(command.parameters, ' ') + 1;
  const auto least = most - std::ranges::count(command.parameters, '[');
  Arguments arguments;
  for (std::string word; std::ssize(arguments) + 1 < most && words >> word;) arguments.push_back(word);
  // The last argument takes the whole rest of the line, blanks included. So "tap 1 2 3" gives "1"
  // and "2 3", and ToNumber refuses the second.
  if (std::string rest; std::getline(words >> std::ws, rest)) arguments.push_back(rest);
  if (std::ssize(arguments) < least || std::ssize(arguments) > most)
    throw std::invalid_argument(fmt::format("usage: {} {}", command.name, command.parameters));
  return arguments;
}

Json Run(WindowlessGame& game, const std::string& line) {
  std::istringstream words(line);
  std::string name;
  words >> name;
  const Command& command = FindCommand(name);
  return command.run(game, ReadArguments(words, command));
}

Json Answer(WindowlessGame& game, const std::string& line) {
  try {
    Json answer{{"ok", true}};
    // A command that returns {} gives null, and its answer is just "ok".
    if (const Json fields = Run(game, line); !fields.is_null()) answer.update(fields);
    return answer;
  } catch (const std::exception& error) {
    return {{"ok", false}, {"error", error.what()}};
  }
}

}  // namespace

float ToNumber(const std::string& word) {
  float number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The number must end where the word does, so "12x" fails. from_chars also reads "inf" and
  // "nan", hence the last test.
  if (error == std::errc() && *end == '\0' && std::isfinite(number)) return number;
  throw std::invalid_argument(fmt::format("\"{}\" is no number", word));
}

void Serve(WindowlessGame& game, std::istream& in, std::ostream& out) {
  for (std::string line; std::getline(in, line);) {
    // On a blank line npos + 1 is 0 and all of it is erased. It is still answered, as an unknown
    // command.
    line.erase(line.find_last_not_of(kBlanks) + 1);
    // Bytes that are not UTF-8 are replaced, since dump would otherwise throw outside Answer's
    // try. endl flushes, so a caller waiting for the answer gets it at once.
    out << Answer(game, line).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }
}

}  // namespace tarnwick::driver
