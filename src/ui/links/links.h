#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace tarnwick {

/// The addresses that the game knows, on the object tagged "UIController". Any of them may be empty.
class Links : public Component {
 public:
  enum class Page { PrivacyPolicy, Game, Maker, OtherGame, SecondOtherGame };
  using Receiver = std::function<void(const std::optional<std::string>& body)>;

  static Links& Of(World& world);

  void Describe(Description& d) override;

  bool Has(Page page) const { return !AddressOf(page).empty(); }
  void Open(Page page) const;
  /// Asks the maker's server for a file. The receiver gets nothing if that fails, or if there is no server.
  Sequence CoFetch(std::string file, size_t maxBytes, Receiver receiver) const;

 private:
  const std::string& AddressOf(Page page) const { return m_Pages.at(static_cast<size_t>(page)); }

  std::string m_Server;  ///< "https://host"
  std::array<std::string, 5> m_Pages;
};

}  // namespace tarnwick
