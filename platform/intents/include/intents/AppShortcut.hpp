#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "intents/AppIntent.hpp"

namespace intents {

// A spoken phrase: a literal followed by the application's name ("Play white noise with " then
// the app's name).
struct AppShortcutPhrase {
    std::string literal;
    std::string text(std::string_view applicationName) const {
        return literal + std::string(applicationName);
    }
};

// One shortcut the app publishes: the intent it runs, its phrases, a short title (a text key)
// and the name of its symbol image.
struct AppShortcut {
    std::shared_ptr<AppIntent> intent;
    std::vector<AppShortcutPhrase> phrases;
    std::string shortTitleKey;
    std::string systemImageName;
};

// The app's published shortcuts, in the order the system lists them.
class AppShortcutsProvider {
public:
    virtual ~AppShortcutsProvider() = default;
    virtual std::vector<AppShortcut> appShortcuts() const = 0;
};

}  // namespace intents
