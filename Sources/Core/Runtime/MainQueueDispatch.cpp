/*
 * On the main thread the block has finished when the call returns; elsewhere the caller does not
 * wait.
 */
#include "Core/Runtime/MainQueueDispatch.hpp"

#include "foundation/DispatchQueue.hpp"
#include "foundation/RunLoop.hpp"

namespace zova {

void asyncInMainIfNeed(std::function<void()> block) {
    if (foundation::RunLoop::isMainThread()) {
        block();
        return;
    }
    foundation::DispatchQueue::main()->async(std::move(block));
}

}  // namespace zova
