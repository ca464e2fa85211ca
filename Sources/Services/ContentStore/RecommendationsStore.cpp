/*
 * Holds the recommended ids, loaded from the settings at construction. A write updates the
 * observed list first, then logs it if there is a logger, and last saves it.
 */
#include "Services/ContentStore/RecommendationsStore.hpp"

#include "Core/Settings/UserSettings.hpp"
#include "Services/ContentStore/ObservedValue.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"

namespace zova {
namespace {

// Quotes the ids without escaping them: a and b give ["a", "b"], and an empty list gives [].
std::string printed(const std::vector<std::string>& ids) {
    std::string text = "[";
    for (std::size_t i = 0; i < ids.size(); ++i) text += (i ? ", \"" : "\"") + ids[i] + "\"";
    return text + "]";
}

}  // namespace

RecommendationsStore::RecommendationsStore(std::shared_ptr<UserSettings> settings,
                                           std::shared_ptr<IDebugLogsService> debugLogs)
    : settings_(std::move(settings)), debugLogs_(std::move(debugLogs)) {
    // Starting does not write the setting back.
    ids_ = settings_->recommendedDocumentIds.wrappedValue().value_or(std::vector<std::string>{});
}

const std::vector<std::string>& RecommendationsStore::recommendedDocumentIds() const {
    registrar_.access(idsKey);
    return ids_;
}

void RecommendationsStore::setRecommendedDocumentIds(std::vector<std::string> ids) {
    assignObserved(registrar_, idsKey, ids_, std::move(ids));
    // Prints the member, since ids has been moved from; an unchanged list is logged and saved as
    // well.
    if (debugLogs_) debugLogs_->log("didSet - recommendedDocumentIds = " + printed(ids_));
    settings_->recommendedDocumentIds.setWrappedValue(ids_);
}

}  // namespace zova
