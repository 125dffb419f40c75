// The push prompt, the remote-push registration and its report to the maker's push service.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "base/log.h"
#include "game/sandbox/sandbox_remote_push.h"
#include "game/social/notifications.h"
#include "game/social/tw_services.h"
#include "platform/curl_http_client.h"
#include "platform/scripted_dialogs.h"
#include "platform/scripted_file_storage.h"
#include "platform/scripted_notifications.h"
#include "platform/scripted_remote_push.h"
#include "support/loopback_server.h"
#include "support/test_game.h"

namespace pikto::social {
namespace {

using Face = ScriptedRemotePush::Face;

constexpr const char* kBase = "https://services.example";

// A run with the push module and the scene's prompt on scripted services; the maker's services
// and the push credentials are configured.
struct PushRun {
  test::TestGame tg;
  ScriptedRemotePush& push = tg.scripted.push;
  ScriptedDialogs dialogs;
  ScriptedNotifications notifications;
  std::unique_ptr<NotificationsModule> prompt;

  // The push face, the settings and the platform are set before start(), so that TwServices and
  // the prompt module are built with them already in place. A test that changes one of the
  // settings afterwards calls start() again, as the not-configured test does.
  explicit PushRun(Platform platform = Platform::Ios, Face face = Face::Registration) {
    push.face = face;
    tg.settings.set("services.base_url", kBase);
    tg.settings.set("push.basic_auth_user", "abcde");
    tg.settings.set("push.basic_auth_password", "123456");
    tg.device.platformValue = platform;
    start();
  }
  // Takes a game from tg.restart() and puts a new TwServices and a new prompt module on it, while
  // push, dialogs, notifications and the settings carry over. The language goes back to "en" each
  // time, so a test that needs another one sets it after this call.
  void start() {
    Game& game = tg.restart();
    game.localization.curLanguage = "en";
    game.analytics.flurryOn = true;
    game.twServices = std::make_unique<TwServices>(game, push);
    prompt = std::make_unique<NotificationsModule>(game, notifications, dialogs);
    prompt->onSceneModuleLoad();
  }
  Game& game() { return *tg.game; }
  std::vector<std::string> events() const { return tg.analytics.names(); }
  // Filters the scripted client's recorded requests by the path of the push report. A size of 1
  // therefore means exactly one report since the run began, not one since the last check.
  std::vector<HttpRequest> reports() const { return tg.http.requestsTo("/app/piktoterra"); }
};

// Walks 3 brands, 2 tokens and 4 offsets, 24 bodies in all. The offset is in seconds east of UTC:
// 20700 is 5 hours and 2700 seconds, so "+0545", and -12600 is 3 hours and 30 minutes to the west,
// so "-0330". A token that was never delivered goes out as "1".
TEST(PushRegistrationBody, OneTablePerBrandTokenAndOffset) {
  struct Brand {
    const char* reported;
    const char* sent;
  };
  const Brand brands[] = {{"iPhone OS", "iPhone OS"}, {"Linux", "Linux"}, {"", "android"}};
  struct Token {
    std::optional<std::string> delivered;
    const char* sent;
  };
  const Token tokens[] = {{"f00d", "f00d"}, {std::nullopt, "1"}};
  const std::pair<int, const char*> offsets[] = {
      {10800, "+0300"}, {-12600, "-0330"}, {0, "+0000"}, {20700, "+0545"}};
  for (const Brand& brand : brands) {
    for (const Token& token : tokens) {
      for (const auto& [offset, zone] : offsets) {
        SCOPED_TRACE(std::string(brand.sent) + " " + token.sent + " " + zone);
        // A new run for each combination, because composing the body writes to the game: it fills
        // in the token and keeps the brand, and either would leak into the next combination.
        PushRun run;
        run.tg.device.osNameValue = brand.reported;
        run.tg.device.languageValue = "de";
        run.tg.device.utcOffsetValue = offset;
        // The device language is "de" and the game's is "fr", so a body that swapped locale and
        // playingLang would fail.
        run.game().localization.curLanguage = "fr";
        run.game().twServices->token = token.delivered;
        EXPECT_EQ(run.game().twServices->composePostBody(),
                  std::string("&os=") + brand.sent + "&token=" + token.sent +
                      "&locale=de&playingLang=fr&time_zone=" + zone);
        // Composing is not a pure read. With no token delivered, the "1" that was sent is also
        // left in twServices->token, so later code sees a value there instead of nullopt.
        EXPECT_EQ(run.game().twServices->token, token.delivered.value_or("1"));
        // The run keeps the brand it sent: the crash report line names it too.
        EXPECT_EQ(run.game().crashReport.reportLine("m", "s").substr(0, std::string(brand.sent).size() + 3),
                  std::string(brand.sent) + "!#!");
      }
    }
  }
}

// Sends the report through the real curl client to a server on this machine, which is why it
// builds its own Game instead of using PushRun, whose requests go to the scripted client. It
// checks what actually arrives: method, path, Authorization header and body.
TEST(PushRegistrationReport, ReachesThePushServiceWithItsCredentialsOnly) {
  test::LoopbackServer server;
  server.post("/app/piktoterra", [](const test::ServerRequest&) { return test::ServerAnswer{200, "ok"}; });
  std::vector<std::string> logLines;
  // The sink is shared by the whole process and this lambda refers to the local logLines, so it
  // has to be taken out again before the test returns.
  log::setSink([&](log::Level, std::string_view line) { logLines.emplace_back(line); });

  test::TestGame tg;
  CurlHttpClient http("piktoterra");
  tg.settings.set("services.base_url", server.base());
  tg.settings.set("push.basic_auth_user", "abcde");
  tg.settings.set("push.basic_auth_password", "123456");
  tg.device.osNameValue = "iPhone OS";
  tg.device.utcOffsetValue = 20700;
  Game game(tg.scripted.services(tg.storage, http, tg.device, tg.settings, tg.analytics),
            GameOptions{PIKTO_STATE_FIXTURES});
  game.localization.curLanguage = "ru";
  ScriptedRemotePush push(Face::Registration);
  TwServices services(game, push);
  // The plus sign in the token and the space in "iPhone OS" show that values go into the body
  // unescaped: the server is expected to see both characters as they are.
  services.token = "t0k+en";
  services.makePost();
  // makePost() only queues the request; the transfer moves on when pump() is called. The 20 second
  // limit keeps a stuck transfer from hanging the test run: the loop then ends and the request
  // count below decides.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (http.pending() > 0 && std::chrono::steady_clock::now() < giveUp) {
    http.pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Uninstalls the capture before the assertions, since a failing ASSERT returns from the test at
  // once and would otherwise leave a sink that points at a destroyed vector.
  log::setSink({});

  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].target, "/app/piktoterra");
  EXPECT_EQ(requests[0].header("Authorization"), "Basic YWJjZGU6MTIzNDU2");  // abcde:123456
  // locale is the scripted device's own default here, as this test sets no languageValue, while
  // playingLang comes from the "ru" set on the game above.
  EXPECT_EQ(requests[0].body, "&os=iPhone OS&token=t0k+en&locale=en&playingLang=ru&time_zone=+0545");
  // The whole log of the exchange is one line with the status code. The loop after it looks for
  // the user name and the password separately, so that check still holds if the wording of the
  // line is changed.
  EXPECT_EQ(logLines, std::vector<std::string>{"push registration: response 200"});
  for (const std::string& line : logLines) {
    EXPECT_EQ(line.find("abcde"), std::string::npos);
    EXPECT_EQ(line.find("123456"), std::string::npos);
  }
}

// Leaving out either the base address or the user name is enough to stop the report. Two calls to
// makePost() give one log line, so the notice is not repeated for each attempt.
TEST(PushRegistrationReport, NotConfiguredSendsNothingAndSaysSoOnce) {
  for (const char* missing : {"services.base_url", "push.basic_auth_user"}) {
    SCOPED_TRACE(missing);
    std::vector<std::string> logLines;
    // Installed before the PushRun exists, so lines logged while the run is constructed or
    // restarted would also land in logLines and break the exact comparison at the end.
    log::setSink([&](log::Level, std::string_view line) { logLines.emplace_back(line); });
    PushRun run;
    run.tg.settings.set(missing, "");
    // The constructor has already started a game with the complete settings. This second start
    // gives the test a TwServices built after the setting was changed.
    run.start();
    run.game().twServices->makePost();
    run.game().twServices->makePost();
    log::setSink({});
    EXPECT_TRUE(run.tg.http.requests().empty());
    EXPECT_EQ(logLines, std::vector<std::string>{"push registration: not configured, nothing sent"});
  }
}

// The prompt over platform, dialogs, connection, stored token, answer and callback.
TEST(AskForPushes, AsksOnlyWhereItCanAndCallsBackOnce) {
  enum class Answer { None, Ok, Cancel, Dismissed };
  struct Case {
    const char* what;
    Platform platform;
    Face face;
    bool dialogs, connected, tokenStored;
    Answer answer;
    bool withCallback;
    std::vector<std::string> events;
    bool dialogShown;
    int registrations;
    // Calls counted right after the answer, before a registration completes. The "ios ok" rows
    // have 0 here because the callback waits for the registration, while "desktop ok" has 1
    // because there is no registration to wait for.
    int callbacks;
  };
  using P = Platform;
  using F = Face;
  using A = Answer;
  const std::vector<std::string> none;
  // Which of the two opening events is sent depends only on whether a callback was passed:
  // "Before" goes with a callback, "Without" with none.
  const char* before = "Ask Push Before FB Sharing";
  const char* without = "Ask Push Without FB Sharing";
  const char* positive = "Ask Push Positive";
  const char* negative = "Ask Push Negative";
  // Sent when the player agrees, even where no registration follows: the "desktop ok" row expects
  // this event together with 0 registrations.
  const char* registering = "IOS registration for pushes";
  // clang-format off
  const Case cases[] = {
      // what                          platform    face               dialogs connected token  answer     callback
      {"android",                      P::Android, F::CloudMessaging, true,  true,  false, A::None,      true,
       none, false, 0, 1},
      {"no dialogs",                   P::Ios,     F::Registration,   false, true,  false, A::None,      true,
       none, false, 0, 1},
      {"offline",                      P::Ios,     F::Registration,   true,  false, false, A::None,      true,
       none, false, 0, 1},
      {"token stored",                 P::Ios,     F::Registration,   true,  true,  true,  A::None,      true,
       none, false, 0, 1},
      {"token stored, no callback",    P::Ios,     F::Registration,   true,  true,  true,  A::None,      false,
       none, false, 0, 0},
      {"ios ok before a share",        P::Ios,     F::Registration,   true,  true,  false, A::Ok,        true,
       {before, positive, registering}, true, 1, 0},
      {"ios ok from the level flow",   P::Ios,     F::Registration,   true,  true,  false, A::Ok,        false,
       {without, positive, registering}, true, 1, 0},
      {"ios cancel",                   P::Ios,     F::Registration,   true,  true,  false, A::Cancel,    true,
       {before, negative}, true, 0, 1},
      {"ios dismissed otherwise",      P::Ios,     F::Registration,   true,  true,  false, A::Dismissed, true,
       {before, negative}, true, 0, 1},
      {"desktop ok: no push service",  P::Desktop, F::None,           true,  true,  false, A::Ok,        true,
       {before, positive, registering}, true, 0, 1},
      {"desktop cancel",               P::Desktop, F::None,           true,  true,  false, A::Cancel,    false,
       {without, negative}, true, 0, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PushRun run(c.platform, c.face);
    run.dialogs.setAvailable(c.dialogs);
    run.tg.device.connectedValue = c.connected;
    // Stored after start(), so the prompt has to look the token up when it is asked and cannot
    // rely on what it saw when the scene loaded.
    if (c.tokenStored) run.game().gameData.setPushToken("stored");
    int callbacks = 0;
    // Stays an empty std::function in rows without a callback. Calling an empty one throws
    // std::bad_function_call, so the prompt has to test it first, on the early exits as well as
    // after an answer.
    std::function<void()> callback;
    if (c.withCallback) callback = [&] { ++callbacks; };
    run.prompt->AskForPushes(callback);
    // An ASSERT, because the block below takes front() of the shown dialogs, which must not be
    // done on an empty list.
    ASSERT_EQ(run.dialogs.openCount(), c.dialogShown ? 1u : 0u);
    if (c.dialogShown) {
      const AlertDialog& d = run.dialogs.shown().front().dialog;
      EXPECT_EQ(d.title, "");
      EXPECT_EQ(d.message, run.game().localization.text("turn_on_pushes"));
      EXPECT_EQ(d.positive, run.game().localization.text("ok"));
      EXPECT_FALSE(d.neutral.has_value());
      EXPECT_EQ(d.negative, run.game().localization.text("cancel"));
      EXPECT_FALSE(d.cancellable);
      // The names cross over here. Answer::Cancel is the dialog's own cancel button and maps to
      // DialogResult::Negative, while DialogResult::Cancel stands for a dialog that closed without
      // a button. The prompt treats both as a refusal.
      run.dialogs.answer(c.answer == Answer::Ok       ? DialogResult::Positive
                         : c.answer == Answer::Cancel ? DialogResult::Negative
                                                      : DialogResult::Cancel);
    }
    EXPECT_EQ(run.events(), c.events);
    EXPECT_EQ(run.push.registrationsAsked, c.registrations);
    EXPECT_EQ(callbacks, c.callbacks);
    // Second half of the "ios ok" rows. Completing the registration with "tok" sends the positive
    // event, stores the token, posts one report and only now runs the callback, if there is one.
    if (c.registrations > 0) {
      run.push.completeRegistration(true, "tok");
      EXPECT_EQ(run.events().back(), "IOS registration for pushes positive");
      EXPECT_EQ(callbacks, c.withCallback ? 1 : 0);
      EXPECT_EQ(run.game().gameData.getPushToken(), "tok");
      EXPECT_EQ(run.reports().size(), 1u);
    }
    // Rows that asked for no registration must not have touched the network at all, whatever the
    // path, so this looks at all requests and not just at reports().
    EXPECT_TRUE(run.tg.http.requests().empty() || c.registrations > 0);
  }
}

// Both calls to init() reach the push service, but a single completion answers them. The later
// callback runs, the earlier one is dropped without a call, and one report is sent. The second
// completion returns false because nothing is waiting any more.
TEST(IosRegistration, OverlappingRegistrationsCompleteOnceToTheLatest) {
  PushRun run;
  int older = 0;
  int latest = 0;
  run.game().twServices->init([&] { ++older; });
  run.game().twServices->init([&] { ++latest; });
  EXPECT_EQ(run.push.registrationsAsked, 2);
  EXPECT_TRUE(run.push.completeRegistration(true, "tok"));
  EXPECT_FALSE(run.push.completeRegistration(true, "tok"));
  EXPECT_EQ(older, 0);
  EXPECT_EQ(latest, 1);
  EXPECT_EQ(run.reports().size(), 1u);
}

// Storing, reporting and the event are decided separately. A real token is stored and reported. A
// registration without a token is reported as "1", and the token "0" is reported as it is, but
// neither is stored and both count as negative. A failed registration reports nothing, even when a
// token comes with it. The callback runs once in each row.
TEST(IosRegistration, OutcomesStoreAndReportAsTheyShould) {
  struct Case {
    const char* what;
    bool registered;
    std::optional<std::string> token;
    std::optional<std::string> stored;
    const char* event;
    std::optional<std::string> reportedToken;  // none: no report
  };
  const Case cases[] = {
      {"a token", true, "tok", "tok", "IOS registration for pushes positive", "tok"},
      {"registered without a token", true, std::nullopt, std::nullopt, "IOS registration for pushes negative",
       "1"},
      {"registered with 0", true, "0", std::nullopt, "IOS registration for pushes negative", "0"},
      {"not registered", false, "tok", std::nullopt, "IOS registration for pushes negative", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PushRun run;
    int callbacks = 0;
    run.game().twServices->init([&] { ++callbacks; });
    run.push.completeRegistration(c.registered, c.token);
    EXPECT_EQ(callbacks, 1);
    // The extra parentheses around the vector are needed: the preprocessor does not treat braces
    // as grouping, so a bare comma in the list would split the macro's arguments.
    EXPECT_EQ(run.events(), (std::vector<std::string>{"IOS registration for pushes", c.event}));
    EXPECT_EQ(run.game().gameData.getPushToken(), c.stored);
    const auto reports = run.reports();
    // An ASSERT, because reports[0] is read below.
    ASSERT_EQ(reports.size(), c.reportedToken ? 1u : 0u);
    if (c.reportedToken) {
      // The search includes the & on both sides, so the whole value has to match. Without the
      // closing one, a token such as "10" would pass for "1".
      EXPECT_NE(reports[0].body.find("&token=" + *c.reportedToken + "&"), std::string::npos)
          << reports[0].body;
      EXPECT_EQ(reports[0].url, std::string(kBase) + "/app/piktoterra");
      EXPECT_EQ(reports[0].basicAuthUser, "abcde");
      EXPECT_EQ(reports[0].basicAuthPassword, "123456");
    }
  }
}

// Android gets its results as events, not through a completion callback. Losing the registration
// or getting an error leaves no trace: no analytics event and no report. A later "0" counts as
// negative and is reported, but it does not overwrite the "reg-1" stored before it.
TEST(AndroidRegistration, RegisteredUnregisteredAndError) {
  PushRun run(Platform::Android, Face::CloudMessaging);
  run.game().twServices->initAndroidPushes();
  // An ASSERT, since the cloudEvents handlers used below are expected to be in place only once the
  // registration was made.
  ASSERT_EQ(run.push.cloudRegistrations, 1);
  run.push.cloudEvents.unregistered();
  run.push.cloudEvents.error("SERVICE_NOT_AVAILABLE");
  EXPECT_TRUE(run.events().empty());
  EXPECT_TRUE(run.reports().empty());

  run.push.cloudEvents.registered("reg-1");
  EXPECT_EQ(run.game().gameData.getPushToken(), "reg-1");
  run.push.cloudEvents.registered("0");  // reported, not stored
  EXPECT_EQ(run.game().gameData.getPushToken(), "reg-1");
  EXPECT_EQ(run.events(), (std::vector<std::string>{"Android registration for pushes positive",
                                                    "Android registration for pushes negative"}));
  const auto reports = run.reports();
  // Both results were posted, in the order they came, so the index tells them apart below.
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_NE(reports[0].body.find("&token=reg-1&"), std::string::npos);
  EXPECT_NE(reports[1].body.find("&token=0&"), std::string::npos);

  // Neither an iOS host nor an Android host without the service registers.
  for (auto [platform, face] :
       {std::pair{Platform::Ios, Face::CloudMessaging}, std::pair{Platform::Android, Face::None}}) {
    PushRun other(platform, face);
    other.game().twServices->initAndroidPushes();
    EXPECT_EQ(other.push.cloudRegistrations, 0);
  }
}

// The received data holds an answer, yet the event goes out without parameters, and no local
// notification is scheduled as a side effect.
TEST(IosPushReceived, SendsItsEventAloneWithNoParameters) {
  PushRun run;
  // The handler has to be there after start() alone. Nothing in this test asks for a registration,
  // so a push that opens the game is not lost for want of one.
  ASSERT_TRUE(run.push.pushReceived);
  run.push.pushReceived(nlohmann::json{{"answer", "NEW YORK"}});
  ASSERT_EQ(run.tg.analytics.events.size(), 1u);
  EXPECT_EQ(run.tg.analytics.events[0].name, "Opened From Remote Push");
  EXPECT_TRUE(run.tg.analytics.events[0].params.empty());
  EXPECT_TRUE(run.notifications.scheduled.empty());
}

}  // namespace
}  // namespace pikto::social

namespace pikto::social {
namespace {

TEST(LoopbackAddress, OnlyThisMachineCounts) {
  const std::pair<const char*, bool> cases[] = {
      {"http://127.0.0.1:8080", true},
      {"http://127.1.2.3/app", true},
      {"https://localhost", true},
      {"HTTP://LOCALHOST:99/x", true},
      {"http://[::1]:8080/", true},
      {"https://services.example", false},
      {"http://127.0.0.1.example.com", false},
      {"http://10.0.0.1", false},
      {"http://128.0.0.1", false},
      {"http://127.0.0.1@evil.example", false},
      {"ftp://127.0.0.1", false},
      {"127.0.0.1", false},
      {"", false},
      {"http://localhost.example", false},
  };
  for (const auto& [url, loopback] : cases) EXPECT_EQ(isLoopbackUrl(url), loopback) << url;
}

// The sandbox's push service on a hand-moved clock.
struct SandboxPush {
  double clock = 100;
  ScriptedFileStorage storage;
  std::unique_ptr<sandbox::SandboxRemotePush> push;
  explicit SandboxPush(sandbox::SandboxRemotePush::Shape shape, std::optional<std::string> answer = {}) {
    launch(shape, std::move(answer));
  }
  // Replaces the push service but keeps both the storage and the clock, like closing and reopening
  // the game. With no answer given, the new launch has no help push to deliver.
  void launch(sandbox::SandboxRemotePush::Shape shape, std::optional<std::string> answer = {}) {
    push = std::make_unique<sandbox::SandboxRemotePush>(shape, storage, std::move(answer),
                                                        [this] { return clock; });
  }
  // The time is absolute, counted from the clock's first value of 100 and not from the previous
  // call or a later launch(): at(1.5) sets 101.5. Nothing is delivered until pump() runs.
  void at(double secondsAfterLaunch) {
    clock = 100 + secondsAfterLaunch;
    push->pump();
  }
};

// Asks twice, at 0 s and at 1 s. Nothing may arrive by 1.4 s, and by 5 s exactly one result must
// have come, to the later caller. As the calls are not checked between 1.5 s and 5 s, the test
// leaves open whether the second ask restarts the wait. The Android half fixes the delay itself: a
// single ask at 0 s is answered after 1.4 s and by 1.5 s.
TEST(SandboxPushService, RegistersLaterWithAMadeUpTokenOncePerOverlap) {
  SandboxPush s(sandbox::SandboxRemotePush::Shape::Registration);
  EXPECT_TRUE(s.push->offersRegistration());
  EXPECT_FALSE(s.push->offersCloudMessaging());
  std::vector<std::string> calls;
  s.push->registerForRemote([&](bool, std::optional<std::string>) { calls.push_back("older"); });
  s.at(1);
  s.push->registerForRemote([&](bool registered, std::optional<std::string> token) {
    // Keeps the first 8 characters of the token, which is the length of "sandbox-", because the
    // rest is made up and cannot be compared.
    calls.push_back(std::string("latest ") + (registered ? "registered " : "not ") +
                    token.value_or("none").substr(0, 8));
  });
  s.at(1.4);
  EXPECT_TRUE(calls.empty());
  s.at(1.5);
  s.at(5);
  EXPECT_EQ(calls, std::vector<std::string>{"latest registered sandbox-"});

  SandboxPush android(sandbox::SandboxRemotePush::Shape::CloudMessaging);
  std::vector<std::string> tokens;
  CloudMessagingEvents events;
  events.registered = [&](const std::string& token) { tokens.push_back(token); };
  android.push->setCloudMessagingEvents(events);
  android.push->registerCloudMessaging();
  android.at(1.4);
  EXPECT_TRUE(tokens.empty());
  android.at(1.5);
  ASSERT_EQ(tokens.size(), 1u);
  // rfind with position 0 looks only at the start of the text, so a result of 0 means the token
  // has this prefix.
  EXPECT_EQ(tokens[0].rfind("sandbox-", 0), 0u);
}

// The push is due at 3 s and comes once: 2.9 s is too early and the pump at 10 s adds nothing. On
// the Registration shape it goes to the listener only, and lastReceived() stays empty.
TEST(SandboxPushService, TheHelpPushComesThreeSecondsAfterLaunch) {
  const PushData help{{"answer", "NEW YORK"}};
  SandboxPush ios(sandbox::SandboxRemotePush::Shape::Registration, "NEW YORK");
  std::vector<PushData> received;
  ios.push->setPushReceived([&](const PushData& data) { received.push_back(data); });
  ios.at(2.9);
  EXPECT_TRUE(received.empty());
  ios.at(3);
  ios.at(10);
  EXPECT_EQ(received, std::vector<PushData>{help});
  EXPECT_FALSE(ios.push->lastReceived());

  // Android: a message, and the last received push until the game removes it, also at the next
  // launch; a push that comes before the game listens waits for it.
  SandboxPush android(sandbox::SandboxRemotePush::Shape::CloudMessaging, "NEW YORK");
  std::vector<PushData> messages;
  // The push is due, but no handler is set yet. It is neither lost nor recorded as the last
  // received one; the pump at 3.5 s, after the handler is set, delivers it.
  android.at(3);
  EXPECT_FALSE(android.push->lastReceived());
  CloudMessagingEvents events;
  events.message = [&](const PushData& data) { messages.push_back(data); };
  android.push->setCloudMessagingEvents(events);
  android.at(3.5);
  EXPECT_EQ(messages, std::vector<PushData>{help});
  EXPECT_EQ(android.push->lastReceived(), help);
  // The new instance gets no answer of its own, so the push it reports can only come from the
  // storage shared with the first launch.
  android.launch(sandbox::SandboxRemotePush::Shape::CloudMessaging);
  EXPECT_EQ(android.push->lastReceived(), help);
  android.push->removeLastReceived();
  EXPECT_FALSE(android.push->lastReceived());
  // Overwrites the stored record with JSON that breaks off in the middle. Reading it has to give
  // no push instead of throwing.
  android.storage.write(
      android.storage.path(StorageDir::Documents, sandbox::SandboxRemotePush::kLastPushFile),
      "{\"answer\": ");
  EXPECT_FALSE(android.push->lastReceived());

  SandboxPush none(sandbox::SandboxRemotePush::Shape::Registration, "");
  none.push->setPushReceived([&](const PushData& data) { received.push_back(data); });
  none.at(10);
  // received still holds the push from the first part of the test, so a size of 1 means that this
  // launch added nothing.
  EXPECT_EQ(received.size(), 1u);
}

// With madeUp set, the report depends on the address: it is held back for a remote host and sent
// to 127.0.0.1. The requests go to the scripted client, so nothing has to listen on port 9.
TEST(SandboxPushService, ItsTokensAreReportedOnlyOnThisMachine) {
  for (auto [base, sent] :
       {std::pair{"https://services.example", false}, std::pair{"http://127.0.0.1:9", true}}) {
    SCOPED_TRACE(base);
    PushRun run;
    run.push.madeUp = true;
    run.tg.settings.set("services.base_url", base);
    run.start();
    run.game().twServices->token = "sandbox-1";
    run.game().twServices->makePost();
    EXPECT_EQ(run.tg.http.requests().size(), sent ? 1u : 0u);
  }
}

}  // namespace
}  // namespace pikto::social
