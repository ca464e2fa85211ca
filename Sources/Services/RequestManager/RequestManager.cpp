/*
 * Supplies a concurrent queue for each quality of service, fills forms from text parameters, and
 * turns a raw response into JSON or an error. `handle` calls the completion once, before it
 * returns, with either a value or an error and never both.
 */
#include "Services/RequestManager/RequestManager.hpp"

#include "Services/RequestManager/MessageError.hpp"
#include "foundation/UnicodeText.hpp"

namespace zova {
namespace {

using foundation::DispatchQueue;
using foundation::QualityOfService;

std::shared_ptr<DispatchQueue> concurrentQueue(const char* label, QualityOfService qos) {
    return DispatchQueue::make(label, DispatchQueue::Attributes::concurrent, qos);
}

// At most `limit` bytes of valid UTF-8 `text`, cut at a character boundary, with "…" when cut.
std::string excerpt(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return std::string(text);
    // For "aé", three bytes, and a limit of 2, `text[2]` is the second byte of "é", so the end
    // steps back to 1 and the result is "a…". The ellipsis comes on top of the limit. Reading
    // `text[end]` stays in range because the text is longer than the limit.
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end)) + "…";
}

}  // namespace

RequestManager::RequestManager()
    : userInteractive_(
          concurrentQueue("com.lumenor.userInteractiveRequestQueue", QualityOfService::userInteractive)),
      userInitiated_(
          concurrentQueue("com.lumenor.userInitiatedRequestQueue", QualityOfService::userInitiated)),
      utility_(concurrentQueue("com.lumenor.utilityRequestQueue", QualityOfService::utility)),
      background_(concurrentQueue("com.lumenor.backgroundRequestQueue", QualityOfService::background)) {}

// Returns a reference to the manager's own pointer; copy it to keep the queue beyond the manager's
// life.
const std::shared_ptr<DispatchQueue>& RequestManager::queue(QualityOfService qos) const {
    switch (qos) {
        case QualityOfService::userInteractive:
            return userInteractive_;
        case QualityOfService::userInitiated:
            return userInitiated_;
        case QualityOfService::utility:
            return utility_;
        case QualityOfService::background:
            return background_;
        case QualityOfService::defaultQoS:
            // Default quality leaves the switch and shares the user-initiated queue.
            break;
    }
    return userInitiated_;
}

void RequestManager::append(const std::map<std::string, std::string>& parameters, MultipartFormData& form) {
    for (const auto& [key, value] : parameters) {
        // A value that is not valid UTF-8 is left out and the rest still go in, in key order.
        if (!foundation::isValidUTF8(value)) continue;
        form.append(foundation::dataFromString(value), key);
    }
}

void RequestManager::handle(const DataResponse& response, const Completion& completion) {
    // A failed request passes its own error on unchanged; only decoding failures become message
    // errors.
    if (!response) {
        completion(std::nullopt, response.error());
        return;
    }
    const std::string_view body(reinterpret_cast<const char*>(response->data()), response->size());
    auto parsed = foundation::JSONValue::parse(body);
    if (parsed) {
        completion(std::move(*parsed), std::nullopt);
        return;
    }
    // The body is quoted only when it is valid UTF-8, which `excerpt` relies on to find a
    // character boundary; otherwise the message holds the parse error alone.
    std::string message = "Error while decoding response: " + parsed.error().message;
    // Only the start of the body: answers can be large and may hold what no log should keep.
    if (foundation::isValidUTF8(body)) message += "\nfrom: " + excerpt(body, kBodyExcerptLength);
    completion(std::nullopt, makeMessageError(std::move(message)));
}

}  // namespace zova
