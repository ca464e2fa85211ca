/*
 * Runs the metrics manager's event builders against a table of cases and compares the events they
 * send by name, properties and time. Small factories build the cards, players, articles and
 * courses that the table rows pass in. The main test sends the rows in order through one manager
 * and picks out each row's events by counting how many came before. Two further tests cover side
 * effects beyond the event itself: push-service rows and tags for a finished player, and super
 * properties for account changes. The last test checks how numbers become text, which the expected
 * strings in the table rely on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "MetricsTestSupport.hpp"
#include "foundation/JSONValue.hpp"

// Designated initialisers leave the other members at their defaults on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace zova {
namespace {

using metricstest::MetricsFixture;
using metricstest::Params;

// Kept as a double so that adding hours and minutes gives seconds without a cast.
constexpr double kMidnight = 1767225600;  // 2026-01-01 00:00 UTC, the manual clock's start

// Gives a moment on the clock's first day. For example at(7, 5) is 25200 + 300 = 25500 seconds
// after midnight, and the table expects it as "07:05", so the expected clock texts are UTC hours
// and minutes.
foundation::Date at(int hours, int minutes) {
    return foundation::Date::fromTimeIntervalSince1970(kMidnight + hours * 3600 + minutes * 60);
}

// Sets just the two fields that the set properties are read from; the content stays at its
// default, so a card made here has no course sessions to number. Use course() when the position in
// a set matters.
AppDomain::Card card(std::string documentId, std::string title) {
    AppDomain::Card result;
    result.documentId = std::move(documentId);
    result.title = std::move(title);
    return result;
}

AppDomain::Person person(std::string documentId, std::string name) {
    AppDomain::Person result;
    result.documentId = std::move(documentId);
    result.name = std::move(name);
    return result;
}

// A missing id and a missing set are separate inputs here, because the builders fall back for them
// separately: an item can be in a set and still have no id, as the "Blank" row shows.
PlayerItem playerItem(std::optional<std::string> id, std::string title, std::optional<AppDomain::Card> set) {
    PlayerItem item;
    item.itemLongId = std::move(id);
    item.title = std::move(title);
    item.setCard = std::move(set);
    return item;
}

// Mirrors playerItem() for the reader's item type, so that article rows can leave out the id and
// the set in the same way.
ArticleReaderItem article(std::optional<std::string> id, std::string title,
                          std::optional<AppDomain::Card> set) {
    ArticleReaderItem item;
    item.itemLongId = std::move(id);
    item.title = std::move(title);
    item.setCard = std::move(set);
    return item;
}

// One expected event. The properties are compared as a whole, so an extra, missing or renamed key
// fails just as a wrong value does.
struct Sent {
    std::string event;
    Params properties;
};

// One table row: a call, or several calls, on the manager and the events they must cause. The
// label is what a failing check prints, so it should tell the row apart from its neighbours.
struct Case {
    std::string label;
    std::function<void(MetricsManager&)> send;
    // In sending order. It may hold fewer entries than send makes calls, which is how a row states
    // that some call sends nothing.
    std::vector<Sent> expected;
    std::optional<double> time = std::nullopt;  // "time" given by the builder, in ms
};

// Must stay above kInSet, which copies it during static initialisation; objects in one source file
// are initialised from top to bottom.
const AppDomain::Card kSet = card("set-7", "Deep Calm");

// A course of sessions with these long ids (none: a session without one).
AppDomain::Card course(std::vector<std::optional<std::string>> ids) {
    // Uses another id and title than kSet, so a row that mixed up the two sets would show it in
    // the expected texts.
    auto made = card("set-9", "Night Course");
    std::vector<AppDomain::CourseItem> items;
    for (auto& id : ids) {
        // The order of ids becomes the order of sessions, and the expected meditation_number
        // counts along it from 1.
        AppDomain::CourseSession session;
        session.itemLongId = std::move(id);
        items.push_back(AppDomain::CourseItem::session(std::move(session)));
    }
    made.content = AppDomain::Content::course(std::move(items));
    return made;
}

// Passing no mentor still gives an audio with a length, so a row can check that the length is sent
// while the dictor properties are absent. That differs from passing no audio, where the length
// becomes "-1".
PlayerAudio audio(std::optional<AppDomain::Person> mentor, std::int64_t length) {
    PlayerAudio made;
    made.mentor = std::move(mentor);
    made.length = length;
    return made;
}
// The two standard items: this one has an id and a set, the next has neither. Together they show
// the filled and the fallback value of the same property.
const PlayerItem kInSet = playerItem("m-1", "Breathe", kSet);
const PlayerItem kAlone = playerItem(std::nullopt, "Alone", std::nullopt);
const AppDomain::Person kAnna = person("p-1", "Anna");
const AppDomain::Person kBo = person("p-2", "Bo");
// Expected text of a property that carries no value. It is kept apart from the empty string
// because builders differ: for a missing id the player events expect this marker, while the
// download event expects "".
const std::string A = "<absent>";

// Rows share one manager and run from top to bottom, so anything an earlier row leaves behind is
// still there for later ones. The lambdas capture nothing and use namespace-level constants, so
// the returned table stays valid on its own.
std::vector<Case> cases() {  // NOLINT(readability-function-size): a table
    using M = MetricsManager;
    using R = MetricsToRemindersScreen;
    return {
        {"reminders shown",
         [](M& m) { m.logRemindersShown(R::onboarding); },
         {{"reminders_shown", {{"from", "Из онбординга"}}}}},
        {"reminders event",
         [](M& m) { m.logRemindersEvent(MetricsEvent::remindersDisabled, R::conclusion); },
         {{"reminders_disabled", {{"from", "conclusion"}}}}},
        {"permission: enabled and settings",
         [](M& m) { m.logNotificationsResult(R::profile, true, false, false, true); },
         {{"reminders_notifications_ios_enabled", {{"from", "Из профиля"}}},
          {"reminders_notifications_ios_settings", {{"from", "Из профиля"}}}}},
        {"permission: every flag, in order",
         [](M& m) { m.logNotificationsResult(R::main, true, true, true, true); },
         {{"reminders_notifications_ios_enabled", {{"from", "main"}}},
          {"reminders_notifications_ios_disabled", {{"from", "main"}}},
          {"reminders_notifications_ios_cancel", {{"from", "main"}}},
          {"reminders_notifications_ios_settings", {{"from", "main"}}}}},
        {"reminders enabled without calendar choice",
         [](M& m) { m.logRemindersEnabled(at(7, 5), std::nullopt); },
         {{"reminders_enabled", {{"atTime", "07:05"}, {"addToCalendar", ""}}}}},
        {"reminders enabled with calendar",
         [](M& m) { m.logRemindersEnabled(at(21, 30), true); },
         {{"reminders_enabled", {{"atTime", "21:30"}, {"addToCalendar", "true"}}}}},
        {"affirmations enabled",
         [](M& m) { m.logAffirmationRemindersEnabled(at(9, 0), at(22, 45), 5); },
         {{"affirmations_enabled", {{"fromTime", "09:00"}, {"toTime", "22:45"}, {"perDay", "5"}}}}},
        {"set shown",
         [](M& m) { m.logSetShown(kSet, MetricsFrom::home); },
         {{"set_shown",
           {{"from", "Для вас"}, {"meditation_set_title", "Deep Calm"}, {"meditation_set_id", "set-7"}}}}},
        {"conclusion of the third session of a set",
         [](M& m) {
             // "m-2" is at index 2 of the course, and the number sent counts from 1, hence "3".
             m.logConclusionShown(false, playerItem("m-2", "Breathe", course({"m-0", "m-1", "m-2"})),
                                  audio(kAnna, 600));
         },
         {{"conclusion_shown",
           {{"from", "meditationSet"},
            {"set_title", "Night Course"},
            {"set_id", "set-9"},
            {"meditation_id", "m-2"},
            {"meditation_title", "Breathe"},
            {"meditation_number", "3"},
            {"dictor_id", "p-1"},
            {"dictor_name", "Anna"},
            {"audio_length", "600"}}}}},
        {"conclusion of a bedtime story alone, without audio",
         [](M& m) { m.logConclusionShown(true, kAlone, std::nullopt); },
         {{"conclusion_shown",
           {{"from", "sleepStory"},
            {"set_title", A},
            {"set_id", A},
            {"meditation_id", A},
            {"meditation_title", "Alone"},
            {"meditation_number", "-1"},
            {"dictor_id", A},
            {"dictor_name", A},
            {"audio_length", "-1"}}}}},
        {"conclusion: an item without id is the set's first entry without one; an unknown id is -1",
         [](M& m) {
             // The missing id is compared like any other value: against "m-0" and then a session
             // without one it matches at index 1, which gives "2". The audio has no mentor, so its
             // length of 90 is sent while both dictor properties are absent.
             m.logConclusionShown(false, playerItem(std::nullopt, "Blank", course({"m-0", std::nullopt})),
                                  audio(std::nullopt, 90));
             // "m-5" matches neither session, so the number is "-1" rather than a position, yet
             // the set's title and id are still sent. With no audio the length falls back to "-1"
             // as well.
             m.logConclusionShown(false, playerItem("m-5", "Lost", course({"m-0", std::nullopt})),
                                  std::nullopt);
         },
         {{"conclusion_shown",
           {{"from", "meditationSet"},
            {"set_title", "Night Course"},
            {"set_id", "set-9"},
            {"meditation_id", A},
            {"meditation_title", "Blank"},
            {"meditation_number", "2"},
            {"dictor_id", A},
            {"dictor_name", A},
            {"audio_length", "90"}}},
          {"conclusion_shown",
           {{"from", "meditationSet"},
            {"set_title", "Night Course"},
            {"set_id", "set-9"},
            {"meditation_id", "m-5"},
            {"meditation_title", "Lost"},
            {"meditation_number", "-1"},
            {"dictor_id", A},
            {"dictor_name", A},
            {"audio_length", "-1"}}}}},
        {"article shown in a set",
         [](M& m) { m.logArticleShown(article("a-1", "Read", kSet), MetricsFrom::library, 12.5); },
         {{"article_shown",
           {{"from", "Библиотека"},
            {"meditation_title", "Read"},
            {"meditation_id", "a-1"},
            {"meditation_set_title", "Deep Calm"},
            {"duration", "12.5"}}}}},
        {"article shown alone",
         [](M& m) {
             // Without a set the title of the set is marked absent, not left out of the
             // properties. A whole duration keeps its decimal, so 3 is expected as "3.0".
             m.logArticleShown(article(std::nullopt, "Read", std::nullopt), MetricsFrom::calendar, 3);
         },
         {{"article_shown",
           {{"from", "calendar"},
            {"meditation_title", "Read"},
            {"meditation_id", A},
            {"meditation_set_title", A},
            {"duration", "3.0"}}}}},
        {"article close alone",
         [](M& m) { m.logArticleClose(article(std::nullopt, "Read", std::nullopt)); },
         {{"article_close",
           {{"meditation_title", "Read"}, {"meditation_id", A}, {"meditation_set_title", A}}}}},
        {"player finish",
         [](M& m) { m.logPlayerFinish(kInSet); },
         {{"player_finish",
           {{"meditation_title", "Breathe"},
            {"meditation_id", "m-1"},
            {"meditation_set_title", "Deep Calm"}}}}},
        {"player close with jumps",
         [](M& m) {
             // 95 of 300 seconds is 0.31666..., expected as "0.317", so the share is rounded to
             // three decimals. Jumps are joined with "; " in the order given, and a backward one,
             // from 100 to 20, is written like a forward one.
             m.logPlayerClose(kInSet, 95, 300, {{12, 40}, {100, 20}}, kAnna);
         },
         {{"player_close",
           {{"meditation_title", "Breathe"},
            {"meditation_id", "m-1"},
            {"meditation_set_title", "Deep Calm"},
            {"session_seconds", "95"},
            {"seek", "From: 12, To: 40; From: 100, To: 20"},
            {"percent_listened", "0.317"},
            {"dictor_id", "p-1"},
            {"dictor_name", "Anna"}}}}},
        {"player close beyond the end, alone",
         [](M& m) { m.logPlayerClose(kAlone, 400, 300, {}, std::nullopt); },
         {{"player_close",
           {{"meditation_title", "Alone"},
            {"meditation_id", A},
            {"meditation_set_title", A},
            {"session_seconds", "400"},
            {"seek", ""},
            {"percent_listened", "1.0"},
            {"dictor_id", A},
            {"dictor_name", A}}}}},
        {"player close, fractional jumps truncate",
         [](M& m) {
             // Jump positions lose their fraction instead of being rounded: 12.9 becomes 12 and
             // 0.4 becomes 0. Five seconds of a zero length would be an infinite share, which is
             // held at "1.0" like the 400 of 300 above. Zero of zero, in the next row, is not held
             // and is expected as "nan".
             m.logPlayerClose(kAlone, 5, 0, {{12.9, 0.4}}, std::nullopt);
         },
         {{"player_close",
           {{"meditation_title", "Alone"},
            {"meditation_id", A},
            {"meditation_set_title", A},
            {"session_seconds", "5"},
            {"seek", "From: 12, To: 0"},
            {"percent_listened", "1.0"},
            {"dictor_id", A},
            {"dictor_name", A}}}}},
        {"player close, nothing of nothing",
         [](M& m) { m.logPlayerClose(kAlone, 0, 0, {}, std::nullopt); },
         {{"player_close",
           {{"meditation_title", "Alone"},
            {"meditation_id", A},
            {"meditation_set_title", A},
            {"session_seconds", "0"},
            {"seek", ""},
            {"percent_listened", "nan"},
            {"dictor_id", A},
            {"dictor_name", A}}}}},
        {"download of a meditation without set or id",
         [](M& m) {
             // Downloads have fallbacks of their own: "" for the missing id and set title, but the
             // word "nil" for the missing set id. None of them is the absent marker used by the
             // player rows.
             m.logDownload(MetricsEvent::download, MetricsDownload::meditation(kAlone),
                           MetricsDownload::Origin::meditation);
         },
         {{"download",
           {{"meditation_title", "Alone"},
            {"meditation_id", ""},
            {"meditation_set_title", ""},
            {"meditation_set_id", "nil"},
            {"from", "Медитация"}}}}},
        {"download of a meditation in a set",
         [](M& m) {
             // The same four properties as for the lone item, now filled from the item and its
             // set. The origin affects "from" alone, so it is passed separately from what was
             // downloaded.
             m.logDownload(MetricsEvent::download, MetricsDownload::meditation(kInSet),
                           MetricsDownload::Origin::set);
         },
         {{"download",
           {{"meditation_title", "Breathe"},
            {"meditation_id", "m-1"},
            {"meditation_set_title", "Deep Calm"},
            {"meditation_set_id", "set-7"},
            {"from", "Набор"}}}}},
        {"download removed of a set",
         [](M& m) {
             // A set download carries no meditation_title or meditation_id at all; since
             // properties are compared whole, sending them as empty would fail here.
             m.logDownload(MetricsEvent::downloadRemove, MetricsDownload::set(kSet),
                           MetricsDownload::Origin::forYou);
         },
         {{"download_remove",
           {{"meditation_set_title", "Deep Calm"}, {"meditation_set_id", "set-7"}, {"from", "Для вас"}}}}},
        {"onboarding answers, one name per page",
         [](M& m) {
             // The page name becomes part of the event name, as in "onboarding_" + "personalGoal"
             // + "_continue". Renaming a page therefore renames its event, and the answer is sent
             // unchanged.
             m.logOnboardingContinue("personalGoal", "sleepBetter");
             m.logOnboardingContinue("experience", "beginner");
         },
         {{"onboarding_personalGoal_continue", {{"answer", "sleepBetter"}}},
          {"onboarding_experience_continue", {{"answer", "beginner"}}}}},
        {"sign-up shown",
         [](M& m) { m.logSignUpShown(MetricsSignUpFrom::mainHeader, MetricsSignUpState::defaultState); },
         {{"signup_shown", {{"from", "mainHeader"}, {"state", "default"}}}}},
        {"sign-up shown to change e-mail",
         [](M& m) { m.logSignUpShown(MetricsSignUpFrom::player, MetricsSignUpState::changeEmail); },
         {{"signup_shown", {{"from", "player"}, {"state", "changeEmail"}}}}},
        {"sign-up completed",
         [](M& m) {
             // The given date becomes the event's time in milliseconds, so 1.5 seconds gives 1500.
             // The fraction shows that the conversion multiplies before any rounding to whole
             // seconds.
             m.logSignUpCompleted(MetricsDeeplinkHost::linkTracker,
                                  foundation::Date::fromTimeIntervalSince1970(1.5));
         },
         {{"signup_completed", {{"from", "token"}, {"fromTracker", "linkTracker"}}}},
         1500.0},
        {"account changes",
         [](M& m) {
             // Four calls but three expected events: deleting the account sends nothing here. The
             // phone change after it proves that the silent call does not stop later ones.
             m.logSignUpChangeInfoCompleted(MetricsAccountChange::name);
             m.logSignUpChangeInfoCompleted(MetricsAccountChange::password);
             m.logSignUpChangeInfoCompleted(MetricsAccountChange::deleteAccount);
             m.logSignUpChangeInfoCompleted(MetricsAccountChange::phone);
         },
         {{"signup_change_info_completed", {{"type", "name"}}},
          {"signup_change_info_completed", {{"type", "password"}}},
          {"signup_change_info_completed", {{"type", "phone"}}}}},
        {"auth token received",
         [](M& m) {
             // The resolved flags are sent, while the dates beside them appear neither as
             // properties nor as the event's time. The "<flag:...>" texts also differ from the
             // plain "true" expected for addToCalendar, so a flag sent as text would be noticed.
             m.logAuthTokenReceived(at(1, 0), {true, at(1, 0)}, {false, std::nullopt});
         },
         {{"auth_token_received",
           {{"linkTracker_resolved", "<flag:true>"}, {"appsFlyer_resolved", "<flag:false>"}}}}},
        {"narrator description",
         [](M& m) { m.logPlayerDictorDescription(kAnna); },
         {{"player_dictor_description", {{"id", "p-1"}}}}},
        {"duration changed",
         [](M& m) { m.logPlayerDurationChanged(10, -3); },
         {{"player_duration_changed", {{"old", "10"}, {"new", "-3"}}}}},
        {"background song on, off and the same again",
         [](M& m) {
             // Having no song is written as "disabled". For a song the lower-case "rain", the
             // second field, is expected and not the third field "Rain".
             m.logPlayerBackgroundSongChanged(std::nullopt, MelodyFile{std::nullopt, "rain", "Rain", ""});
             m.logPlayerBackgroundSongChanged(MelodyFile{std::nullopt, "rain", "Rain", ""}, std::nullopt);
             // Both sides name the same song, so no event follows and the row expects two events
             // for its three calls.
             m.logPlayerBackgroundSongChanged(MelodyFile{std::nullopt, "rain", "Rain", ""},
                                              MelodyFile{std::nullopt, "rain", "Rain", ""});
         },
         {{"player_background_song_changed", {{"old", "disabled"}, {"new", "rain"}}},
          {"player_background_song_changed", {{"old", "rain"}, {"new", "disabled"}}}}},
        {"background volume",
         [](M& m) { m.logPlayerBackgroundVolumeChanged(0.354, 1); },
         {{"player_background_volume_changed", {{"old", "0.35"}, {"new", "1.0"}}}}},
        {"repeat",
         [](M& m) {
             // Modes are sent as words that match their enumerators, the old one first; switching
             // off is "none", not the "disabled" used for shuffle and songs.
             m.logPlayerRepeat(RepeatMode::none, RepeatMode::repeatOne);
             m.logPlayerRepeat(RepeatMode::repeatAlbum, RepeatMode::none);
         },
         {{"player_repeat", {{"old", "none"}, {"new", "repeatOne"}}},
          {"player_repeat", {{"old", "repeatAlbum"}, {"new", "none"}}}}},
        {"shuffle",
         [](M& m) { m.logPlayerShuffle(false, true); },
         {{"player_shuffle", {{"old", "disabled"}, {"new", "enabled"}}}}},
        {"sleep timer",
         [](M& m) { m.logPlayerSleepTimerEnabled(600.9); },
         {{"player_sleep_timer_enabled", {{"duration", "600"}}}}},
        {"narrator changed",
         [](M& m) {
             // With no earlier narrator both old properties are empty strings rather than the
             // absent marker that player_close expects.
             m.logPlayerDictorChanged(std::nullopt, kBo);
             m.logPlayerDictorChanged(kAnna, kBo);
         },
         {{"player_dictor_changed",
           {{"new_dictor_id", "p-2"},
            {"new_dictor_name", "Bo"},
            {"old_dictor_id", ""},
            {"old_dictor_name", ""}}},
          {"player_dictor_changed",
           {{"new_dictor_id", "p-2"},
            {"new_dictor_name", "Bo"},
            {"old_dictor_id", "p-1"},
            {"old_dictor_name", "Anna"}}}}},
        {"banners",
         [](M& m) {
             // Ordinary and milestone banners are different types but share the same two event
             // names, with "type" telling them apart. An ordinary banner takes its answer as text
             // and sends it unchanged; a milestone banner takes a bool, which is turned into one
             // of two fixed words.
             m.logBannerShown(MetricsBannerType::newContent);
             m.logBannerShown(MetricsBannerMilestoneType::milestoneSessions10);
             m.logBannerAnswer(MetricsBannerType::calendar, "later");
             m.logBannerAnswer(MetricsBannerMilestoneType::milestoneCourseCompleted, true);
             m.logBannerAnswer(MetricsBannerMilestoneType::milestoneSessions50, false);
         },
         {{"banner_shown", {{"type", "newContent"}}},
          {"banner_shown", {{"type", "milestoneSessions10"}}},
          {"banner_answer", {{"type", "calendar"}, {"answer", "later"}}},
          {"banner_answer", {{"type", "milestoneCourseCompleted"}, {"answer", "notNow"}}},
          {"banner_answer", {{"type", "milestoneSessions50"}, {"answer", "shareProgress"}}}}},
    };
}

// The manager is made once, not per row, so the list of tracked events keeps growing and each row
// looks only at its own tail.
TEST_F(MetricsFixture, EveryBuilderSendsExactlyItsEventAndParameters) {
    make();
    // Read once for the whole loop, which works because the fixture's clock is manual and nothing
    // in the loop moves it. With a running clock the exact time comparison below would fail.
    const double nowSeconds = foundation::Date::now().timeIntervalSince1970;
    // Index of the first event that belongs to the current row.
    std::size_t seen = 0;
    for (const auto& testCase : cases()) {
        // The checks below sit on the same lines for all rows, so the label is needed to tell
        // which row failed.
        SCOPED_TRACE(testCase.label);
        testCase.send(*manager);
        const auto events = metricstest::trackedEvents();
        // A fatal check, because the loop below indexes events by the expected count and would
        // read past the end if too few were sent. It also catches an extra event, such as one for
        // a call that should stay silent.
        ASSERT_EQ(events.size() - seen, testCase.expected.size());
        for (std::size_t index = 0; index < testCase.expected.size(); ++index) {
            const auto& event = events[seen + index];
            EXPECT_EQ(event.name, testCase.expected[index].event);
            EXPECT_EQ(event.properties, testCase.expected[index].properties);
            // Only a builder that is given a date sends one; otherwise the service's own stamp stays.
            EXPECT_EQ(event.time, testCase.time.value_or(nowSeconds));
        }
        // Moves the start past this row's events. If 5 were seen and the row sent 2, the next row
        // starts at index 7.
        seen = events.size();
    }
}

// Finishing a player has a second effect that the table cannot show: the push service receives an
// outcome and a tag in addition to the analytics event.
TEST_F(MetricsFixture, PlayerFinishCountsTheOutcomeWithThePushService) {
    make();
    manager->logPlayerFinish(kAlone);
    std::vector<std::string> push;
    // value() throws if the outbox cannot be read, so the test fails instead of going on with an
    // empty list.
    const auto rows = vendors::VendorOutbox::shared()->rows("push").value();
    // Kind and payload are joined into one string so that a plain search covers both. A payload
    // that cannot be serialised counts as empty, which the searches below then report.
    for (const auto& row : rows)
        push.push_back(row.kind + " " + foundation::JSONValue(row.payload).serialized().value_or(""));
    // Must be fatal, since push[0] is read next.
    ASSERT_EQ(push.size(), 2u);
    EXPECT_NE(push[0].find("outcome"), std::string::npos);
    EXPECT_NE(push[0].find("player_finished_count"), std::string::npos);
    // The tag holds the text "true", so it marks that a player was finished and does not carry a
    // number.
    EXPECT_EQ(vendors::OneSignal::shared()->tags().at("player_finished_count"), "true");
    // The outcome name must not leak into analytics; there the finish remains a single event.
    EXPECT_EQ(metricstest::trackedNames(), std::vector<std::string>{"player_finish"});
}

// Checks which account changes reach the super properties, then that they are registered before
// the event which has to carry them.
TEST_F(MetricsFixture, AccountChangesUpdateTheirSuperPropertyFirst) {
    MetricsAccount account{
        .authUID = "u1", .name = "Bo", .email = "bo@x.io", .phoneNumber = "+1", .genderAnswer = {}};
    // The callback captures the local account by reference and returns a copy per call. Later
    // edits to the account are therefore seen by the manager, and the account has to outlive the
    // manager calls below.
    make({.currentAccount = [&account] { return account; }});
    consentToTracking();
    // A password change and a deletion have no matching super property, so the set must still be
    // empty after both. They have to come first, before the next calls fill it.
    manager->logSignUpChangeInfoCompleted(MetricsAccountChange::password);
    manager->logSignUpChangeInfoCompleted(MetricsAccountChange::deleteAccount);
    EXPECT_TRUE(instance->currentSuperProperties().empty());
    // Each of these three changes has a property of its own, whose value comes from the account
    // callback and not from the call, which names just the kind of change.
    manager->logSignUpChangeInfoCompleted(MetricsAccountChange::name);
    manager->logSignUpChangeInfoCompleted(MetricsAccountChange::email);
    manager->logSignUpChangeInfoCompleted(MetricsAccountChange::phone);
    EXPECT_EQ(metricstest::superText(*instance, "$name"), "Bo");
    EXPECT_EQ(metricstest::superText(*instance, "$email"), "bo@x.io");
    EXPECT_EQ(metricstest::superText(*instance, "$phone"), "+1");

    // Sign-up completion registers the account properties before its event.
    account.name = "Cy";
    // The stored name is still the old one at this point. The event can carry the new one only if
    // the account is read again and registered before the event is tracked; the reverse order
    // would send the old name.
    manager->logSignUpCompleted(MetricsDeeplinkHost::appsFlyer, foundation::Date::now());
    const auto events = metricstest::trackedEvents();
    EXPECT_EQ(events.back().properties.at("$name"), "Cy");
}

}  // namespace
}  // namespace zova

namespace zova {
namespace {

// Covers both number formats used in event properties: doubleText() keeps the fraction,
// truncatedText() drops it. NaN and the infinities have defined results in both.
TEST(MetricsValueTexts, NumbersAreWrittenInTheirShortestFormAndOddValuesDoNotFail) {
    // Whole values gain ".0", so 1 is "1.0", but a value in exponent form, 1e+21, does not. The
    // sum 0.1 + 0.2 needs all 17 digits, because any shorter text would read back as a different
    // double.
    const std::vector<std::pair<double, std::string>> doubles = {
        {1.0, "1.0"},
        {12.5, "12.5"},
        {0.317, "0.317"},
        {-2.0, "-2.0"},
        {0.1 + 0.2, "0.30000000000000004"},
        {std::nan(""), "nan"},
        {INFINITY, "inf"},
        {-INFINITY, "-inf"},
        {1e21, "1e+21"},
    };
    for (const auto& [value, text] : doubles) EXPECT_EQ(MetricsManager::doubleText(value), text) << text;
    // Truncation goes toward zero, so -3.7 gives -3 and not -4. NaN becomes 0, and values out of
    // range are held at the ends of a signed 64-bit integer. The upper end is 2^63 - 1024, the
    // largest double below 2^63; the integer maximum 2^63 - 1 has no exact double and would round
    // up out of range. The lower end, -2^63, is exact.
    const std::vector<std::pair<double, std::string>> truncated = {
        {12.9, "12"},
        {-3.7, "-3"},
        {0.0, "0"},
        {std::nan(""), "0"},
        {INFINITY, "9223372036854774784"},
        {-INFINITY, "-9223372036854775808"},
        {1e300, "9223372036854774784"},
    };
    for (const auto& [value, text] : truncated) EXPECT_EQ(MetricsManager::truncatedText(value), text) << text;
}

}  // namespace
}  // namespace zova
