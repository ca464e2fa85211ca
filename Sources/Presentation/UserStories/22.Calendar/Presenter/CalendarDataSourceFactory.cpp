/*
 * Turns the user's mood check-ins and listening records into the calendar's days and the history
 * list. makeSections() starts two reads, one per collection, and the one that ends last hands both
 * results to build(), or passes on an error if either failed. build() drops entries outside the
 * kept range, sorts the rest by date, groups them by day, marks runs of neighbouring listened days
 * and lays the history out newest first. Without a user or a database it builds from empty lists.
 * The date taken as today and the formatters are made on first use and then shared by the steps
 * that follow.
 */
#include "Presentation/UserStories/22.Calendar/Presenter/CalendarDataSourceFactory.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_map>

#include "Services/ContentAPI/Domain/CardType.hpp"
#include "cloud/Auth.hpp"
#include "cloud/CollectionReference.hpp"
#include "cloud/Firestore.hpp"
#include "cloud/Query.hpp"
#include "cloud/QueryFilter.hpp"
#include "cloud/User.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/TextCase.hpp"

namespace zova {
namespace {

using Model = CalendarDataSourceFactory::CalendarHistoryModel;
using Position = CalendarDataSourceFactory::RangleSelectionState;
using foundation::Calendar;
using foundation::Date;

// Moves by calendar days, since a day lasts 23 or 25 hours when the clocks change; plain seconds
// are only the fallback. A negative count goes back. The result is a start of day, because the day
// maps are keyed by that exact moment.
Date dayAfter(const Calendar& calendar, Date day, int days) {
    const auto moved = calendar.dateByAdding(foundation::CalendarComponent::day, days, day);
    return calendar.startOfDay(moved.value_or(day.addingTimeInterval(days * 86400.0)));
}

// Compares only down to the given unit: 30 April is earlier than 1 May by month, while 1 May and 2
// May are equal.
bool earlier(const Calendar& calendar, Date a, Date b, foundation::CalendarComponent granularity) {
    return calendar.compare(a, b, granularity) == std::strong_ordering::less;
}

// The decimal reading of a record's item id ("+12", "-3" included), none when it is no number.
std::optional<std::int64_t> legacyId(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    std::string_view digits = *text;
    // from_chars accepts a leading minus but no plus, so the plus is taken off first.
    if (digits.front() == '+') digits.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text has to be used up, so "12a" gives none, and so does a number too large for 64
    // bits.
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// What a listened day carries for all its entries: its place in the run of listened days and
// whether it opens or closes its week or month.
struct ListenedDay {
    // A day starts as a run of its own (full) and becomes left, middle or right as listened days
    // next to it are found.
    Position position = Position::full;
    bool firstWeekday = false;
    bool lastWeekday = false;
    bool firstDayOfTheMonth = false;
    bool lastDayOfTheMonth = false;
};

// The listened day starting at `day`, added on its first record: its week and month edges, and
// its place in the run, which makes the day before (when listened) open or continue the run.
const ListenedDay& listenedDay(const Calendar& calendar, Date day,
                               std::unordered_map<double, ListenedDay>& days) {
    // Further records of the same day reuse the stored entry, so the run isn't extended twice. The
    // map keeps its elements in place as it grows, so the returned reference stays valid.
    if (const auto known = days.find(day.timeIntervalSince1970); known != days.end()) return known->second;
    const auto before = dayAfter(calendar, day, -1);
    const auto after = dayAfter(calendar, day, 1);
    ListenedDay listened;
    // A day opens its month when the day before falls in an earlier one, and closes it when the
    // day after falls in a later one. The week edges work alike, whether or not those neighbours
    // were listened.
    listened.firstDayOfTheMonth = earlier(calendar, before, day, foundation::CalendarComponent::month);
    listened.lastDayOfTheMonth = earlier(calendar, day, after, foundation::CalendarComponent::month);
    listened.firstWeekday = earlier(calendar, before, day, foundation::CalendarComponent::weekOfMonth);
    listened.lastWeekday = earlier(calendar, day, after, foundation::CalendarComponent::weekOfMonth);
    // Only the day before is looked up, so days must arrive in ascending order, as build() ensures
    // by sorting the records. The earlier day's position is changed here after the fact.
    if (const auto previous = days.find(before.timeIntervalSince1970); previous != days.end()) {
        auto& run = previous->second.position;
        // For the 3rd, 4th and 5th: the 3rd starts full; the 4th turns it into left and is itself
        // right; the 5th turns the 4th into middle and becomes right. The result is left, middle,
        // right.
        run = run == Position::full ? Position::left : run == Position::right ? Position::middle : run;
        listened.position = Position::right;
    }
    return days.emplace(day.timeIntervalSince1970, listened).first->second;
}

// Leaves the flag untouched on false, so a mood entry without an edge keeps an empty flag instead
// of an explicit false.
void setIfTrue(std::optional<bool>& flag, bool value) {
    if (value) flag = true;
}

// Orders, heads and marks the entries of one day once all of them are in.
void finishDay(std::vector<CalendarDataSourceFactory::FeedItem>& entries, const ListenedDay* listened,
               const std::string& heading) {
    // Entries with the same time keep the order they were added in, which puts moods before
    // sessions.
    std::ranges::stable_sort(entries, {}, [](const auto& item) { return item.calendar().preciseDate; });
    for (std::size_t index = 0; index < entries.size(); ++index) {
        auto& entry = entries[index].calendar();
        entry.dateFullString.reset();
        if (!listened) continue;
        // Mood entries of a listened day are marked too, so the whole day carries one state. The
        // position is written again here because later days may have changed it since the entry
        // was made.
        entry.listened = true;
        entry.datePosition = listened->position;
        setIfTrue(entry.firstWeekday, listened->firstWeekday);
        setIfTrue(entry.lastWeekday, listened->lastWeekday);
        setIfTrue(entry.firstDayOfTheMonth, listened->firstDayOfTheMonth);
        setIfTrue(entry.lastDayOfTheMonth, listened->lastDayOfTheMonth);
        // A lone entry keeps the position it was made with. Three entries become left, middle and
        // right; two become left and right.
        if (entries.size() > 1) {
            entry.elementPosition = index == 0                    ? Position::left
                                    : index + 1 == entries.size() ? Position::right
                                                                  : Position::middle;
        }
    }
    // The heading goes to the latest entry, which comes first within its day once build() has
    // reversed the order.
    if (!entries.empty()) entries.back().calendar().dateFullString = heading;
}

}  // namespace

std::optional<CalendarDataSourceFactory::SectionData::Kind>
CalendarDataSourceFactory::SectionData::kindFromRawValue(std::string_view rawValue) {
    if (rawValue == "calendar") return Kind::calendar;
    if (rawValue == "history") return Kind::history;
    return std::nullopt;
}

std::string_view CalendarDataSourceFactory::SectionData::rawValue(Kind kind) {
    return kind == Kind::calendar ? "calendar" : "history";
}

// The items take no part, so sections that differ only in their items share a hash. A missing text
// is hashed as a marker character, which sets it apart from an empty one.
std::size_t hashValue(const CalendarDataSourceFactory::SectionData& section) {
    std::size_t seed = std::hash<int>{}(static_cast<int>(section.kind));
    const auto mix = [&seed](const std::optional<std::string>& text) {
        seed ^= std::hash<std::string>{}(text.value_or("\x01")) + 0x9e3779b97f4a7c15ULL + (seed << 6) +
                (seed >> 2);
    };
    mix(section.title);
    mix(section.description);
    return seed;
}

CalendarDataSourceFactory::CalendarDataSourceFactory(Dependencies dependencies)
    : dependencies_(std::move(dependencies)) {
    // Until the first build() sets a real range, it begins and ends at the same moment.
    fromDate_ = toDate_ = dependencies_.now();
}

// Kept once read, so a load that runs past midnight still measures all its entries against one
// day.
Date CalendarDataSourceFactory::todayDate() {
    if (!todayDate_) todayDate_ = dependencies_.now();
    return *todayDate_;
}

// The style arguments count only on the first call for a slot; later calls return the stored
// formatter whatever they pass. Each slot must therefore be used with one fixed set of arguments.
foundation::DateFormatter& CalendarDataSourceFactory::formatter(
    std::unique_ptr<foundation::DateFormatter>& slot, bool relative, const char* format) {
    if (!slot) {
        slot = std::make_unique<foundation::DateFormatter>();
        slot->setLocale(dependencies_.locale);
        if (format) {
            slot->setLocalizedDateFormatFromTemplate(format);
        } else {
            slot->setDateStyle(foundation::DateFormatter::Style::longStyle);
            slot->setDoesRelativeDateFormatting(relative);
        }
    }
    return *slot;
}

std::string CalendarDataSourceFactory::dayHeading(const Calendar& calendar, Date day) {
    const auto zone = calendar.timeZone();
    const auto format = [&](std::unique_ptr<foundation::DateFormatter>& slot, bool relative,
                            const char* pattern) {
        auto& chosen = formatter(slot, relative, pattern);
        // Set on every use, since the formatters outlive one call and the next calendar may be in
        // another zone.
        chosen.setTimeZone(zone);
        return chosen.string(day);
    };
    std::string text;
    // The year is checked first, so on 1 January the day before gets a full date with its year and
    // not a relative word.
    if (!calendar.isDateEqual(day, todayDate(), foundation::CalendarComponent::year)) {
        text = format(localizedDateWithYearFormatter_, false, "dMMMMyyyy");
    } else {
        const auto relative = format(relativeDateFormatter_, true, nullptr);
        const auto plain = format(notRelativeDateFormatter_, false, nullptr);
        // A day with a relative word, such as yesterday, reads differently in the two long styles,
        // and that word is used. When both give the same text there is no such word, and the short
        // day and month form is used.
        text = relative != plain ? relative : format(localizedDateFormatter_, false, "dMMMM");
    }
    return foundation::uppercased(text, dependencies_.locale);
}

CalendarDataSourceFactory::PresentRelativeState CalendarDataSourceFactory::relativeState(
    const Calendar& calendar, Date date) {
    // Compared by day, so a check-in dated later today counts as now and not as future.
    const auto order = calendar.compare(todayDate(), date, foundation::CalendarComponent::day);
    if (order == std::strong_ordering::less) return PresentRelativeState::future;
    if (order == std::strong_ordering::equal) return PresentRelativeState::now;
    return PresentRelativeState::past;
}

// Leaves the listening marks and positions unset; finishDay() fills them in if something was
// listened to on that day.
Model CalendarDataSourceFactory::moodEntry(const Calendar& calendar, const MoodTrackerModel& mood) {
    Model entry;
    entry.preciseDate = mood.date;
    entry.startOfTheDayDate = calendar.startOfDay(mood.date);
    entry.dateNumberText = std::to_string(calendar.component(foundation::CalendarComponent::day, mood.date));
    entry.moodEmoji = std::string(MoodTrackerModel::emoji(mood.mood));
    entry.title = dependencies_.moodTitle ? dependencies_.moodTitle(mood.mood) : std::string();
    entry.state = relativeState(calendar, mood.date);
    entry.rawMoodModel = mood;
    return entry;
}

std::optional<Model> CalendarDataSourceFactory::listeningEntry(const Calendar& calendar,
                                                               const ListenedActivityModel& record,
                                                               std::int64_t counter) {
    if (!dependencies_.card) return std::nullopt;
    // Without a matching card there is nothing to show, so the record is left out by build(). Such
    // records aren't counted in outOfRange.
    const auto card = dependencies_.card(record.meditationId, legacyId(record.meditationId), -counter);
    if (!card) return std::nullopt;
    Model entry;
    entry.preciseDate = record.date;
    entry.startOfTheDayDate = calendar.startOfDay(record.date);
    entry.dateNumberText =
        std::to_string(calendar.component(foundation::CalendarComponent::day, record.date));
    entry.imageURL = foundation::URL::make(card->cover.url);
    entry.title = card->title;
    entry.subtitle = card->subtitle;
    if (card->type) entry.cardType = std::string(rawValue(*card->type));
    entry.state = relativeState(calendar, record.date);
    // Starting values for a session that stands alone; finishDay() replaces them when its day
    // belongs to a run or has several entries.
    entry.datePosition = entry.elementPosition = Position::full;
    entry.listened = true;
    entry.rawListeningModel = record;
    return entry;
}

// The lower bound is included and the upper one is not. If one future day were kept, the limit
// would be the start of the day after tomorrow, so all of tomorrow would still count.
bool CalendarDataSourceFactory::inRange(const Calendar& calendar, Date date) {
    const auto today = todayDate();
    const auto oldest = calendar.dateByAdding(foundation::CalendarComponent::year, -kYearsKept, today);
    const auto latest = dayAfter(calendar, calendar.startOfDay(today), kFutureDaysKept + 1);
    // A date that is infinite or not a number is refused outright.
    if (!std::isfinite(date.timeIntervalSince1970)) return false;
    return oldest && date >= *oldest && date < latest;
}

// From the account's creation, or from the oldest record when one is older (history moved
// over from an earlier anonymous account), to today.
void CalendarDataSourceFactory::setRange(const std::vector<MoodTrackerModel>& moods,
                                         const std::vector<ListenedActivityModel>& records,
                                         std::optional<Date> accountCreation) {
    // Both lists must already be sorted, since front() is taken as the oldest entry. A creation
    // date later than today is cut back to today, so the range can't start after it ends.
    toDate_ = todayDate();
    fromDate_ = toDate_;
    if (accountCreation) fromDate_ = std::min(*accountCreation, toDate_);
    if (!moods.empty()) fromDate_ = std::min(fromDate_, moods.front().date);
    if (!records.empty()) fromDate_ = std::min(fromDate_, records.front().date);
}

CalendarDataSourceFactory::Result CalendarDataSourceFactory::build(const Calendar& calendar,
                                                                   std::vector<MoodTrackerModel> moods,
                                                                   std::vector<ListenedActivityModel> records,
                                                                   std::optional<Date> accountCreation) {
    Result result;
    const auto outside = [&](const auto& entry) { return !inRange(calendar, entry.date); };
    // Removed before the sorting and the range, so one absurd date can't stretch the calendar.
    result.outOfRange =
        static_cast<std::size_t>(std::erase_if(moods, outside) + std::erase_if(records, outside));
    // setRange() and listenedDay() both rely on ascending dates, so this order holds regardless of
    // how the lists were delivered.
    std::ranges::stable_sort(moods, {}, &MoodTrackerModel::date);
    std::ranges::stable_sort(records, {}, &ListenedActivityModel::date);
    setRange(moods, records, accountCreation);

    SectionData::Items items;
    // Maps the start of a day to its place in items. An index is stored and not a pointer, because
    // adding a day may move the vector's elements; for the same reason a reference from
    // entriesOf() is good only until the next new day.
    std::unordered_map<double, std::size_t> dayIndex;
    const auto entriesOf = [&](Date day) -> std::vector<FeedItem>& {
        const auto [found, added] = dayIndex.try_emplace(day.timeIntervalSince1970, items.size());
        if (added) items.emplace_back(day, std::vector<FeedItem>{});
        return items[found->second].second;
    };
    for (const auto& mood : moods) {
        auto entry = moodEntry(calendar, mood);
        entriesOf(entry.startOfTheDayDate).push_back({std::move(entry)});
    }
    std::unordered_map<double, ListenedDay> listenedDays;
    std::int64_t counter = 0;
    for (const auto& record : records) {
        // Counts skipped records too, so each record of a build hands the card lookup its own
        // negative number: -1, -2, -3 and so on.
        ++counter;
        auto entry = listeningEntry(calendar, record, counter);
        if (!entry) continue;
        const auto day = entry->startOfTheDayDate;
        const auto& listened = listenedDay(calendar, day, listenedDays);
        // The week and month edges are final at once, unlike the position in the run, which the
        // next day may still change.
        entry->firstWeekday = listened.firstWeekday;
        entry->lastWeekday = listened.lastWeekday;
        entry->firstDayOfTheMonth = listened.firstDayOfTheMonth;
        entry->lastDayOfTheMonth = listened.lastDayOfTheMonth;
        entriesOf(day).push_back({std::move(*entry)});
    }
    // Runs after all records are in, when the runs and the number of entries per day are settled.
    for (auto& [day, entries] : items) {
        const auto listened = listenedDays.find(day.timeIntervalSince1970);
        finishDay(entries, listened == listenedDays.end() ? nullptr : &listened->second,
                  dayHeading(calendar, day));
    }

    // The calendar section is there even with no entries, while the history section appears only
    // when there are some. Both take copies, because the loop below empties the entries out of
    // items.
    result.sections.push_back(
        SectionData{.kind = SectionData::Kind::calendar, .title = {}, .description = {}, .items = items});
    if (!items.empty())
        result.sections.push_back(
            SectionData{.kind = SectionData::Kind::history, .title = {}, .description = {}, .items = items});
    // Days were added as first met, those with moods ahead of those with sessions only, so they
    // have to be put in date order here.
    std::ranges::stable_sort(items, {}, [](const auto& day) { return day.first; });
    // Walking days and entries backwards gives the newest first: the 3rd with 9:00 and 18:00 and
    // the 5th with 8:00 come out as the 5th 8:00, the 3rd 18:00, the 3rd 9:00.
    for (auto day = items.rbegin(); day != items.rend(); ++day) {
        for (auto entry = day->second.rbegin(); entry != day->second.rend(); ++entry) {
            result.history.push_back(std::move(*entry));
        }
    }
    // The mark lands on the oldest entry, the bottom row of the list.
    if (!result.history.empty()) result.history.back().calendar().lastElement = true;
    return result;
}

namespace {

// Two retries after the first try, so at most three attempts per read.
constexpr int kRetryBudget = 2;

using Snapshot = std::expected<cloud::QuerySnapshot, foundation::Error>;

// Reads `query`, trying again up to `retries` more times after a failure.
void read(cloud::Query query, cloud::FirestoreSource source, int retries,
          std::function<void(Snapshot)> done) {
    // The callback keeps its own copy of the query and the completion, so each attempt can start
    // the next one. done runs once, with the first success or the last failure.
    query.getDocuments(source, [query, source, retries, done = std::move(done)](Snapshot snapshot) mutable {
        if (!snapshot && retries > 0) return read(std::move(query), source, retries - 1, std::move(done));
        done(std::move(snapshot));
    });
}

// The two reads of one load; whichever ends last builds.
struct PendingLoad {
    // Empty means the read is still running; a stored error means it has ended without data.
    std::optional<std::expected<std::vector<MoodTrackerModel>, foundation::Error>> moods;
    std::optional<std::expected<std::vector<ListenedActivityModel>, foundation::Error>> records;
};

// A failed read is passed on as an error, but a document without data or one that can't be parsed
// is just skipped, so it doesn't cost the user the rest.
std::expected<std::vector<MoodTrackerModel>, foundation::Error> moodsOf(Snapshot snapshot,
                                                                        const std::string& uid) {
    if (!snapshot) return std::unexpected(std::move(snapshot.error()));
    std::vector<MoodTrackerModel> moods;
    for (const auto& document : snapshot->documents) {
        if (!document.data()) continue;
        const auto& data = *document.data();
        // Only the user's own check-ins, whatever the query matched.
        const auto owner = data.find("authUID");
        const auto* ownerText = owner == data.end() ? nullptr : owner->second.stringValue();
        if (!ownerText || *ownerText != uid) continue;
        if (auto mood = MoodTrackerModel::fromDictionary(data)) moods.push_back(std::move(*mood));
    }
    return moods;
}

std::expected<std::vector<ListenedActivityModel>, foundation::Error> recordsOf(Snapshot snapshot) {
    if (!snapshot) return std::unexpected(std::move(snapshot.error()));
    std::vector<ListenedActivityModel> records;
    for (const auto& document : snapshot->documents) {
        if (!document.data()) continue;
        auto record = ListenedActivityModel::fromDictionary(*document.data());
        // Completion is checked again on the parsed record, in addition to the query's own filter.
        if (record && record->completed) records.push_back(std::move(*record));
    }
    return records;
}

}  // namespace

void CalendarDataSourceFactory::makeSections(const Calendar& calendar, bool fromCache,
                                             Completion completion) {
    const auto user = dependencies_.auth ? dependencies_.auth->currentUser() : nullptr;
    if (!user || !dependencies_.firestore) {
        auto empty = build(calendar, {}, {}, std::nullopt);
        // Delivered through the main queue, so in this case too the completion runs after
        // makeSections() has returned.
        foundation::DispatchQueue::main()->async(
            [completion = std::move(completion), empty = std::move(empty)]() mutable {
                if (completion) completion(std::move(empty));
            });
        return;
    }
    const auto uid = user->uid();
    const auto created = user->metadata().creationDate;
    const auto source = fromCache ? cloud::FirestoreSource::cache : cloud::FirestoreSource::defaultSource;
    auto pending = std::make_shared<PendingLoad>();
    auto finish = [this, calendar, created, pending, completion = std::move(completion)] {
        // The first read to end finds the other slot empty and stops here; the second goes on.
        // Nothing is reported early, not even an error, and if both failed the moods' error is the
        // one passed on.
        if (!pending->moods || !pending->records || !completion) return;
        if (!*pending->moods) return completion(std::unexpected(pending->moods->error()));
        if (!*pending->records) return completion(std::unexpected(pending->records->error()));
        completion(build(calendar, std::move(**pending->moods), std::move(**pending->records), created));
    };
    // Both callbacks share this one object, as the completion was moved into it and exists only
    // once.
    auto shared = std::make_shared<decltype(finish)>(std::move(finish));
    // build() sorts for itself, so the order asked for here doesn't decide the order on screen.
    read(dependencies_.firestore->collection(MoodTrackerModel::path)
             .whereField("authUID", cloud::isEqualTo(cloud::Value(uid)))
             .order("timestamp", true),
         source, kRetryBudget, [pending, shared, uid](Snapshot snapshot) {
             pending->moods = moodsOf(std::move(snapshot), uid);
             (*shared)();
         });
    // The path already lies under the user's own id, so recordsOf() needs no owner check like the
    // one for moods.
    read(dependencies_.firestore->collection("users/" + uid + "/listenedActivity/")
             .whereField("completed", cloud::isEqualTo(cloud::Value(true)))
             .order("date", true),
         source, kRetryBudget, [pending, shared](Snapshot snapshot) {
             pending->records = recordsOf(std::move(snapshot));
             (*shared)();
         });
}

}  // namespace zova
