/*
 * Sends one named call through Functions::perform and offers the answer either to a completion or
 * to a coroutine.
 */
#include "cloud/HTTPSCallable.hpp"

#include "cloud/Functions.hpp"
#include "foundation/CheckedContinuation.hpp"

namespace cloud {

void HTTPSCallable::call(std::optional<foundation::JSONValue> data, Completion completion) const {
    functions_->perform(name_, std::move(data), timeoutInterval, std::move(completion));
}

foundation::Task<std::expected<HTTPSCallableResult, foundation::Error>> HTTPSCallable::call(
    std::optional<foundation::JSONValue> data) const {
    using Result = std::expected<HTTPSCallableResult, foundation::Error>;
    // The reference to data holds because the coroutine frame keeps the parameter; the callable
    // itself must still exist when the body runs.
    auto body = [this, &data](foundation::CheckedContinuation<Result> continuation) {
        // perform delivers once, so the continuation is resumed once.
        call(std::move(data), [continuation](Result result) { continuation.resume(std::move(result)); });
    };
    co_return co_await foundation::withCheckedContinuation<Result>("HTTPSCallable.call", std::move(body));
}

}  // namespace cloud
