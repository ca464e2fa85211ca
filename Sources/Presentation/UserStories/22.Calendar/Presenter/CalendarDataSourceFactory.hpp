#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Services/ContentAPI/Domain/Card.hpp"
#include "Services/ListenedActivityService/ListenedActivityModel.hpp"
#include "Services/MoodTracker/MoodTrackerModel.hpp"
#include "foundation/Calendar.hpp"
#include "foundation/Date.hpp"
#include "foundation/DateFormatter.hpp"
#include "foundation/Error.hpp"
#include "foundation/URL.hpp"

namespace cloud {
class Auth;
class Firestore;
}  // namespace cloud

namespace zova {

// Builds the month calendar's and the history list's entries from the signed-in user's moods
// and completed listening records, grouped by the user's local day.
class CalendarDataSourceFactory {
public:
    struct CalendarHistoryModel {
        // A day's place in a run of listened days, or an entry's place among its day's entries.
        enum class RangleSelectionState { left, middle, right, full, none };
        enum class PresentRelativeState { past, now, future };

        foundation::Date preciseDate;
        foundation::Date startOfTheDayDate;
        std::string dateNumberText;
        std::optional<foundation::URL> imageURL;
        std::optional<std::string> moodEmoji;
        std::string title;
        std::optional<std::string> subtitle;
        std::optional<std::string> cardType;
        std::optional<std::string> image;  // always empty when built; the screen fills it
        std::optional<std::string> dateFullString;
        PresentRelativeState state = PresentRelativeState::past;
        RangleSelectionState datePosition = RangleSelectionState::none;
        RangleSelectionState elementPosition = RangleSelectionState::none;
        bool listened = false;
        std::optional<bool> firstWeekday;
        std::optional<bool> lastWeekday;
        std::optional<bool> firstDayOfTheMonth;
        std::optional<bool> lastDayOfTheMonth;
        std::optional<bool> lastElement;
        std::optional<MoodTrackerModel> rawMoodModel;
        std::optional<ListenedActivityModel> rawListeningModel;
        bool expandable = true;

        friend bool operator==(const CalendarHistoryModel&, const CalendarHistoryModel&) = default;
    };
    using RangleSelectionState = CalendarHistoryModel::RangleSelectionState;
    using PresentRelativeState = CalendarHistoryModel::PresentRelativeState;
    static constexpr std::array allRangleSelectionStates{
        RangleSelectionState::left, RangleSelectionState::middle, RangleSelectionState::right,
        RangleSelectionState::full, RangleSelectionState::none};

    struct SectionData {
        enum class Kind { calendar, history };
        static std::optional<Kind> kindFromRawValue(std::string_view rawValue);
        static std::string_view rawValue(Kind kind);

        struct FeedItem {
            std::variant<CalendarHistoryModel> value;
            const CalendarHistoryModel& calendar() const { return std::get<CalendarHistoryModel>(value); }
            CalendarHistoryModel& calendar() { return std::get<CalendarHistoryModel>(value); }
            friend bool operator==(const FeedItem&, const FeedItem&) = default;
        };
        // Days (their start) in the order they were first added, each with its entries.
        using Items = std::vector<std::pair<foundation::Date, std::vector<FeedItem>>>;

        Kind kind = Kind::calendar;
        std::optional<std::string> title;
        std::optional<std::string> description;
        Items items;

        friend bool operator==(const SectionData&, const SectionData&) = default;
    };
    using FeedItem = SectionData::FeedItem;

    struct Result {
        std::vector<SectionData> sections;
        std::vector<FeedItem> history;  // newest day first, latest entry of a day first
        // Records and moods left out because their date lies outside what the calendar can show.
        std::size_t outOfRange = 0;
    };
    using Completion = std::function<void(std::expected<Result, foundation::Error>)>;
    using CardLookup = std::function<std::optional<AppDomain::Card>(
        const std::optional<std::string>& longId, std::optional<std::int64_t> legacyId, std::int64_t id)>;
    using MoodTitle = std::function<std::string(MoodTrackerModel::MoodEmojiTag)>;

    struct Dependencies {
        std::shared_ptr<cloud::Firestore> firestore;
        std::shared_ptr<cloud::Auth> auth;
        CardLookup card;
        MoodTitle moodTitle;
        foundation::Locale locale;
        // The moment "today" is taken from at first use.
        std::function<foundation::Date()> now = [] { return foundation::Date::now(); };
    };

    // The oldest and newest dates kept, relative to today: older or later records are counted
    // in `outOfRange` instead of stretching the calendar over centuries.
    static constexpr int kYearsKept = 30;
    static constexpr int kFutureDaysKept = 1;

    explicit CalendarDataSourceFactory(Dependencies dependencies);

    // Loads the signed-in user's moods and completed listening records (from the local cache
    // when `fromCache`) and builds them. A failed read reports its error; without a signed-in
    // user the result is empty. The completion runs on the main queue.
    void makeSections(const foundation::Calendar& calendar, bool fromCache, Completion completion);

    // The entries of `moods` and `records` (any order) by local day of `calendar`.
    // `accountCreation`, when known, is where the calendar starts.
    Result build(const foundation::Calendar& calendar, std::vector<MoodTrackerModel> moods,
                 std::vector<ListenedActivityModel> records, std::optional<foundation::Date> accountCreation);

    // The upper-cased heading of the day starting at `day`.
    std::string dayHeading(const foundation::Calendar& calendar, foundation::Date day);

    foundation::Date fromDate() const { return fromDate_; }
    foundation::Date toDate() const { return toDate_; }
    foundation::Date todayDate();

private:
    struct DayRun;
    CalendarHistoryModel moodEntry(const foundation::Calendar& calendar, const MoodTrackerModel& mood);
    std::optional<CalendarHistoryModel> listeningEntry(const foundation::Calendar& calendar,
                                                       const ListenedActivityModel& record,
                                                       std::int64_t counter);
    PresentRelativeState relativeState(const foundation::Calendar& calendar, foundation::Date date);
    bool inRange(const foundation::Calendar& calendar, foundation::Date date);
    void setRange(const std::vector<MoodTrackerModel>& moods,
                  const std::vector<ListenedActivityModel>& records,
                  std::optional<foundation::Date> accountCreation);
    foundation::DateFormatter& formatter(std::unique_ptr<foundation::DateFormatter>& slot, bool relative,
                                         const char* format);

    Dependencies dependencies_;
    foundation::Date fromDate_;
    foundation::Date toDate_;
    std::optional<foundation::Date> todayDate_;
    std::unique_ptr<foundation::DateFormatter> relativeDateFormatter_;
    std::unique_ptr<foundation::DateFormatter> notRelativeDateFormatter_;
    std::unique_ptr<foundation::DateFormatter> localizedDateFormatter_;
    std::unique_ptr<foundation::DateFormatter> localizedDateWithYearFormatter_;
};

// Hashes cover the kind, title and description of a section only (as its equality is finer).
std::size_t hashValue(const CalendarDataSourceFactory::SectionData& section);

}  // namespace zova
