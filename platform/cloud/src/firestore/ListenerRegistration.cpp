#include "cloud/ListenerRegistration.hpp"

namespace cloud {

void ListenerRegistration::remove() {
    // The engine drops the listener on its next turn; nothing is delivered after this.
    active_->store(false);
    if (onRemove_) onRemove_();
}

}  // namespace cloud
