/*
 * Runs the game's services against HTTP servers on the loopback address and checks the requests
 * they send, the results they report and what they log. A case scripts a server's answers, calls
 * Start to begin a fresh run that points at it, and then waits with FetchSucceeds or Upload. The
 * servers answer on threads of their own, so both waits go through StepUntil, which alternates
 * frames with short sleeps. The outcome of the configuration fetch is read from the event in
 * `sent`, that of an upload from its callback.
 */
#include <openssl/evp.h>

#include "data/config/current_bundle_version.h"
#include "services/ads/ads_controller.h"
#include "services/http/network_controller.h"
#include "services/native/device_utils.h"
#include "services/service_test.h"
#include "support/loopback_server.h"

namespace tg {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// Start has the log searched for this text, so it must be one that no harmless message contains.
constexpr const char* kProjectId = "SecretProject0123";

// Rebuilds the signature from the request as it arrived: the MD5 of
// "SecretProject0123:device-1:<requestTime>:<body>" in lower-case hex. "device-1" is the id that
// StartServices lets the native side report.
bool Signed(const httplib::Request& request) {
  const std::string text =
      fmt::format("{}:device-1:{}:{}", kProjectId, request.get_param_value("requestTime"), request.body);
  unsigned char digest[16];
  EVP_Digest(text.data(), text.size(), digest, nullptr, EVP_md5(), nullptr);
  std::string hex;
  // Two digits for each byte, so that 10 becomes "0a" and the 16 bytes give 32 characters.
  for (const unsigned char byte : digest) hex += fmt::format("{:02x}", byte);
  return request.get_header_value("apiSign") == hex;
}

// Answers a POST whose apiSign does not fit with 403 instead of the scripted status. A GET is not
// held to the signature.
class SignedServer : public LoopbackServer {
 public:
  explicit SignedServer(std::vector<Answer> script) : LoopbackServer(std::move(script), Signed) {}
};

class HttpTest : public ServiceTest {
 protected:
  using Result = std::pair<bool, std::string>;

  void Start(ServiceSettings::Servers servers, RunMode mode = RunMode::Debug, std::string projectId = kProjectId) {
    Restart();
    // The list outlives the run, and a get_config event of the case before would end the wait in
    // FetchSucceeds at once.
    sent.clear();
    // Connected before the services start, so that their first messages are searched too.
    Log::Written().Connect(WholeRun(), [](LogLevel, const std::string& message) {
      EXPECT_THAT(message, testing::Not(HasSubstr(kProjectId)));
    });
    ServiceSettings::Current().servers = std::move(servers);
    ServiceSettings::Current().ids.ProjectId = std::move(projectId);
    StartServices(mode);
  }

  // Gives up after 20000 frames, at least 20 seconds. `done` is asked once more after the loop, so
  // it must stay true once it has been true. The assertion leaves only this helper; the caller
  // goes on.
  void StepUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 20000 && !done(); ++frame) {
      CurrentRun().Step(0);
      std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(done());
  }

  // Needs a preceding Start and at least one event in `sent`. The fetch has ended when get_config
  // is the latest event, and its JSON contains 成功 only on success.
  bool FetchSucceeds() {
    StepUntil([&] { return sent.back().starts_with("get_config"); });
    return sent.back().find("成功") != std::string::npos;
  }

  Result Upload() {
    std::optional<Result> result;
    DeviceUtils::UploadDeviceInfo(WholeRun(), 3, "a@b.c", "很好 \"fun\"\n",
                                  [&](bool success, const std::string& reply) { result.emplace(success, reply); });
    // The callback may come only in a later step, even if the upload fails at once.
    EXPECT_FALSE(result) << "the callback ran inside the call";
    StepUntil([&] { return result.has_value(); });
    // After a time-out there is no result, and the caller gets (false, "").
    return result.value_or(Result());
  }

  // Only a silent server is given a short time-out, so that a busy machine fails no other case.
  static void ExpectSilence(const Answer& answer) {
    if (answer.status == kSilent) NetworkController::Settings().defaultTimeout = 0.3f;
  }
};

std::string Switch(const std::string& value) {
  return R"({"code":200,"data":[{"configKey":"interstitial_ad_switch","configValue":")" + value + "\"}]}";
}

TEST_F(HttpTest, TheOnlineConfigurationSwitchesInterstitialsOnlyWhenItIsSound) {
  const struct {
    std::vector<Answer> answers;
    bool succeeds, interstitials;
    std::size_t requests = 1;
    // Where this is empty, no message is asked for. An error that is logged all the same still
    // fails the test at its end.
    std::string error;
  } cases[] = {
      {{{200, Switch("0")}}, true, false},
      {{{200, Switch("2")}}, true, false},
      {{{200, Switch("off")}}, true, true},
      {{{200, Switch("0"), 200ms}}, true, false},
      {{{200, R"({"code":"200","data":[{"configKey":"note","configValue":"\"a\" \\ \u0022"},
                 {"configKey":"interstitial_ad_switch","configValue":"1"},
                 {"configKey":"interstitial_ad_switch","configValue":"0","id":3}]})"}},
       true,
       false},
      {{{503}, {200, Switch("0")}}, true, false, 2, "responseCode:503"},
      {{{500, Switch("0")}}, false, true, 2, "responseCode:500"},
      {{{kSilent}}, false, true, 2, "请检查网络"},
      {{{200, Switch("0") + std::string(WebReply::kMaxBytes, ' ')}}, false, true, 2, "请检查网络"},
      {{{200, R"({"code":500})"}}, false, true, 1, "错误码：500"},
      {{{200, R"({"code":200,"data":[7]})"}}, false, true, 1, "配置解析失败"},
      {{{200, "<html>\xff\\u12"}}, false, true},
      {{{200, std::string(100000, '[') + std::string(100000, ']')}}, false, true},
  };
  // The rows show that "0" and "2" turn interstitials off, while "off" is ignored although the
  // fetch succeeds. Of two entries with the same key the later one counts. A bad status, silence
  // or an oversized body leads to a second request; a 200 with unusable content does not.
  for (const auto& expected : cases) {
    SCOPED_TRACE(&expected - cases);
    SignedServer server(expected.answers);
    // The address ends in a slash here, yet the path matched below begins with only one.
    Start({.config = server.address + "/"});
    ExpectSilence(expected.answers[0]);
    EXPECT_EQ(FetchSucceeds(), expected.succeeds);
    // Asked only after the fetch has ended, since the switch may change until then.
    EXPECT_EQ(AdsController::CheckCanPlayInsertAd(), expected.interstitials);
    EXPECT_TRUE(expected.error.empty() || TakeLog(expected.error));
    // An assertion, because the next line reads the first request.
    ASSERT_EQ(server.Requests().size(), expected.requests);
    EXPECT_THAT(server.Requests()[0].path,
                testing::MatchesRegex("/api/tevra/game/config/v1/SecretProject0123/[0-9.]+/prefix"));
  }
}

TEST_F(HttpTest, FeedbackGoesSignedToTheServerOfTheRunMode) {
  SignedServer release({{200, R"({"code":200})"}}), test({{200, R"({"code":200})"}});
  // Both servers live through both rounds, so their counts add up: 1 and 0 after Release, 1 and 1
  // after Debug. The release server must not be asked again in the second round.
  for (const RunMode mode : {RunMode::Release, RunMode::Debug}) {
    Start({.events = release.address, .testEvents = test.address}, mode);
    EXPECT_TRUE(Upload().first);
    ASSERT_EQ(release.Requests().size(), 1u);
    EXPECT_EQ(test.Requests().size(), mode == RunMode::Debug ? 1u : 0u);
  }

  const httplib::Request request = release.Requests()[0];
  // The run starts with the default setup, so the expected time can be worked out from a fresh
  // RunSetup, without decimals.
  const std::string time = fmt::format("{:.0f}", RunSetup().startUnixTime - 28800);
  EXPECT_EQ(request.target, "/api/tevra/event/v1/submit?requestTime=" + time);
  EXPECT_EQ(request.get_header_value("requestTime"), time);
  EXPECT_EQ(request.get_header_value("Content-Type"), "application/json;charset=utf-8");
  // The body is compared byte for byte, so the order of the keys counts as well. Doubled braces
  // are literal ones for fmt, and {0} puts the version in twice. Quotes and the line break arrive
  // escaped, Chinese text as it is.
  EXPECT_EQ(
      request.body,
      fmt::format(
          R"({{"device":{{"deviceType":2,"deviceManu":"","deviceBoard":"","deviceBrand":"","deviceModel":"","height":1920,)"
          R"("width":1080,"buildVersion":"{0}","network":1,"mem":4,"country":"China","language":"en","provider":""}},)"
          R"("deviceNum":"device-1","eventInfo":{{"projectChannel":"Google","projectVersion":"{0}","type":"1-3",)"
          R"("email":"a@b.c","content":"很好 \"fun\"\n"}},"projectId":"SecretProject0123"}})",
          CurrentBundleVersion::version()));
}

TEST_F(HttpTest, AnUploadSucceedsOnlyWithTheCode200InItsEnvelope) {
  // The reply repeats the project id, so this row also shows that a failed upload does not log the
  // id.
  const std::string echo = R"({"code":400,"message":"unknown SecretProject0123"})";
  const struct {
    Answer answer;
    Result result;
    std::size_t requests = 1;
  } cases[] = {
      {{200, R"({"code":200,"data":{},"message":"\u597d \ud83d\ude00 \"x\" \\u597d"})", 200ms},
       {true, R"({"code":200,"data":{},"message":"好 😀 \"x\" \\u597d"})"}},
      {{200, echo}, {false, echo}},
      {{200, "SecretProject0123?"}, {false, "SecretProject0123?"}},
      {{500, R"({"code":200})"}, {false, ""}, 2},
      {{kSilent}, {false, ""}, 2},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(&expected - cases);
    SignedServer server({expected.answer});
    Start({.testEvents = server.address});
    ExpectSilence(expected.answer);
    EXPECT_EQ(Upload(), expected.result);
    EXPECT_EQ(server.Requests().size(), expected.requests);
    // "post request error" belongs to the rows that are tried twice, "post error" to every
    // failure. Neither text contains the other, so the two checks do not disturb each other.
    EXPECT_EQ(TakeLog("post request error"), expected.requests == 2);
    EXPECT_EQ(TakeLog("post error"), !expected.result.first);
  }
}

TEST_F(HttpTest, WithoutAServerBothFailQuietlyAndOtherSchemesAreRefused) {
  Start({});
  EXPECT_FALSE(FetchSucceeds());
  EXPECT_EQ(Upload(), Result(false, ""));
  // With no address configured, the upload fails without any message of its own.
  EXPECT_FALSE(TakeLog("post "));

  // The # would make a fragment of whatever is appended, so a client that followed this scheme
  // would open the file itself.
  Start({.config = "file:///etc/passwd#"});
  EXPECT_FALSE(FetchSucceeds());
  EXPECT_TRUE(TakeLog("请检查网络"));
}

TEST_F(HttpTest, WithoutAProjectIdNoServerIsAskedAndTheGameSaysSoOnce) {
  int warnings = 0;
  SignedServer server({{200, Switch("0")}, {200, R"({"code":200})"}});
  Start({.config = server.address, .events = server.address, .testEvents = server.address}, RunMode::Debug, "");
  // Connected after Start, so it counts only later messages, while TakeLog looks through those
  // since the restart as well and adds at most 1. The sum is 1 only if the message came during
  // Start and not again.
  Log::Written().Connect(WholeRun(), [&](LogLevel, const std::string& message) {
    warnings += message.find("ProjectId") != std::string::npos;
  });
  EXPECT_FALSE(FetchSucceeds());
  EXPECT_TRUE(AdsController::CheckCanPlayInsertAd());
  EXPECT_EQ(Upload(), Result(false, ""));
  EXPECT_EQ(Upload(), Result(false, ""));
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_EQ(warnings + TakeLog("ProjectId"), 1);
}

TEST_F(HttpTest, AnUploadOutlastsItsOwnerAndTheRunMayEndWithRequestsPending) {
  SignedServer silent({Answer{kSilent}}), failing({Answer{500}});
  Start({.config = silent.address, .testEvents = failing.address});
  // So long a time-out keeps the configuration request pending until the run ends.
  NetworkController::Settings().defaultTimeout = 3600;
  // The callback must not run, but the "post error" awaited below shows that the upload was still
  // carried through.
  DeviceUtils::UploadDeviceInfo(Lifetime(), 1, "", "text", [](bool, const std::string&) { ADD_FAILURE(); });
  bool failed = false;
  // TakeLog forgets what it finds and StepUntil asks again, so the find is kept in `failed`.
  StepUntil([&] { return (failed = failed || TakeLog("post error")) && !silent.Requests().empty(); });
  EXPECT_TRUE(TakeLog("post request error"));
  // Ends the run while the silent server still holds a request; waiting for the reply would take
  // up to an hour.
  Restart();
}

}  // namespace
}  // namespace tg
