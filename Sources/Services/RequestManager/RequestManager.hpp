#pragma once

#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Services/RequestManager/MultipartFormData.hpp"
#include "foundation/Data.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/Error.hpp"
#include "foundation/JSONValue.hpp"

namespace zova {

// Serves the app's HTTP requests that do not go through the content fetcher: four concurrent
// queues, one per quality of service, on which responses are handled (never the main thread:
// callers that touch the interface switch themselves); the turning of a body into a JSON value;
// and string fields of multipart forms. Keeps no state after creation.
class RequestManager final {
public:
    // A response as the HTTP client delivers it: the body, or the transport failure.
    using DataResponse = std::expected<foundation::Data, foundation::Error>;
    // The JSON value (nothing for the empty value) and the error, if any.
    using Completion =
        std::function<void(std::optional<foundation::JSONValue>, std::optional<foundation::Error>)>;

    // The longest part of a body an error's text quotes.
    static constexpr std::size_t kBodyExcerptLength = 200;

    RequestManager();

    // The queue of a quality of service; default and unspecified classes get the user-initiated one.
    const std::shared_ptr<foundation::DispatchQueue>& queue(foundation::QualityOfService qos) const;

    // Each pair as a form field named by its key, in the map's order.
    static void append(const std::map<std::string, std::string>& parameters, MultipartFormData& form);
    // Hands the parsed body (or the failure) to `completion` on the calling queue. A body that
    // is not JSON fails with a message error "Error while decoding response: <reason>", followed,
    // when the body is UTF-8, by "\nfrom: " and the start of the body.
    static void handle(const DataResponse& response, const Completion& completion);
    // The same for multipart uploads.
    static void handleUpload(const DataResponse& response, const Completion& completion) {
        handle(response, completion);
    }

private:
    std::shared_ptr<foundation::DispatchQueue> userInteractive_;
    std::shared_ptr<foundation::DispatchQueue> userInitiated_;
    std::shared_ptr<foundation::DispatchQueue> utility_;
    std::shared_ptr<foundation::DispatchQueue> background_;
};

}  // namespace zova
