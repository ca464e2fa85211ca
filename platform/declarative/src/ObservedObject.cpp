#include "declarative/ObservedObject.hpp"

#include "foundation/RunLoop.hpp"

namespace declarative::detail {

namespace {
// One subscription per place in the tree, kept while the same object is observed.
struct ObjectSubscription {
    const reactive::ObservableObject* object = nullptr;
    reactive::AnyCancellable cancellable;
};
}  // namespace

void observeObject(PropertyBinder& binder, const std::shared_ptr<reactive::ObservableObject>& object) {
    auto& slot = binder.nextSlot();
    auto subscription = std::static_pointer_cast<ObjectSubscription>(slot);
    if (subscription && subscription->object == object.get()) return;
    subscription = std::make_shared<ObjectSubscription>();
    subscription->object = object.get();
    if (object) {
        auto invalidate = binder.invalidator();
        subscription->cancellable = object->objectWillChange().sink([invalidate](const reactive::Void&) {
            // Sent before the change: the update that follows on the main loop sees the new value.
            if (foundation::RunLoop::isMainThread())
                invalidate();
            else
                foundation::RunLoop::main().perform([invalidate] { invalidate(); });
        });
    }
    slot = subscription;
}

}  // namespace declarative::detail
