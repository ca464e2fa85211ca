#pragma once

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "cloud/HTTPSCallableResult.hpp"
#include "foundation/Error.hpp"
#include "foundation/JSONValue.hpp"
#include "foundation/Task.hpp"

namespace cloud {

class Functions;

// One callable function of the back end, by name. A call carries the signed-in user's identity
// (when someone is signed in), the app's language and the data; the answer or the error arrives
// on the main queue. A call that takes longer than `timeoutInterval` ends with deadlineExceeded
// (a late answer is dropped). While the server is offline calls fail with unavailable.
class HTTPSCallable {
public:
    using Completion = std::function<void(std::expected<HTTPSCallableResult, foundation::Error>)>;

    HTTPSCallable(std::shared_ptr<Functions> functions, std::string name)
        : functions_(std::move(functions)), name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    // Seconds; the client's default is 70.
    double timeoutInterval = 70;

    // `data` absent: the function is called with no data (null).
    void call(std::optional<foundation::JSONValue> data, Completion completion) const;
    void call(Completion completion) const { call(std::nullopt, std::move(completion)); }
    // The same as a task; it resumes on the awaiting task's executor.
    foundation::Task<std::expected<HTTPSCallableResult, foundation::Error>> call(
        std::optional<foundation::JSONValue> data = std::nullopt) const;

private:
    std::shared_ptr<Functions> functions_;
    std::string name_;
};

}  // namespace cloud
