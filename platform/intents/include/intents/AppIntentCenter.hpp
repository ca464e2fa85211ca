#pragma once

#include <cstddef>
#include <expected>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Error.hpp"
#include "intents/AppIntent.hpp"
#include "intents/AppShortcut.hpp"

namespace intents {

// The system's side of the app's intents: which intents the app offers (by persistent
// identifier), running one by name as a shortcut or a desktop action does, the shortcuts the
// app publishes, and the donations of what the user just did. Main thread only.
class AppIntentCenter {
public:
    static constexpr const char* errorDomain = "AppIntentErrorDomain";
    enum ErrorCode : long { unknownIntent = 1 };
    // The most recent donations kept; older ones are forgotten.
    static constexpr std::size_t maximumDonations = 64;

    static AppIntentCenter& shared();

    // Offers an intent under its identifier; a second registration under one name replaces it.
    void registerIntent(std::string identifier, AppIntentFactory factory);
    template <class Intent>
    void registerIntent() {
        registerIntent(std::string(Intent().persistentIdentifier()),
                       [] { return std::make_shared<Intent>(); });
    }
    bool contains(std::string_view identifier) const;
    // The identifiers, sorted.
    std::vector<std::string> identifiers() const;
    // A fresh value of the named intent; none for a name the app does not offer.
    std::shared_ptr<AppIntent> makeIntent(std::string_view identifier) const;

    // Runs the named intent's `perform` now. An unknown name runs nothing and answers an error
    // of `errorDomain`, `unknownIntent`, that names it.
    std::expected<IntentResult, foundation::Error> perform(std::string_view identifier);

    void setShortcutsProvider(std::shared_ptr<AppShortcutsProvider> provider);
    // The published shortcuts; none without a provider.
    std::vector<AppShortcut> appShortcuts() const;

    // Tells the system the user just did what the intent does.
    void donate(const AppIntent& intent);
    // The same by identifier; false (and nothing kept) for a name the app does not offer.
    bool donate(std::string_view identifier);
    // The identifiers of the kept donations, oldest first.
    const std::vector<std::string>& donations() const { return donations_; }

    // Forgets every intent, the provider and the donations (for tests).
    void reset();

private:
    std::map<std::string, AppIntentFactory, std::less<>> factories_;
    std::shared_ptr<AppShortcutsProvider> provider_;
    std::vector<std::string> donations_;
};

}  // namespace intents
