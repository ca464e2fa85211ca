#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace intents {

// What an intent's `perform` answers: nothing beyond "done". An intent that finds nothing to
// do still answers this; the system tells the user nothing either way.
struct IntentResult {
    friend bool operator==(const IntentResult&, const IntentResult&) = default;
};

// One action the app offers the system. The system knows it by its persistent identifier (the
// type's name), shows its title (a key of the app's text table) and, when `openAppWhenRun` is
// set, brings the app forward before `perform` runs. `perform` runs on the main thread.
class AppIntent {
public:
    virtual ~AppIntent() = default;
    virtual std::string_view persistentIdentifier() const = 0;
    virtual std::string_view titleKey() const = 0;
    virtual bool openAppWhenRun() const { return false; }
    virtual IntentResult perform() = 0;
};

// Makes a fresh intent value each time the system runs one.
using AppIntentFactory = std::function<std::shared_ptr<AppIntent>()>;

}  // namespace intents
