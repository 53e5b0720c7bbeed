/*
 * Fetches a URL without blocking the caller. Each request has an easy handle and a multi handle to
 * itself, and its transfer moves on inside Poll, which must therefore be called again and again.
 * Receive gathers the body meanwhile, and Conclude turns the end of the transfer into the response
 * that Poll hands out from then on.
 */
#include "platform/curl_web.h"

#include <curl/curl.h>

#include "engine/base/log.h"
#include "platform/owned.h"

namespace tarnwick {
namespace {

constexpr long kMostRedirects = 5;

class CurlRequest : public WebRequest {
 public:
  CurlRequest(std::string_view url, size_t maxBytes, std::chrono::milliseconds timeLimit)
      : m_Url(url), m_MaxBytes(maxBytes) {
    Set(CURLOPT_URL, m_Url.c_str());
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    // Comes back to Receive as `self`, so the request must not move in memory.
    Set(CURLOPT_WRITEDATA, this);
    SetLimits(timeLimit);
    curl_multi_add_handle(m_Multi.get(), m_Easy.get());
  }

  // The easy handle has to leave the multi handle before the members clean up either.
  ~CurlRequest() override { curl_multi_remove_handle(m_Multi.get(), m_Easy.get()); }

  std::optional<WebResponse> Poll() override {
    // Conclude moves the body away, so it may run only once.
    if (m_Response) return m_Response;
    int count = 0;
    curl_multi_perform(m_Multi.get(), &count);
    if (const CURLMsg* done = curl_multi_info_read(m_Multi.get(), &count))
      m_Response = Conclude(done->data.result);
    return m_Response;
  }

 private:
  template <class T>
  void Set(CURLoption option, T value) {
    curl_easy_setopt(m_Easy.get(), option, value);
  }

  void SetLimits(std::chrono::milliseconds timeLimit) {
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
    Set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up waits for a name look-up that hangs.
    Set(CURLOPT_QUICK_EXIT, 1L);
  }

  static size_t Receive(char* bytes, size_t, size_t count, void* self) {
    auto& request = *static_cast<CurlRequest*>(self);
    // A body of exactly m_MaxBytes still passes. One byte more makes curl end the transfer with an
    // error, which Conclude logs.
    if (request.m_Body.size() + count > request.m_MaxBytes) return CURL_WRITEFUNC_ERROR;
    request.m_Body.append(bytes, count);
    return count;
  }

  WebResponse Conclude(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(m_Easy.get(), CURLINFO_RESPONSE_CODE, &status);
    // To curl, a 404 is a transfer that went well, so the status is checked too: 204 / 100 is 2
    // and passes, 404 / 100 is 4 and does not.
    if (result == CURLE_OK && status / 100 == 2) return {true, std::move(m_Body)};
    LogWarning("request for {} failed: {}", m_Url,
               result == CURLE_OK ? fmt::format("status {}", status) : curl_easy_strerror(result));
    return {};
  }

  std::string m_Url;
  size_t m_MaxBytes;
  std::string m_Body;
  std::optional<WebResponse> m_Response;
  Owned<CURL, curl_easy_cleanup> m_Easy{curl_easy_init()};
  Owned<CURLM, curl_multi_cleanup> m_Multi{curl_multi_init()};
};

}  // namespace

std::unique_ptr<WebRequest> CurlWeb::Get(std::string_view url, size_t maxBytes) {
  return std::make_unique<CurlRequest>(url, maxBytes, m_TimeLimit);
}

}  // namespace tarnwick
