#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "Core/Locator/LocatorEntry.hpp"
#include "foundation/Error.hpp"

namespace zova {

// Hears about the account and the data behind the screens; every operation has an empty
// default, so a delegate implements what it needs. Called on the main thread.
class UserAccountUpdaterDelegate {
public:
    virtual ~UserAccountUpdaterDelegate() = default;
    virtual void accountDidUpdate() {}
    virtual void remindersDidUpdate() {}
    virtual void listenedContentDidUpdate() {}
    virtual void favouritesDidUpdate() {}
    virtual void numberOfUsersDidUpdate() {}
    virtual void meditationOfTheDayDidUpdate() {}
    // The main data finished loading; the error when it could not be loaded.
    virtual void appDataSourceDidUpdate(const std::optional<foundation::Error>&) {}
};

class IUserAccountUpdater {
public:
    virtual ~IUserAccountUpdater() = default;
    // Held weakly: a delegate released elsewhere is no longer told.
    virtual void addDelegate(const std::shared_ptr<UserAccountUpdaterDelegate>& delegate) = 0;
};

template <>
struct LocatorEntry<IUserAccountUpdater> {
    static constexpr std::string_view name = "IUserAccountUpdater";
};

}  // namespace zova
