#pragma once

#include <string_view>

#include "Core/Locator/LocatorEntry.hpp"
#include "Presentation/Intents/SessionType.hpp"

namespace zova {

// Turns an intent's request into a screen, once onboarding is done, a window exists and the
// catalogue has loaded. Main thread.
class IIntentsService {
public:
    virtual ~IIntentsService() = default;
    // Opens content of one kind (kept until the catalogue's first load when it is not there yet).
    virtual void play(SessionDestinationModel::SessionType sessionType) = 0;
    // Opens the mood check-in once the app's first flow is there.
    virtual void startMoodCheckIn() = 0;
};

template <>
struct LocatorEntry<IIntentsService> {
    static constexpr std::string_view name = "IIntentsService";
};

}  // namespace zova
