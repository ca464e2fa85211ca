#pragma once

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "cloud/App.hpp"
#include "cloud/HTTPSCallable.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/Error.hpp"
#include "foundation/JSONValue.hpp"

namespace cloud {

namespace backend {
class FunctionsServer;
}

// The callable functions of one app instance's back end. Calls run on the client's own queue
// (the server side is blocking work on the back-end file) and answer on the main queue.
class Functions : public std::enable_shared_from_this<Functions> {
public:
    static std::shared_ptr<Functions> functions();
    static std::shared_ptr<Functions> functions(const std::shared_ptr<App>& app);

    HTTPSCallable httpsCallable(std::string name) {
        return HTTPSCallable(shared_from_this(), std::move(name));
    }
    const std::shared_ptr<App>& app() const { return app_; }

    // For `HTTPSCallable`: runs the named function on the server with the caller's identity and
    // hands the result to `deliver` on the main queue, exactly once (a timeout wins over a late
    // answer).
    void perform(const std::string& name, std::optional<foundation::JSONValue> data, double timeout,
                 std::function<void(std::expected<HTTPSCallableResult, foundation::Error>)> deliver);

    Functions(std::shared_ptr<App> app, std::string /*privateTag*/);

private:
    std::shared_ptr<App> app_;
    std::shared_ptr<foundation::DispatchQueue> queue_;
    std::shared_ptr<backend::FunctionsServer> server_;  // used on `queue_` only
};

}  // namespace cloud
