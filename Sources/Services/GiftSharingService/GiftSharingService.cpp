#include "Services/GiftSharingService/GiftSharingService.hpp"

namespace zova {

std::shared_ptr<GiftSharingService> GiftSharingService::make(
    Availability availability, std::shared_ptr<foundation::Executor> deliverOn) {
    auto service = std::shared_ptr<GiftSharingService>(new GiftSharingService(std::move(deliverOn)));
    std::weak_ptr<GiftSharingService> weak = service;
    service->cancelables_.insert(availability.sink([weak](bool available) {
        if (auto self = weak.lock()) self->isSharingAvailable_.send(available);
    }));
    return service;
}

void GiftSharingService::observeState(std::function<void(bool)> handler) {
    // Duplicates are removed before the current value is skipped, so sending the current value
    // again is no change.
    auto changes = isSharingAvailable_.removeDuplicates().dropFirst();
    auto delivered = deliverOn_ ? changes.receive(deliverOn_) : changes;
    cancelables_.insert(delivered.sink(std::move(handler)));
}

}  // namespace zova
