#include "Services/MeditationStorage/SharedListsProvisioning.hpp"

#include "cloud/Functions.hpp"
#include "foundation/Bundle.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/JSONValue.hpp"

namespace zova {
namespace {

// The shipped file holds a few dozen ids; anything far larger is not that file.
constexpr std::size_t kMaximumFileBytes = std::size_t{64} << 10;

struct SharedList {
    std::string_view key;       // in the shipped file
    std::string_view document;  // in the back end
};
constexpr SharedList kLists[] = {
    {"dailyPractice", "var/dailyPractice"},
    {"recommendations", "var/recommendations"},
};

}  // namespace

std::expected<SharedListsProvisioning::Documents, std::string> SharedListsProvisioning::documents(
    std::string_view text) {
    auto parsed = foundation::JSONValue::parse(text);
    if (!parsed || !parsed->objectValue()) return std::unexpected("it is not a JSON object");
    Documents documents;
    for (const auto& list : kLists) {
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
    return documents;
}

void SharedListsProvisioning::provision(const std::shared_ptr<cloud::Functions>& functions,
                                        const Warn& warn) {
    const auto say = [&warn](const std::string& why) {
        if (warn) warn("The shipped shared lists are not given to the back end: " + why);
    };
    const auto path = foundation::Bundle::main()->path(kFileName, "json", kSubdirectory);
    if (!path) return say("catalogue/shared-lists.json is missing");
    auto data = foundation::FileManager::defaultManager().contents(*path, kMaximumFileBytes);
    if (!data) return say(data.error().localizedDescription);
    auto documents = SharedListsProvisioning::documents(foundation::stringFromData(*data));
    if (!documents) return say(documents.error());
    functions->provisionSharedDocuments(std::move(*documents), [warn](const foundation::Error& error) {
        if (warn) warn("The back end did not take the shipped shared lists: " + error.localizedDescription);
    });
}

}  // namespace zova
