#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "foundation/PropertyList.hpp"
#include "foundation/UserDefaults.hpp"

namespace zova::widget {

// The widget's settings: its own standard suite and the app-group suite it shares with the
// app, each fetched on first use, and one write operation that synchronises at once.
class UserSettings {
public:
    enum class Store { standard, shared };

    struct Dependencies {
        std::function<std::shared_ptr<foundation::UserDefaults>()> standardDefaults;
        std::function<std::shared_ptr<foundation::UserDefaults>()> sharedDefaults;
    };

    static std::shared_ptr<UserSettings> make(Dependencies dependencies);
    explicit UserSettings(Dependencies dependencies) : dependencies_(std::move(dependencies)) {}

    const std::shared_ptr<foundation::UserDefaults>& userDefaults();
    const std::shared_ptr<foundation::UserDefaults>& sharedDefaults();

    // Stores `value` under `key` (nothing removes the key), then synchronises that store.
    void set(std::optional<foundation::PropertyList> value, std::string_view key, Store store);

    // The app-group suite of this process, opened once; an in-memory store should the
    // platform ever refuse the fixed suite name, so the widget still shows its fallback.
    static std::shared_ptr<foundation::UserDefaults> processSharedSuite();

private:
    Dependencies dependencies_;
    std::shared_ptr<foundation::UserDefaults> userDefaults_;
    std::shared_ptr<foundation::UserDefaults> sharedDefaults_;
};

}  // namespace zova::widget
