/*
 * Opens web pages and fetches files from addresses that the settings supply; an empty address
 * turns that page or the fetching off.
 */
#include "ui/links/links.h"

#include "core/tags.h"
#include "engine/scene/world.h"
#include "engine/services/services.h"

namespace tarnwick {
namespace {

// In the order of Links::Page, whose values index m_Pages; the loop in Describe pairs the two
// lists by position.
constexpr std::array kPageSettings{"m_PrivacyPolicyPage", "m_GamePage", "m_MakerPage", "m_OtherGamePage",
                                   "m_SecondOtherGamePage"};

}  // namespace

Links& Links::Of(World& world) { return *world.FindWithTag(Tag::kUIController)->Get<Links>(); }

void Links::Describe(Description& d) {
  d.Setting(FIELD(m_Server));
  for (size_t i = 0; i < m_Pages.size(); ++i) d.Setting(kPageSettings[i], m_Pages[i]);
}

void Links::Open(Page page) const {
  if (Has(page)) GetServices().browser.Open(AddressOf(page));
}

Sequence Links::CoFetch(std::string file, size_t maxBytes, Receiver receiver) const {
  std::optional<WebResponse> response;
  if (!m_Server.empty()) {
    const std::unique_ptr<WebRequest> request = GetServices().web.Get(m_Server + "/escape/" + file, maxBytes);
    while (!(response = request->Poll())) co_await NextFrame();
  }
  // Reached without a server too, so a receiver that waits to show something, as the banner's
  // does, still gets its call.
  receiver(response && response->ok ? std::optional(response->body) : std::nullopt);
}

}  // namespace tarnwick
