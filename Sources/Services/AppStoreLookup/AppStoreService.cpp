#include "Services/AppStoreLookup/AppStoreService.hpp"

#include "foundation/Bundle.hpp"
#include "foundation/Data.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/URLCache.hpp"
#include "foundation/URLComponents.hpp"
#include "foundation/URLRequest.hpp"

namespace zova {
namespace {

std::string bundleLookupHost() {
    const auto value = foundation::Bundle::main()->object("AppStoreLookupHost");
    auto text = value ? value->asString() : std::nullopt;
    return text && !text->empty() ? *text : std::string(AppStoreService::defaultLookupHost);
}

AppStoreService::Result decodeAnswer(
    std::expected<foundation::URLSession::DataResult, foundation::Error> answer) {
    if (!answer) return std::unexpected(AppStoreKnownError::retrievalFailure(answer.error()));
    if (answer->data.empty()) return std::unexpected(AppStoreKnownError::retrievalFailure(std::nullopt));
    auto model = AppStoreAPIModel::fromJSON(foundation::stringFromData(answer->data));
    if (!model) return std::unexpected(AppStoreKnownError::parsingFailure(model.error().error()));
    if (model->results.empty())
        return std::unexpected(
            AppStoreKnownError::plain(AppStoreKnownError::Kind::appStoreDataRetrievalEmptyResults));
    return std::move(*model);
}

}  // namespace

AppStoreService::AppStoreService(Dependencies dependencies) : dependencies_(std::move(dependencies)) {
    if (!dependencies_.session) dependencies_.session = foundation::URLSession::shared();
    if (!dependencies_.bundleIdentifier)
        dependencies_.bundleIdentifier = [] { return foundation::Bundle::main()->bundleIdentifier(); };
    if (!dependencies_.lookupHost) dependencies_.lookupHost = bundleLookupHost;
}

std::optional<foundation::URL> AppStoreService::lookupURL(
    const std::string& bundleIdentifier, const std::optional<std::string>& countryCode) const {
    foundation::URLComponents components;
    components.scheme = "https";
    components.host = dependencies_.lookupHost();
    components.path = "/lookup";
    std::vector<foundation::URLQueryItem> items{{"bundleId", bundleIdentifier}};
    if (countryCode) items.push_back({"country", *countryCode});
    components.setQueryItems(std::move(items));
    auto url = components.url();
    if (!url || url->absoluteString().empty()) return std::nullopt;
    return url;
}

void AppStoreService::performVersionCheckRequest(const std::optional<std::string>& countryCode,
                                                 std::function<void(Result)> completion) {
    auto onMain = [completion = std::move(completion)](Result result) mutable {
        foundation::DispatchQueue::main()->async(
            [completion = std::move(completion), result = std::move(result)]() mutable {
                completion(std::move(result));
            });
    };
    const auto identifier = dependencies_.bundleIdentifier();
    if (!identifier || identifier->empty())
        return onMain(std::unexpected(AppStoreKnownError::plain(AppStoreKnownError::Kind::missingBundleID)));
    const auto url = lookupURL(*identifier, countryCode);
    if (!url)
        return onMain(std::unexpected(AppStoreKnownError::plain(AppStoreKnownError::Kind::malformedURL)));
    foundation::URLRequest request(
        *url, foundation::URLRequest::CachePolicy::reloadIgnoringLocalAndRemoteCacheData, requestTimeout);
    auto task =
        dependencies_.session->dataTask(request, [request, onMain = std::move(onMain)](auto answer) mutable {
            foundation::URLCache::shared()->removeCachedResponse(request);
            onMain(decodeAnswer(std::move(answer)));
        });
    task->resume();
}

}  // namespace zova
