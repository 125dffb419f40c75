// The record's text form: what is written reads back the same, damaged records are refused
// with the line named, and secrets stay out of a record.
#include "app/replay_record.h"

#include <gtest/gtest.h>

#include "platform/scripted_analytics.h"
#include "platform/scripted_file_storage.h"

namespace pikto {
namespace {

// The single checks skip some fields, such as the seed and the OS version. The last check covers
// those: it writes the record read back and compares the whole text with the first one.
TEST(ReplayRecordText, ReadsBackWhatItWrites) {
  ReplayRecord r;
  r.start = 1767600000;
  r.seed = 1767600000;
  r.device = {.platform = "ios",
              .osName = "iPhone OS",
              .osVersion = "7.1",
              .appVersion = "1.6",
              .language = "pt",
              .connected = false,
              .resolution = std::pair{640, 1136},
              .utcOffset = -10800};
  r.settings = {{"device.platform", "ios"}, {"vk.auth_url", "https://a.example/x?y=1 2"}};
  r.services = {"store: none (no billing service)"};
  // A scrambled file holds any byte; a record holds UTF-8 and spaces.
  r.files = {{"documents/piktopt", "{\"level\":3,\"name\":\"S\xc3\xa3o Paulo\"}", true},
             {"caches/bytes", std::string("\x00\x01\\x\n\r\xff ", 9), false}};
  // Two inputs share tick 5, one a touch and one a window change. Their order in the list is kept,
  // and only a tick lower than the one before is refused.
  r.inputs = {{.tick = 5, .window = false, .touch = {TouchPhase::Down, 0, 160.25, 471.0 / 3}, .change = {}},
              {.tick = 5, .window = true, .touch = {}, .change = WindowChange::FocusLost},
              {.tick = 9, .window = false, .touch = {TouchPhase::Cancel, 2, -1, 1e-7}, .change = {}}};
  // Digests need not exist for every tick: here there are two, for ticks 0 and 7, in a run that
  // ends at 12.
  r.digests = {{0, "coins=200 level=1 events=3:0a0b0c0d files=2:01020304"}, {7, "coins=150 level=1"}};
  r.endTick = 12;

  const std::string text = writeReplayRecord(r);
  std::string error;
  const auto back = readReplayRecord(text, error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->start, r.start);
  EXPECT_EQ(back->device.platform, "ios");
  EXPECT_EQ(back->device.osName, "iPhone OS");
  EXPECT_FALSE(back->device.connected);
  EXPECT_EQ(back->device.resolution, r.device.resolution);
  EXPECT_EQ(back->device.utcOffset, -10800);
  EXPECT_EQ(back->settings, r.settings);
  EXPECT_EQ(back->services, r.services);
  ASSERT_EQ(back->files.size(), 2U);
  EXPECT_EQ(back->files[0].content, r.files[0].content);
  EXPECT_TRUE(back->files[0].progress);
  // The second file's text is built with an explicit length of 9, so its leading zero byte does
  // not cut it short and the literal's closing zero counts as the ninth byte. All nine have to
  // survive the escaping.
  EXPECT_EQ(back->files[1].content, r.files[1].content);
  ASSERT_EQ(back->inputs.size(), 3U);
  EXPECT_EQ(back->inputs[0].touch.y, 471.0 / 3);  // exact
  EXPECT_TRUE(back->inputs[1].window);
  EXPECT_EQ(back->inputs[1].change, WindowChange::FocusLost);
  EXPECT_EQ(back->inputs[2].touch.phase, TouchPhase::Cancel);
  EXPECT_EQ(back->inputs[2].touch.finger, 2);
  // 1e-7 has no exact binary form, so plain equality holds only if the text carries enough digits
  // to give the same double again.
  EXPECT_EQ(back->inputs[2].touch.y, 1e-7);
  EXPECT_EQ(back->digests, r.digests);
  EXPECT_EQ(back->endTick, 12);
  EXPECT_EQ(writeReplayRecord(*back), text);
}

TEST(ReplayRecordText, RefusesDamagedRecordsNamingTheLine) {
  const std::string head = "pikto-record 1\nstart 10\nseed 10\n";
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"pikto-record 2\nend 0\n", "line 1: not a record of this version"},
      {head + "t 4 d 0 1 2\nt 3 u 0 1 2\nend 5\n", "line 5: inputs out of order"},
      {head + "t 4 x 0 1 2\nend 5\n", "line 4: bad touch"},
      {head + "d 4 a\nd 4 b\nend 5\n", "line 5: digests out of order"},
      {head + "file documents/a \\xZZ\nend 5\n", "line 4: bad escape"},
      {head + "t 4 d 0 1 2\n", "line 4: no end line (the run did not finish writing)"},
      {head + "sound on\nend 1\n", "line 4: unknown item \"sound\""},
  };
  for (const auto& c : cases) {
    std::string error;
    // The message has to match in full, line number included. For a record without an end line,
    // the number is that of the last line there is.
    EXPECT_FALSE(readReplayRecord(c.text, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

// The decision rests on the key alone; no value is passed in. Because progress.salt is dropped, a
// replay has to bring its own salt to write progress files.
TEST(ReplayRecordText, KeepsNoSecretSetting) {
  const struct {
    const char* key;
    bool kept;
  } cases[] = {
      {"device.platform", true},
      {"progress.key_offset", true},
      {"sandbox.store", true},
      {"vk.auth_url", true},
      {"progress.salt", false},
      {"push.basic_auth_password", false},
      {"error_report.url_other", false},
      {"flurry.app_ios", false},
      {"chartboost.app_signature_ios", false},
      {"adcolony.secret_key_ios", false},
      {"store.android_public_key", false},
      {"facebook.access_token", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isRecordedSetting(c.key), c.kept) << c.key;
}

}  // namespace
}  // namespace pikto

namespace pikto {
namespace {

// The watch remembers each saved file as the run first found it and follows its changes, also
// through renames and removals; files outside the document and cache folders are not saved files.
TEST(ReplayWatchFiles, FirstFoundAndNow) {
  ScriptedFileStorage disk;
  ScriptedAnalytics events;
  disk.put("docs/former", "old progress");
  disk.put("docs/flag", "1");
  disk.put("bundle/texts.json", "{}");
  ReplayWatch watch(disk, events);
  FileStorage& storage = watch.storage();
  // Taken before the game-side calls below, so that the later comparison shows the digest follows
  // file changes.
  const std::string before = watch.digest();

  EXPECT_TRUE(storage.exists("docs/flag"));
  EXPECT_TRUE(storage.read("bundle/texts.json"));
  EXPECT_TRUE(storage.write("docs/flag", "2"));
  EXPECT_TRUE(storage.rename("docs/former", "docs/current"));
  EXPECT_TRUE(storage.write("caches/pack", "levels"));
  EXPECT_TRUE(storage.remove("caches/pack"));
  EXPECT_FALSE(storage.read("docs/missing"));

  // The storage's docs folder appears under the name documents/. The renamed file is listed under
  // its new name, and caches/pack, written and removed again, leaves no entry.
  const std::map<std::string, std::string> now = {{"documents/current", "old progress"},
                                                  {"documents/flag", "2"}};
  EXPECT_EQ(watch.files(), now);
  std::map<std::string, std::string> first;
  // The start files hold what was there before the run touched it: flag with its old content 1 and
  // former under its old name. caches/pack is absent since the run itself made it.
  for (const auto& file : watch.startFiles()) first[file.name] = file.content;
  const std::map<std::string, std::string> found = {{"documents/flag", "1"},
                                                    {"documents/former", "old progress"}};
  EXPECT_EQ(first, found);
  EXPECT_NE(watch.digest(), before);

  // This event goes straight to the wrapped analytics, so the count of 1 at the end proves that
  // only events logged through the watch are counted.
  events.logEvent("ignored", {});  // not through the watch
  const std::string files = watch.digest();
  watch.analytics().logEvent("level complete", {{"level", "2"}});
  EXPECT_NE(watch.digest(), files);
  EXPECT_NE(watch.digest().find("events=1:"), std::string::npos) << watch.digest();
}

}  // namespace
}  // namespace pikto
