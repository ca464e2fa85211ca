/*
 * Pairs each analytics parameter enum with the exact texts sent for its cases, and converts in
 * both directions. Each enum has a MetricsLabelTable specialization, a compile-time array of case
 * and text rows, generated by one macro. rawValue and labelFromRawValue scan that same array, one
 * by case and the other by text, so a row written once serves both directions. The tables must
 * stand after the enums and ahead of the first conversion that uses them, because each lookup
 * instantiates the table of its own enum.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace zova {

// The parameter vocabularies of the analytics events. Each raw value is the exact label sent
// (several are Russian and stay so); a text that is no raw value gives no case.

enum class MetricsFrom {
    // The cases from here to onboarding have Russian labels unlike their names, so home goes out
    // as "Для вас". Renaming one of these cases leaves the sent text alone, while editing its row
    // changes what the analytics service receives.
    home,
    profile,
    library,
    set,
    favorites,
    meditationOfTheDay,
    recommendedSets,
    onboarding,
    // From this case to the end the label repeats the case name. The repetition is written by hand
    // in the table, so a renamed case still sends its old text until its row is edited too.
    sosMeditationsMain,
    sosMeditationsLibrary,
    sleepStory,
    moodTracker,
    meditationOverview,
    alcohol,
    smoking,
    gambling,
    recentlyListenedSets,
    setGroup,
    newSets,
    music,
    soundscape,
    asmr,
    lullaby,
    shortcut,
    calendar,
    newContent,
    // A case added here also needs a row in the table below. The compiler does not ask for one:
    // without it rawValue gives an empty text and labelFromRawValue can't produce the case.
    setBigPlayButton,
};

// The labels are mixed: onboarding and profile send Russian phrases, conclusion and main send
// their names. They also differ from the MetricsFrom labels of the same cases: profile is "Из
// профиля" here and "Профиль" there.
enum class MetricsToRemindersScreen { onboarding, profile, conclusion, main };

enum class MetricsDeeplinkHost { adjust, appsFlyer, appLinks, pushNotification, linkTracker };

// Shares case names such as onboarding and profile with MetricsFrom but sends them in English, so
// a text has to be looked up in the right vocabulary. "onboarding" is found here and gives no case
// in MetricsFrom, whose label is "Онбординг".
enum class MetricsSignUpFrom {
    onboarding,
    account,
    profile,
    mainHeader,
    meditationSet,
    player,
    moodTracker,
    profileAccountAnonymous,
    welcome,
    freeContent,
};

enum class MetricsBannerType { newContent, calendar };

// Kept apart from MetricsBannerType so that the overloads of logBannerShown and logBannerAnswer in
// MetricsManager can tell the two kinds of banner by type alone.
enum class MetricsBannerMilestoneType { milestoneSessions10, milestoneSessions50, milestoneCourseCompleted };

// The sign-in screen's state, written as its case name (a change screen's payload is not sent).
enum class MetricsSignUpState {
    changeName,
    changeEmail,
    changePhone,
    // The one case of this enum whose label differs from its name: it sends "default", which is a
    // reserved word in C++ and can't name a case.
    defaultState,
    onboarding,
    welcome,
    meditationOverview,
    changePassword,
    deleteAccount,
};

// Which account field a completed change touched.
enum class MetricsAccountChange { name, email, password, phone, deleteAccount };

// Declared without a body on purpose of use: only the specializations below have rows, so a
// conversion for an enum without a table fails to compile instead of returning an empty text at
// run time.
template <class Label>
struct MetricsLabelTable;

// The commas inside each std::pair{...} split the macro's arguments, since braces don't protect
// them; the variadic part takes all the pieces and __VA_ARGS__ puts them back with their commas.
// The array's element type and length are deduced from the rows, so there is no count to maintain,
// but each row must be a pair of the enum and a string_view.
#define ZOVA_METRICS_LABELS(Type, ...)                    \
    template <>                                           \
    struct MetricsLabelTable<Type> {                      \
        static constexpr std::array rows = {__VA_ARGS__}; \
    };

// Rows are matched by value and not by position, so their order, and the order of the cases in the
// enum, can change without altering a label. Within one table both the cases and the texts must
// stay unique, because the lookups stop at the first match and a second row would never be reached
// in that direction.
ZOVA_METRICS_LABELS(MetricsFrom, std::pair{MetricsFrom::home, std::string_view("Для вас")},
                    std::pair{MetricsFrom::profile, std::string_view("Профиль")},
                    std::pair{MetricsFrom::library, std::string_view("Библиотека")},
                    std::pair{MetricsFrom::set, std::string_view("Набор")},
                    std::pair{MetricsFrom::favorites, std::string_view("Избранное")},
                    std::pair{MetricsFrom::meditationOfTheDay, std::string_view("Медитация дня")},
                    std::pair{MetricsFrom::recommendedSets, std::string_view("Рекомендованные сеты")},
                    std::pair{MetricsFrom::onboarding, std::string_view("Онбординг")},
                    std::pair{MetricsFrom::sosMeditationsMain, std::string_view("sosMeditationsMain")},
                    std::pair{MetricsFrom::sosMeditationsLibrary, std::string_view("sosMeditationsLibrary")},
                    std::pair{MetricsFrom::sleepStory, std::string_view("sleepStory")},
                    std::pair{MetricsFrom::moodTracker, std::string_view("moodTracker")},
                    std::pair{MetricsFrom::meditationOverview, std::string_view("meditationOverview")},
                    std::pair{MetricsFrom::alcohol, std::string_view("alcohol")},
                    std::pair{MetricsFrom::smoking, std::string_view("smoking")},
                    std::pair{MetricsFrom::gambling, std::string_view("gambling")},
                    std::pair{MetricsFrom::recentlyListenedSets, std::string_view("recentlyListenedSets")},
                    std::pair{MetricsFrom::setGroup, std::string_view("setGroup")},
                    std::pair{MetricsFrom::newSets, std::string_view("newSets")},
                    std::pair{MetricsFrom::music, std::string_view("music")},
                    std::pair{MetricsFrom::soundscape, std::string_view("soundscape")},
                    std::pair{MetricsFrom::asmr, std::string_view("asmr")},
                    std::pair{MetricsFrom::lullaby, std::string_view("lullaby")},
                    std::pair{MetricsFrom::shortcut, std::string_view("shortcut")},
                    std::pair{MetricsFrom::calendar, std::string_view("calendar")},
                    std::pair{MetricsFrom::newContent, std::string_view("newContent")},
                    std::pair{MetricsFrom::setBigPlayButton, std::string_view("setBigPlayButton")})
ZOVA_METRICS_LABELS(MetricsToRemindersScreen,
                    std::pair{MetricsToRemindersScreen::onboarding, std::string_view("Из онбординга")},
                    std::pair{MetricsToRemindersScreen::profile, std::string_view("Из профиля")},
                    std::pair{MetricsToRemindersScreen::conclusion, std::string_view("conclusion")},
                    std::pair{MetricsToRemindersScreen::main, std::string_view("main")})
ZOVA_METRICS_LABELS(MetricsDeeplinkHost, std::pair{MetricsDeeplinkHost::adjust, std::string_view("adjust")},
                    std::pair{MetricsDeeplinkHost::appsFlyer, std::string_view("appsFlyer")},
                    std::pair{MetricsDeeplinkHost::appLinks, std::string_view("appLinks")},
                    std::pair{MetricsDeeplinkHost::pushNotification, std::string_view("pushNotification")},
                    std::pair{MetricsDeeplinkHost::linkTracker, std::string_view("linkTracker")})
ZOVA_METRICS_LABELS(MetricsSignUpFrom,
                    std::pair{MetricsSignUpFrom::onboarding, std::string_view("onboarding")},
                    std::pair{MetricsSignUpFrom::account, std::string_view("account")},
                    std::pair{MetricsSignUpFrom::profile, std::string_view("profile")},
                    std::pair{MetricsSignUpFrom::mainHeader, std::string_view("mainHeader")},
                    std::pair{MetricsSignUpFrom::meditationSet, std::string_view("meditationSet")},
                    std::pair{MetricsSignUpFrom::player, std::string_view("player")},
                    std::pair{MetricsSignUpFrom::moodTracker, std::string_view("moodTracker")},
                    std::pair{MetricsSignUpFrom::profileAccountAnonymous,
                              std::string_view("profileAccountAnonymous")},
                    std::pair{MetricsSignUpFrom::welcome, std::string_view("welcome")},
                    std::pair{MetricsSignUpFrom::freeContent, std::string_view("freeContent")})
ZOVA_METRICS_LABELS(MetricsBannerType,
                    std::pair{MetricsBannerType::newContent, std::string_view("newContent")},
                    std::pair{MetricsBannerType::calendar, std::string_view("calendar")})
ZOVA_METRICS_LABELS(MetricsBannerMilestoneType,
                    std::pair{MetricsBannerMilestoneType::milestoneSessions10,
                              std::string_view("milestoneSessions10")},
                    std::pair{MetricsBannerMilestoneType::milestoneSessions50,
                              std::string_view("milestoneSessions50")},
                    std::pair{MetricsBannerMilestoneType::milestoneCourseCompleted,
                              std::string_view("milestoneCourseCompleted")})
ZOVA_METRICS_LABELS(MetricsSignUpState,
                    std::pair{MetricsSignUpState::changeName, std::string_view("changeName")},
                    std::pair{MetricsSignUpState::changeEmail, std::string_view("changeEmail")},
                    std::pair{MetricsSignUpState::changePhone, std::string_view("changePhone")},
                    std::pair{MetricsSignUpState::defaultState, std::string_view("default")},
                    std::pair{MetricsSignUpState::onboarding, std::string_view("onboarding")},
                    std::pair{MetricsSignUpState::welcome, std::string_view("welcome")},
                    std::pair{MetricsSignUpState::meditationOverview, std::string_view("meditationOverview")},
                    std::pair{MetricsSignUpState::changePassword, std::string_view("changePassword")},
                    std::pair{MetricsSignUpState::deleteAccount, std::string_view("deleteAccount")})
ZOVA_METRICS_LABELS(MetricsAccountChange, std::pair{MetricsAccountChange::name, std::string_view("name")},
                    std::pair{MetricsAccountChange::email, std::string_view("email")},
                    std::pair{MetricsAccountChange::password, std::string_view("password")},
                    std::pair{MetricsAccountChange::phone, std::string_view("phone")},
                    std::pair{MetricsAccountChange::deleteAccount, std::string_view("deleteAccount")})
#undef ZOVA_METRICS_LABELS

// The label sent for `value`.
template <class Label>
constexpr std::string_view rawValue(Label value) {
    // A linear scan, at most 27 rows for the largest table, that can also run at compile time.
    for (const auto& [label, text] : MetricsLabelTable<Label>::rows) {
        // The view points into a string literal, so the caller may keep it for the whole run of
        // the program.
        if (label == value) return text;
    }
    // Reached only by a value without a row, such as a number cast to the enum or a case whose row
    // was not added.
    return {};
}

// The case whose label is exactly `text`, byte for byte.
template <class Label>
constexpr std::optional<Label> labelFromRawValue(std::string_view text) {
    // Label appears only in the return type, so callers must name it, as in
    // labelFromRawValue<MetricsFrom>(text).
    for (const auto& [label, raw] : MetricsLabelTable<Label>::rows) {
        // Case and spacing count: "sleepStory" gives sleepStory, "sleepstory" gives nothing.
        // "home" gives nothing either, because the comparison is with the label "Для вас" and not
        // with the case name.
        if (raw == text) return label;
    }
    return std::nullopt;
}

}  // namespace zova
