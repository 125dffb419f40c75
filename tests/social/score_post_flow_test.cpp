// The score post after a right answer, through the real board and level flow: the ask-first
// dialog at its levels, the new level as the score, and the trail report's level field.
#include <gtest/gtest.h>

#include "base/log.h"
#include "base/urlencode.h"
#include "game/state/analytics_crash_report.h"
#include "platform/scripted_facebook_sdk.h"
#include "support/play_harness.h"

namespace pikto::social {
namespace {

constexpr const char* kReports = "https://reports.test/exec?";

// The score is the level reached, one more than the number solved: 5 solved posts "6". In these
// rows the dialog is asked for at 5, 25 and 45 and not right after them, at 6 and 26. The field7
// values fit whole twenties of the level: 7 gives 0, 26 gives 1, 46 gives 2.
TEST(ScorePostAfterARightAnswer, AsksFirstAtItsLevelsAndPostsTheNewLevel) {
  struct Case {
    int solved;
    const char* showMyDialog;
    const char* score;  // the new level
    const char* field7;
  };
  const std::vector<Case> cases = {
      {5, "true", "6", "0"},    {6, "false", "7", "0"},  {25, "true", "26", "1"},
      {26, "false", "27", "1"}, {45, "true", "46", "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.solved);
    test::PlayHarness h;
    log::setLevel(log::Level::Warning);
    ScriptedFacebookSdk sdk;
    // A valid session that already has publish_stream takes the path without any login window,
    // which is the path the trail text below spells out.
    sdk.sessionValidValue = true;
    sdk.permissionsValue = std::vector<std::string>{"publish_stream"};
    h.settings.set("error_report.url_other", kReports);
    h.start(c.solved);
    h.game->facebookHelper.bindSdk(sdk);
    h.data().setFacebookIDSent(true);
    ASSERT_TRUE(h.waitForInput());
    h.solve();
    // The two steps bracket the delay: nothing may be posted after the first, and the request must
    // be there after the second.
    h.advance(0.2);
    EXPECT_TRUE(sdk.graphRequests.empty()) << "posted 0.4 s after the right answer";
    h.advance(0.3);
    // Points into the harness's event list, so it is read before answerGraph(), which may add
    // events and move the list's contents.
    const ScriptedAnalytics::Event* start = nullptr;
    for (const auto& e : h.analytics.events)
      if (e.name == "Post Scores: start") start = &e;
    ASSERT_TRUE(start);
    EXPECT_EQ(start->params.at("showMyDialog"), c.showMyDialog);
    EXPECT_EQ(start->params.at("callback"), "true");
    ASSERT_EQ(sdk.graphRequests.size(), 1u);
    EXPECT_EQ(sdk.graphRequests[0].path, "/me/scores");
    EXPECT_EQ(sdk.graphRequests[0].parameters.at("score"), c.score);

    // The trail ends with the outcome of the post, so the request has to be answered before the
    // report can be compared.
    sdk.answerGraph(sdk.graphRequests[0].requestId, true, nlohmann::json::object());
    const auto reports = h.http.requestsTo("reports.test");
    ASSERT_EQ(reports.size(), 1u);
    const std::string trail =
        "Post Scores--FB logining started--FB session is valid--PostScoresLoginWithoutUISuccess--Checking "
        "local "
        "can publish scores?--checkLocalPermissionsToPublishScores: true--MakeGraphPostScores--post scores "
        "success--";
    EXPECT_EQ(reports[0].url,
              kReports + urlencode::table({{"log", ErrorReportLog({"Linux", "1.0.0", trail, "Facebook log",
                                                                   "0", "en", c.field7, "Facebook"})}}));
  }
}

}  // namespace
}  // namespace pikto::social
