/*
 * Decides whether a tip may show and keeps the history behind that decision in a property list
 * file. One process-wide Store holds the options, a dictionary of per-tip records and the time of
 * the last display of any tip. configure fills it from the file; recordDisplay and invalidate then
 * change one record through update, which writes the whole store back. Queries read memory only.
 * There is no locking, so calls must stay on one thread.
 */
#include "tips/Tips.hpp"

#include <algorithm>
#include <cstdint>
#include <functional>

#include "foundation/Date.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/PropertyList.hpp"
#include "foundation/PropertyListSerialization.hpp"

namespace tips {
namespace {

using foundation::PropertyList;

// A store larger than this is not the app's: it reads as empty.
constexpr std::size_t maximumStoreBytes = 1 << 20;
constexpr const char* tipsKey = "tips";
// Used at two levels: in the root for the latest display of any tip, and inside a tip's record for
// that tip's own latest display.
constexpr const char* lastDisplayKey = "lastDisplay";
constexpr const char* countKey = "displayCount";
constexpr const char* invalidatedKey = "invalidated";

struct Store {
    bool configured = false;
    Tips::ConfigurationOptions options;
    PropertyList::Dictionary tips;
    std::optional<foundation::Date> lastDisplay;
};

Store& store() {
    static Store shared;
    return shared;
}

// Read in both directions: invalidate writes the name and invalidationReason looks it up again.
// Changing a name makes reasons already on disk unknown, and those tips could show again.
constexpr std::pair<Tips::InvalidationReason, std::string_view> reasonNames[] = {
    {Tips::InvalidationReason::actionPerformed, "actionPerformed"},
    {Tips::InvalidationReason::displayCountExceeded, "displayCountExceeded"},
    {Tips::InvalidationReason::tipClosed, "tipClosed"},
};

// Returns a copy, so changing the result leaves the store alone until update puts it back. An
// entry that is not a dictionary counts as no record.
std::optional<PropertyList::Dictionary> tipRecord(std::string_view tipID) {
    auto found = store().tips.find(tipID);
    if (found == store().tips.end() || !found->second.dictionaryIf()) return std::nullopt;
    return *found->second.dictionaryIf();
}

void load(const std::filesystem::path& file) {
    auto& shared = store();
    auto data = foundation::FileManager::defaultManager().contents(file, maximumStoreBytes);
    if (!data) return;
    auto root = foundation::PropertyListSerialization::propertyList(*data);
    if (!root || !root->dictionaryIf()) return;
    // The two root values are read independently: a file whose tips value has the wrong type can
    // still supply the last display time.
    if (auto tips = (*root)[tipsKey]; tips && tips->dictionaryIf()) shared.tips = *tips->dictionaryIf();
    if (auto last = (*root)[lastDisplayKey]) shared.lastDisplay = last->asDate();
}

void save() {
    const auto& shared = store();
    PropertyList::Dictionary root{{tipsKey, PropertyList(shared.tips)}};
    // Left out until some tip has been shown; shouldDisplay takes its absence to mean there is
    // nothing to wait for.
    if (shared.lastDisplay) root.emplace(lastDisplayKey, PropertyList(*shared.lastDisplay));
    const auto& file = shared.options.datastoreLocation.file;
    auto& files = foundation::FileManager::defaultManager();
    if (!files.createDirectory(file.parent_path(), true)) return;
    (void)files.write(foundation::PropertyListSerialization::xmlData(PropertyList(std::move(root))), file);
}

// Starts from the existing record, or an empty one for a new tip, so the keys that change does not
// touch are kept.
void update(std::string_view tipID, const std::function<void(PropertyList::Dictionary&)>& change) {
    auto record = tipRecord(tipID).value_or(PropertyList::Dictionary{});
    change(record);
    store().tips.insert_or_assign(std::string(tipID), PropertyList(std::move(record)));
    save();
}

}  // namespace

std::chrono::seconds Tips::interval(DisplayFrequency frequency) {
    using namespace std::chrono;
    switch (frequency) {
        case DisplayFrequency::immediate:
            return seconds(0);
        case DisplayFrequency::hourly:
            return hours(1);
        case DisplayFrequency::daily:
            return hours(24);
        case DisplayFrequency::weekly:
            return hours(24 * 7);
        case DisplayFrequency::monthly:
            // A month is a fixed 30 days, not a calendar month.
            return hours(24 * 30);
    }
    return seconds(0);
}

Tips::DatastoreLocation Tips::DatastoreLocation::applicationDefault() {
    const auto support = foundation::FileManager::defaultManager().url(
        foundation::SearchPathDirectory::applicationSupportDirectory);
    return {support / "Tips" / "tips.plist"};
}

std::expected<void, foundation::Error> Tips::configure(ConfigurationOptions options) {
    auto& shared = store();
    if (shared.configured)
        return std::unexpected(foundation::Error{
            errorDomain, datastoreAlreadyConfigured, "The tip store has already been configured.", {}});
    if (options.datastoreLocation.file.empty())
        options.datastoreLocation = DatastoreLocation::applicationDefault();
    // Replaces the whole store before loading, since load only fills in what it finds. The path is
    // then taken from shared because options has been moved from.
    shared = Store{true, std::move(options), {}, std::nullopt};
    load(shared.options.datastoreLocation.file);
    return {};
}

bool Tips::isConfigured() { return store().configured; }

bool Tips::shouldDisplay(std::string_view tipID, std::optional<int> maximumDisplayCount) {
    const auto& shared = store();
    if (!shared.configured || invalidationReason(tipID)) return false;
    const int shown = displayCount(tipID);
    // A maximum of 0 therefore blocks even a tip that was never shown.
    if (maximumDisplayCount && shown >= *maximumDisplayCount) return false;
    // The frequency spaces out new tips only. With daily, the wait is 86400 seconds: if the last
    // display was 72000 seconds ago, a new tip is held back, while one shown before may appear
    // again at once.
    if (shown > 0 || !shared.lastDisplay) return true;
    const double wait = double(interval(shared.options.displayFrequency).count());
    return foundation::Date::now().timeIntervalSince(*shared.lastDisplay) >= wait;
}

void Tips::recordDisplay(std::string_view tipID) {
    if (!isConfigured()) return;
    const auto now = foundation::Date::now();
    // Set before update, whose save writes this value along with the record.
    store().lastDisplay = now;
    update(tipID, [&](PropertyList::Dictionary& record) {
        // displayCount reads the record still in the store, not the copy being edited, so it gives
        // the count before this display: 2 becomes 3.
        record.insert_or_assign(countKey, PropertyList(std::int64_t(displayCount(tipID)) + 1));
        record.insert_or_assign(lastDisplayKey, PropertyList(now));
    });
}

void Tips::invalidate(std::string_view tipID, InvalidationReason reason) {
    if (!isConfigured()) return;
    for (const auto& [known, name] : reasonNames) {
        if (known != reason) continue;
        // Adds the reason beside the display count; a later invalidation overwrites an earlier
        // reason.
        update(tipID,
               [&](PropertyList::Dictionary& record) { record.insert_or_assign(invalidatedKey, name); });
    }
}

int Tips::displayCount(std::string_view tipID) {
    auto record = tipRecord(tipID);
    if (!record) return 0;
    auto count = PropertyList(*record)[countKey];
    auto value = count ? count->asInteger() : std::nullopt;
    // Capped before narrowing to int: a stored 5000000000 reads as 1000000 instead of overflowing.
    // Missing, non-integer and negative counts read as 0.
    return value && *value > 0 ? int(std::min<std::int64_t>(*value, 1'000'000)) : 0;
}

std::optional<Tips::InvalidationReason> Tips::invalidationReason(std::string_view tipID) {
    auto record = tipRecord(tipID);
    if (!record) return std::nullopt;
    auto name = PropertyList(*record)[invalidatedKey];
    if (!name || !name->stringIf()) return std::nullopt;
    // A name not in the table gives no reason, so the tip counts as not invalidated.
    for (const auto& [reason, known] : reasonNames)
        if (*name->stringIf() == known) return reason;
    return std::nullopt;
}

void Tips::resetForTesting() { store() = Store{}; }

}  // namespace tips
