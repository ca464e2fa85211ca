/*
 * Opens each of the two suites on first use, keeps it for later calls, and sends writes through
 * set(), which picks the suite and synchronises after every change.
 */
#include "Widget/UserSettings.hpp"

#include <string>

#include "Widget/SharedSuiteKey.hpp"

namespace zova::widget {

std::shared_ptr<UserSettings> UserSettings::make(Dependencies dependencies) {
    return std::make_shared<UserSettings>(std::move(dependencies));
}

const std::shared_ptr<foundation::UserDefaults>& UserSettings::userDefaults() {
    if (!userDefaults_) userDefaults_ = dependencies_.standardDefaults();
    return userDefaults_;
}

const std::shared_ptr<foundation::UserDefaults>& UserSettings::sharedDefaults() {
    if (!sharedDefaults_) sharedDefaults_ = dependencies_.sharedDefaults();
    return sharedDefaults_;
}

void UserSettings::set(std::optional<foundation::PropertyList> value, std::string_view key, Store store) {
    const auto& defaults = store == Store::shared ? sharedDefaults() : userDefaults();
    if (value)
        defaults->set(key, std::move(*value));
    else
        defaults->removeObject(key);
    defaults->synchronize();
}

std::shared_ptr<foundation::UserDefaults> UserSettings::processSharedSuite() {
    // A function-local static is initialised once, even under concurrent first calls. All callers
    // therefore share one store, so with the in-memory fallback a value written through one
    // UserSettings is still visible to the others.
    static const std::shared_ptr<foundation::UserDefaults> suite = [] {
        auto opened = foundation::UserDefaults::suite(std::string(SharedSuiteKey::appGroupSuiteName));
        return opened ? opened : foundation::UserDefaults::makeInMemory();
    }();
    return suite;
}

}  // namespace zova::widget
