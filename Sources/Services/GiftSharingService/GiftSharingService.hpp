#pragma once

#include <functional>
#include <memory>

#include "Core/Locator/LocatorEntry.hpp"
#include "foundation/Executor.hpp"
#include "reactive/AnyPublisher.hpp"
#include "reactive/CancellableSet.hpp"
#include "reactive/CurrentValueSubject.hpp"
#include "reactive/Never.hpp"

namespace zova {

// Whether the user may share a gift pass: a copy of every value the account service's
// availability publishes (false until it says otherwise). Screens read the current value or
// are told of changes. Main thread.
class GiftSharingService : public std::enable_shared_from_this<GiftSharingService> {
public:
    using Availability = reactive::AnyPublisher<bool, reactive::Never>;

    // `deliverOn` is where change handlers run (the main queue in the app).
    static std::shared_ptr<GiftSharingService> make(Availability availability,
                                                    std::shared_ptr<foundation::Executor> deliverOn);

    reactive::CurrentValueSubject<bool, reactive::Never>& isSharingAvailable() { return isSharingAvailable_; }

    // Hands every later change to `handler` on the delivery executor: the value current now is
    // skipped and equal values in a row count once. The subscription lasts as long as the service.
    void observeState(std::function<void(bool)> handler);

private:
    explicit GiftSharingService(std::shared_ptr<foundation::Executor> deliverOn)
        : deliverOn_(std::move(deliverOn)) {}

    std::shared_ptr<foundation::Executor> deliverOn_;
    reactive::CurrentValueSubject<bool, reactive::Never> isSharingAvailable_{false};
    reactive::CancellableSet cancelables_;
};

template <>
struct LocatorEntry<GiftSharingService> {
    static constexpr std::string_view name = "GiftSharingService";
};

}  // namespace zova
