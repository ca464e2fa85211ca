#pragma once

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cloud/App.hpp"
#include "cloud/HTTPSCallable.hpp"
#include "cloud/Value.hpp"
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
    // the app's language (the main bundle's first preferred localisation, as a client's locale
    // header names it) and hands the result to `deliver` on the main queue, exactly once (a
    // timeout wins over a late answer).
    void perform(const std::string& name, std::optional<foundation::JSONValue> data, double timeout,
                 std::function<void(std::expected<HTTPSCallableResult, foundation::Error>)> deliver);

    // The shared documents ("var/…") the embedded back end starts with, as a hosted one is
    // provisioned: each is created when it does not exist yet. Runs on the functions' queue, so
    // every call made after it sees them; a failure is handed to `failed` on the main queue.
    void provisionSharedDocuments(std::vector<std::pair<std::string, DocumentData>> documents,
                                  std::function<void(const foundation::Error&)> failed);

    Functions(std::shared_ptr<App> app, std::string /*privateTag*/);

private:
    // The back end's server, opened on first use; nothing when the file cannot be opened.
    std::expected<backend::FunctionsServer*, foundation::Error> server();

    std::shared_ptr<App> app_;
    std::shared_ptr<foundation::DispatchQueue> queue_;
    std::shared_ptr<backend::FunctionsServer> server_;  // used on `queue_` only
};

}  // namespace cloud
