/*
 * Tests the version check and the title's banner with a real HTTP server and client, while the
 * game itself talks to a fake web. The fake notes what the game requests; Answer fetches it
 * through curl from the loopback server, puts the replies into the fake and runs two frames for
 * the game to take them up. A test therefore decides when an answer arrives, and can change the
 * replies between calls.
 */
#include <httplib.h>

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "interface_fixture.h"
#include "platform/curl_web.h"
#include "support/serving.h"

namespace tarnwick {
namespace {

constexpr char kVersionPath[] = "/escape/TarnwickGoogleVersion.txt";
constexpr char kBannerPath[] = "/escape/orvane_banner.png";

/// A real server on loopback, which answers the two paths as the test says.
class MakerServer {
 protected:
  struct Reply {
    int status = 404;
    std::string body;
  };

  MakerServer() {
    m_Server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      // Other paths get the default 404. That last branch makes the whole expression a temporary
      // copy, which the reference keeps alive.
      const Reply& reply = request.path == kVersionPath  ? version
                           : request.path == kBannerPath ? banner
                                                         : Reply{};
      response.status = reply.status;
      response.set_content(reply.body, "application/octet-stream");
    });
  }

  std::string Address() { return m_Serving.emplace(m_Server).Url(""); }
  void ShutDown() { m_Serving.reset(); }

  Reply version, banner;

 private:
  // Declared before m_Serving, so that the serving ends before the server is destroyed.
  httplib::Server m_Server;
  std::optional<Serving> m_Serving;
};

// MakerServer is the first base, so it is built before the constructor of InterfaceTest needs its
// address, and destroyed after the game has gone.
class ServerTest : protected MakerServer, public InterfaceTest {
 protected:
  ServerTest() : InterfaceTest("addresses.m_Server = '" + Address() + "'") {}

  /// Hands the game's requests to the real client, and their answers back.
  void Answer() {
    for (const auto& [url, maxBytes] : fakes.web.limits) {
      const auto request = m_Web.Get(url, maxBytes);
      fakes.web.responses[url] = AwaitResponse(*request);
    }
    scene.RunFrames(2);
  }

  void BootAndAnswer() {
    Boot();
    Answer();
  }

  Object& Banner() { return UI("TitleUIObj/TitleUIStaticCanvas/OrvaneBannerButton"); }

 private:
  CurlWeb m_Web;
};

TEST_F(ServerTest, ANewerVersionIsAnnouncedOnEveryTitleAfterOneRequest) {
  // The blank, the sign and the line end are accepted: this reads as 124, one above the game's
  // 123.
  version = {200, " +124\r\n"};
  Boot();
  Press(Title("TitleButtonObj/StartButton"));
  Answer();
  EXPECT_EQ(BoardCount(), 0);

  const size_t requests = fakes.web.requested.size();
  TellHub("DispTitle");
  TellHub("DispTitle");
  scene.Settle();
  EXPECT_EQ(BoardCount(), 1);
  EXPECT_EQ(fakes.web.requested.size(), requests);
  Press(Board("VersionUpButton"));
  EXPECT_EQ(BoardCount(), 0);
  EXPECT_THAT(fakes.browser.opened, testing::ElementsAre("web/game.html"));
}

TEST_F(ServerTest, AFailedCheckShowsNothingAndIsTriedAgain) {
  Boot();
  // The number beside each reply is how many errors it logs. Unreadable, empty or overflowing text
  // logs one, while a failed status and the reply of 5003 characters pass silently.
  for (const auto& [reply, errors] : {std::pair<Reply, size_t>{{500, "124"}, 0},
                                      {{200, "124 or so"}, 1},
                                      {{200, ""}, 1},
                                      {{200, "99999999999999"}, 1},
                                      {{200, "124" + std::string(5000, ' ')}, 0}}) {
    version = reply;
    Answer();
    EXPECT_EQ(BoardCount(), 0) << reply.body;
    EXPECT_EQ(scene.log.TakeErrors().size(), errors) << reply.body;
    // Otherwise the next check could find the old reply before Answer has fetched the new one.
    fakes.web.responses.clear();
    TellHub("DispTitle");
  }
  version = {200, "124"};
  Answer();
  EXPECT_EQ(BoardCount(), 1);
}

TEST_F(ServerTest, TheSameVersionIsNotAnnounced) {
  version = {200, "123"};
  BootAndAnswer();
  // Proves that the reply was read, as a failed check would show no board either.
  EXPECT_TRUE(scene.log.HasLine("Store Version = 123"));
  EXPECT_EQ(BoardCount(), 0);
}

TEST_F(ServerTest, TheBannerWaitsForItsPictureAndKeepsToItsRoom) {
  banner = {200, fakes.files.EncodePng(Bitmap::Blank({400, 200}))};
  Boot();
  EXPECT_FALSE(CanReach(Banner()));
  Answer();
  EXPECT_EQ(Banner().Get<Image>()->GetBitmap()->size, Size(400, 200));
  // The picture of 400 by 200 is halved in both directions, which keeps its proportions.
  EXPECT_EQ(Banner().Get<RectTransform>()->size, Vec2(200, 100));
  EXPECT_TRUE(CanReach(Banner()));
}

class BannerFailureTest : public ServerTest, public testing::WithParamInterface<std::string> {};

TEST_P(BannerFailureTest, LeavesTheBuiltInPicture) {
  // The value missing matches none of these lines, so the default 404 stands.
  if (GetParam() == "broken") banner = {200, "no picture"};
  if (GetParam() == "huge") banner = {200, fakes.files.EncodePng(Bitmap::Blank({1000, 1000}))};
  if (GetParam() == "offline") ShutDown();
  BootAndAnswer();
  EXPECT_EQ(Banner().Get<Image>()->GetBitmap(), nullptr);
  Press(Banner());
  EXPECT_THAT(fakes.browser.opened, testing::ElementsAre("web/maker.html"));
}

INSTANTIATE_TEST_SUITE_P(Replies, BannerFailureTest, testing::Values("missing", "broken", "huge", "offline"));

}  // namespace
}  // namespace tarnwick
