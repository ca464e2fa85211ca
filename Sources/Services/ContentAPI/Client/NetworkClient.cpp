/*
 * Fetches the raw body of one address and turns anything but a 2xx HTTP answer into an error.
 * Decoding is left to fetch(), which calls load() first.
 */
#include "Services/ContentAPI/Client/NetworkClient.hpp"

#include "Services/ContentAPI/Domain/ContentDiagnostics.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/HTTPURLResponse.hpp"
#include "foundation/URLError.hpp"
#include "foundation/URLRequest.hpp"
#include "foundation/URLSession.hpp"
#include "foundation/URLSessionConfiguration.hpp"

namespace zova {

foundation::Task<std::expected<foundation::Data, foundation::Error>> NetworkClient::load(
    foundation::URL url, std::uint64_t maximumBytes) {
    // Leaves the caller's executor, so the work up to the request does not run on the main thread.
    co_await foundation::resumeOn(foundation::DispatchQueue::global());
    ContentDiagnostics::write("NetworkClient - Start fetching data from " + url.absoluteString());

    auto configuration = foundation::URLSessionConfiguration::defaultConfiguration();
    configuration.httpMaximumConnectionsPerHost = 1;
    configuration.maximumResponseBytes = maximumBytes;
    auto session = foundation::URLSession::make(std::move(configuration));
    auto result = co_await session->data(foundation::URLRequest(url));
    // The session belongs to this call alone and is invalidated before the result is examined, so
    // the failure paths release it as well.
    session->finishTasksAndInvalidate();
    if (!result) co_return std::unexpected(std::move(result.error()));

    const auto* http = result->response ? result->response->asHTTPURLResponse() : nullptr;
    if (result->response)
        ContentDiagnostics::write("NetworkClient - response: " + result->response->description());
    // 204 passes this check, with whatever body it has; 304 and 404 do not.
    if (http == nullptr || http->statusCode() < 200 || http->statusCode() > 299) {
        co_return std::unexpected(foundation::URLError::make(foundation::URLError::badServerResponse));
    }
    co_return std::move(result->data);
}

}  // namespace zova
