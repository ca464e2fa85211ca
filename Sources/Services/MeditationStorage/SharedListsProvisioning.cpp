/*
 * Turns the shipped catalogue file into back-end documents and hands them over at provisioning.
 * The work runs in two stages: a pure parsing stage that goes from text to documents or a reason,
 * and a reading stage that finds the file, parses it and passes the result on. Parsing is all or
 * nothing: the first bad entry refuses the whole file, so the back end is not given half a set.
 * Failures end as text for the warning callback, and nothing is thrown here to report them.
 */
#include "Services/MeditationStorage/SharedListsProvisioning.hpp"

#include "cloud/Functions.hpp"
#include "foundation/Bundle.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/JSONValue.hpp"

namespace zova {
namespace {

// The shipped file holds a few dozen ids and picture addresses; anything far larger is not that
// file.
constexpr std::size_t kMaximumFileBytes = std::size_t{64} << 10;

// Ties a key of the shipped file to the document that receives its ids.
struct SharedList {
    std::string_view key;       // in the shipped file
    std::string_view document;  // in the back end
};
// Each row is mandatory: a file without one of these keys, or with an empty list under it, is
// refused as a whole.
constexpr SharedList kLists[] = {
    {"dailyPractice", "var/dailyPractice"},
    {"recommendations", "var/recommendations"},
};

// Kept out of the table above because this list may be absent and its items are maps, not ids.
constexpr std::string_view kDailyQuoteKey = "dailyQuote";
constexpr std::string_view kDailyQuoteDocument = "var/dailyQuote";

// One day's pictures of the quote of the day: language code to the picture's address.
std::optional<cloud::Value::Map> quotePictures(const foundation::JSONValue& day) {
    const auto* pictures = day.objectValue();
    if (!pictures || pictures->empty()) return std::nullopt;
    cloud::Value::Map map;
    for (const auto& [language, address] : *pictures) {
        const auto* text = address.stringValue();
        // One bad entry drops the whole day, and the caller then refuses the file, so a day is not
        // stored with some languages missing.
        if (language.empty() || !text || text->empty()) return std::nullopt;
        map.emplace(language, *text);
    }
    return map;
}

// The quote of the day's document from the file's list of days, none when the file has no such
// list; a list that is not one of days of pictures refuses the file.
std::expected<std::optional<cloud::DocumentData>, std::string> dailyQuoteDocument(
    const foundation::JSONValue& file) {
    // The file must already be known to be a JSON object, since the pointer is used unchecked;
    // documents() tests that first.
    const auto* member = file.objectValue()->find(kDailyQuoteKey);
    // An absent key is a success with no document, while a key that is present with an empty or
    // wrong value is an error.
    if (!member) return std::nullopt;
    const auto* days = member->arrayValue();
    if (!days || days->empty()) return std::unexpected("\"dailyQuote\" is not a list of days");
    cloud::Value::Array items;
    for (const auto& day : *days) {
        auto pictures = quotePictures(day);
        if (!pictures)
            return std::unexpected("\"dailyQuote\" holds a day that is not language codes and pictures");
        items.emplace_back(std::move(*pictures));
    }
    return cloud::DocumentData{{"items", cloud::Value(std::move(items))}};
}

}  // namespace

std::expected<SharedListsProvisioning::Documents, std::string> SharedListsProvisioning::documents(
    std::string_view text) {
    auto parsed = foundation::JSONValue::parse(text);
    if (!parsed || !parsed->objectValue()) return std::unexpected("it is not a JSON object");
    Documents documents;
    for (const auto& list : kLists) {
        // as_const picks the const subscript, so the lookup cannot change the parsed file.
        const auto* ids = std::as_const(*parsed)[list.key].arrayValue();
        if (!ids || ids->empty())
            return std::unexpected("\"" + std::string(list.key) + "\" is not a list of ids");
        cloud::Value::Array items;
        for (const auto& id : *ids) {
            const auto* value = id.stringValue();
            if (!value || value->empty())
                return std::unexpected("\"" + std::string(list.key) + "\" holds something other than an id");
            items.emplace_back(*value);
        }
        documents.emplace_back(std::string(list.document),
                               cloud::DocumentData{{"items", cloud::Value(std::move(items))}});
    }
    auto quote = dailyQuoteDocument(*parsed);
    if (!quote) return std::unexpected(quote.error());
    // The outer layer says whether the file was acceptable, the inner one whether it has quotes. A
    // file with both id lists and no quote gives two documents, with quotes three.
    if (*quote) documents.emplace_back(std::string(kDailyQuoteDocument), std::move(**quote));
    return documents;
}

void SharedListsProvisioning::provision(const std::shared_ptr<cloud::Functions>& functions,
                                        const Warn& warn) {
    // Holds `warn` by reference, so it may be used only while this call runs; the later callback
    // takes its own copy.
    const auto say = [&warn](const std::string& why) {
        if (warn) warn("The shipped shared lists are not given to the back end: " + why);
    };
    const auto path = foundation::Bundle::main()->path(kFileName, "json", kSubdirectory);
    if (!path) return say("catalogue/shared-lists.json is missing");
    auto data = foundation::FileManager::defaultManager().contents(*path, kMaximumFileBytes);
    if (!data) return say(data.error().localizedDescription);
    // The class name is needed: the new variable `documents` hides the function of the same name
    // within its own initializer.
    auto documents = SharedListsProvisioning::documents(foundation::stringFromData(*data));
    if (!documents) return say(documents.error());
    // `warn` is captured by value because the error may arrive after this function has returned.
    functions->provisionSharedDocuments(std::move(*documents), [warn](const foundation::Error& error) {
        if (warn) warn("The back end did not take the shipped shared lists: " + error.localizedDescription);
    });
}

}  // namespace zova
