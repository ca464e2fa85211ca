/*
 * Maps identifiers to factories and builds a new intent from its factory for each run. perform and
 * the donation by name both go through makeIntent, so a name without a factory is turned away in
 * one place. Donations are kept as plain identifiers in a bounded list. No lock guards any of
 * this.
 */
#include "intents/AppIntentCenter.hpp"

namespace intents {

AppIntentCenter& AppIntentCenter::shared() {
    static AppIntentCenter center;
    return center;
}

void AppIntentCenter::registerIntent(std::string identifier, AppIntentFactory factory) {
    // An empty factory is ignored, which leaves an earlier registration under that name in place.
    if (!factory) return;
    factories_.insert_or_assign(std::move(identifier), std::move(factory));
}

bool AppIntentCenter::contains(std::string_view identifier) const { return factories_.contains(identifier); }

std::vector<std::string> AppIntentCenter::identifiers() const {
    std::vector<std::string> names;
    names.reserve(factories_.size());
    for (const auto& [name, factory] : factories_) names.push_back(name);
    return names;
}

std::shared_ptr<AppIntent> AppIntentCenter::makeIntent(std::string_view identifier) const {
    auto found = factories_.find(identifier);
    if (found == factories_.end()) return nullptr;
    return found->second();
}

std::expected<IntentResult, foundation::Error> AppIntentCenter::perform(std::string_view identifier) {
    auto intent = makeIntent(identifier);
    // A factory that returns null ends here too and is reported as an unknown name.
    if (!intent) {
        return std::unexpected(
            foundation::Error{errorDomain,
                              unknownIntent,
                              "The app offers no intent named \"" + std::string(identifier) + "\".",
                              {}});
    }
    return intent->perform();
}

void AppIntentCenter::setShortcutsProvider(std::shared_ptr<AppShortcutsProvider> provider) {
    provider_ = std::move(provider);
}

std::vector<AppShortcut> AppIntentCenter::appShortcuts() const {
    if (!provider_) return {};
    return provider_->appShortcuts();
}

bool AppIntentCenter::donate(std::string_view identifier) {
    auto intent = makeIntent(identifier);
    if (!intent) return false;
    // What gets recorded is the identifier the intent itself reports, not the name passed in.
    donate(*intent);
    return true;
}

void AppIntentCenter::donate(const AppIntent& intent) {
    donations_.emplace_back(intent.persistentIdentifier());
    // Trims from the oldest end: a 65th donation removes the first and leaves 64.
    if (donations_.size() > maximumDonations)
        donations_.erase(donations_.begin(), donations_.end() - maximumDonations);
}

void AppIntentCenter::reset() {
    factories_.clear();
    provider_.reset();
    donations_.clear();
}

}  // namespace intents
