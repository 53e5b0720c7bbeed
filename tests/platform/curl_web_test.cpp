/*
 * Tests web requests against real servers on this machine, one plain and one with TLS. Answer
 * registers the replies of the plain server, a Serving object makes a server reachable, and Fetch
 * sends one request and waits for the outcome. The cases cover the size limit, error statuses,
 * redirects, a server that stays silent and a certificate that no authority vouches for.
 */
#include "platform/curl_web.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <thread>

#include "platform/owned.h"
#include "support/serving.h"
#include "support/strict_log.h"

namespace tarnwick {
namespace {

using namespace std::chrono_literals;

constexpr size_t kLimit = 100;

Owned<X509, X509_free> SelfSignedCertificate(EVP_PKEY* key) {
  Owned<X509, X509_free> certificate(X509_new());
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key);
  // Signing comes last because the signature covers the dates and the key set above.
  X509_sign(certificate.get(), key, EVP_sha256());
  return certificate;
}

class WebTest : public testing::Test {
 protected:
  // A proxy named in the environment would otherwise receive the requests meant for the local
  // server.
  WebTest() { setenv("no_proxy", "127.0.0.1", true); }

  void Answer(const std::string& path, int status, std::string body, std::string location = "") {
    m_Server.Get(path, [=, body = std::move(body), location = std::move(location)](
                           const httplib::Request&, httplib::Response& response) {
      if (!location.empty()) response.set_redirect(location);
      // set_redirect sets a status itself, so the wanted one is assigned after it.
      response.status = status;
      response.set_content(body, "text/plain");
    });
  }

  static WebResponse Fetch(const std::string& url) { return AwaitResponse(*CurlWeb().Get(url, kLimit)); }

  StrictLog m_Log;
  httplib::Server m_Server;
};

TEST_F(WebTest, OnlyAGoodAnswerWithinTheLimitSucceeds) {
  // Exactly 100 bytes are still accepted and 101 are not. The zero bytes show that the body is not
  // cut at the first of them.
  Answer("/full", 200, std::string(kLimit, '\0'));
  Answer("/huge", 200, std::string(kLimit + 1, 'x'));
  Answer("/error", 500, "7");
  Answer("/to-plain-http", 302, "7", "/full");
  const Serving serving(m_Server);
  EXPECT_EQ(Fetch(serving.Url("/full")).body, std::string(kLimit, '\0'));
  // The redirect points to a page that succeeds when fetched directly, so its failure comes from
  // the plain http target.
  for (const std::string& url : {serving.Url("/huge"), serving.Url("/error"), serving.Url("/to-plain-http"),
                                 std::string("file:///dev/null"), std::string()}) {
    const WebResponse response = Fetch(url);
    EXPECT_TRUE(!response.ok && response.body.empty()) << url;
  }
}

TEST_F(WebTest, ASilentServerNeverBlocksAPollAndRunsIntoTheTimeLimit) {
  std::promise<void> release;
  // Holds the reply back until release is set, after both checks. Poll must return at once, and
  // the 300 ms limit then ends the request.
  m_Server.Get("/", [&](const auto&, auto&) { release.get_future().wait(); });
  const Serving serving(m_Server);
  const auto request = CurlWeb(300ms).Get(serving.Url("/"), kLimit);
  EXPECT_FALSE(request->Poll());
  EXPECT_FALSE(AwaitResponse(*request).ok);
  release.set_value();
}

TEST_F(WebTest, FollowsARedirectToHttpsButRefusesAnUnknownCertificate) {
  const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
  httplib::SSLServer secure(SelfSignedCertificate(key.get()).get(), key.get());
  // The secure server comes first, since its address goes into the redirect.
  const Serving securely(secure);
  Answer("/", 302, "", securely.Url("/", "https"));
  const Serving serving(m_Server);
  EXPECT_FALSE(Fetch(serving.Url("/")).ok);
  // The log line shows that the redirect was followed and the certificate was the reason for the
  // failure.
  EXPECT_TRUE(m_Log.HasLine("certificate"));
}

}  // namespace
}  // namespace tarnwick
