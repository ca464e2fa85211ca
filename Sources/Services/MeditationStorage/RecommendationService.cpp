/*
 * Asks a cloud function for recommended document ids and puts them in the recommendations store.
 * The answer is taken only if it is wholly a list of texts; otherwise the store keeps what it had.
 * loaded_ tells waiters that a fetch has ended, not that it succeeded.
 */
#include "Services/MeditationStorage/RecommendationService.hpp"

#include "Core/Settings/UserSettings.hpp"
#include "Services/ContentStore/RecommendationsStore.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "cloud/Functions.hpp"
#include "cloud/HTTPSCallableResult.hpp"

namespace zova {
namespace {

// All or nothing: one element that is not text rejects the whole answer. An empty array is valid
// and gives an empty list.
std::optional<std::vector<std::string>> texts(const foundation::JSONValue& data) {
    const auto* array = data.arrayValue();
    if (!array) return std::nullopt;
    std::vector<std::string> ids;
    for (const auto& element : *array) {
        const auto* text = element.stringValue();
        if (!text) return std::nullopt;
        ids.push_back(*text);
    }
    return ids;
}

std::string printed(const std::vector<std::string>& ids) {
    std::string text = "[";
    for (std::size_t i = 0; i < ids.size(); ++i) text += (i ? ", \"" : "\"") + ids[i] + "\"";
    return text + "]";
}

}  // namespace

RecommendationService::RecommendationService(Dependencies dependencies)
    : dependencies_(std::move(dependencies)) {}

void RecommendationService::fetchRecommendations(bool reset) {
    // Done before the call, so waiters see false until this answer arrives and the saved ids are
    // already dropped.
    if (reset) {
        loaded_.send(false);
        dependencies_.settings->recommendedDocumentIds.setWrappedValue(std::nullopt);
    }
    auto callable = dependencies_.functions->httpsCallable(kFunctionName);
    callable.timeoutInterval = kTimeout;
    std::weak_ptr<RecommendationService> weak = weak_from_this();
    callable.call(
        foundation::JSONValue(foundation::JSONObject{{"version", foundation::JSONValue(std::string("2"))}}),
        [weak](std::expected<cloud::HTTPSCallableResult, foundation::Error> result) {
            auto self = weak.lock();
            if (!self) return;
            if (result) {
                if (auto ids = texts(result->data)) {
                    if (self->dependencies_.debugLogs)
                        self->dependencies_.debugLogs->log("fetchRecommendations result: " + printed(*ids));
                    self->dependencies_.store->setRecommendedDocumentIds(std::move(*ids));
                }
            }
            // Sent on failure too, so a waiter is not held up by a failed call.
            self->loaded_.send(true);
        });
}

}  // namespace zova
