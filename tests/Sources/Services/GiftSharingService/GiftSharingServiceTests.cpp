// Gift sharing's state: a mirror of the account service's availability that tells later changes
// once each, and the account store that follows it.
#include <gtest/gtest.h>

#include <vector>

#include "Services/GiftSharingService/GiftSharingService.hpp"
#include "Services/UserAccountService/AccountStore.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/RunLoop.hpp"

namespace {

using zova::GiftSharingService;

TEST(GiftSharingService, MirrorsTheAvailabilityAndTellsEachChangeOnceSkippingTheCurrentValue) {
    reactive::CurrentValueSubject<bool> availability(false);
    auto service =
        GiftSharingService::make(availability.eraseToAnyPublisher(), foundation::DispatchQueue::main());
    availability.send(true);
    EXPECT_TRUE(service->isSharingAvailable().value());

    std::vector<bool> told;
    service->observeState([&](bool available) { told.push_back(available); });
    for (const bool value : {true, true, false, false, true}) availability.send(value);
    EXPECT_TRUE(told.empty());  // delivered on the main queue, not during the send
    foundation::RunLoop::main().runUntil([&] { return told.size() == 2; }, std::chrono::seconds(2));
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
}

TEST(GiftSharingService, TheAccountStoreTakesTheCurrentValueAndLaterChanges) {
    reactive::CurrentValueSubject<bool> availability(true);
    auto service = GiftSharingService::make(availability.eraseToAnyPublisher(), nullptr);
    auto store = std::make_shared<zova::AccountStore>();
    store->followGiftSharing(service->isSharingAvailable().value(),
                             [&](auto handler) { service->observeState(std::move(handler)); });
    EXPECT_TRUE(store->isGiftSharingAvailable());
    availability.send(false);
    EXPECT_FALSE(store->isGiftSharingAvailable());
    // A change after the store is gone reaches nothing.
    store.reset();
    availability.send(true);
    EXPECT_TRUE(service->isSharingAvailable().value());
}

}  // namespace
