/*
 * Feeds a player item from memory while the media's bytes are still arriving. Player requests come
 * in on the main queue and session reports through SessionForwarder, and both hop to one serial
 * queue that guards the buffer, the response and the waiting requests. Each new request, accepted
 * response or chunk triggers another pass over the waiting list, which hands out the bytes held so
 * far and drops the requests that are finished. Completion or failure is stored first, then
 * settles the waiting requests, and is finally passed to the item's delegate on the main queue.
 * Pending work holds its target weakly, so it does nothing once that target is gone.
 */
#include "Services/StreamingPlayer/CachingPlayerItem.hpp"

#include <algorithm>

#include "Services/StreamingPlayer/URLWithScheme.hpp"
#include "foundation/HTTPURLResponse.hpp"
#include "foundation/URLRequest.hpp"
#include "media/AVAssetResourceLoader.hpp"
#include "media/AVAssetResourceLoadingRequest.hpp"
#include "media/AVURLAsset.hpp"
#include "media/MediaError.hpp"

namespace zova {
namespace {

// Where an item made from data says its bytes come from (nothing is ever loaded from it).
constexpr const char* dataAddress = "cachingPlayerItemScheme://data/media";

// The task's delegate: hands the session's reports to the resource loader delegate's queue,
// without keeping that delegate alive (a released item stops hearing its load).
class SessionForwarder final : public foundation::URLSessionDelegate {
public:
    explicit SessionForwarder(std::weak_ptr<CachingPlayerItem::ResourceLoaderDelegate> target)
        : target_(std::move(target)) {}

    // Takes the response from the task as a shared pointer, because the work runs after this
    // callback has returned and the reference parameter may no longer be valid by then.
    void didReceiveResponse(foundation::URLSession&, foundation::URLSessionDataTask& task,
                            const foundation::URLResponse&) override {
        forward([response = task.response()](auto& target) { target.sessionDidReceiveResponse(response); });
    }
    void didReceiveData(foundation::URLSession&, foundation::URLSessionDataTask&,
                        const foundation::Data& data) override {
        forward([data](auto& target) { target.sessionDidReceiveData(data); });
    }
    void didCompleteWithError(foundation::URLSession&, foundation::URLSessionTask&,
                              const std::optional<foundation::Error>& error) override {
        forward([error](auto& target) { target.sessionDidComplete(error); });
    }

private:
    // Locks the target twice: here only to reach its queue, and again when the work runs, since
    // the target may be released in between. The queue is serial, so the response, the chunks and
    // the completion are handled in the order they were reported.
    template <class Work>
    void forward(Work work) {
        auto target = target_.lock();
        if (!target) return;
        target->pendingRequestsProcessingQueue()->async([weak = target_, work = std::move(work)] {
            if (auto live = weak.lock()) work(*live);
        });
    }

    std::weak_ptr<CachingPlayerItem::ResourceLoaderDelegate> target_;
};

// Gives the failures detected here one media error code, with the description telling them apart.
// Errors reported by the session are passed on unchanged instead.
foundation::Error loadError(std::string description) {
    return media::makeMediaError(media::MediaErrorCode::contentIsUnavailable, std::move(description));
}

}  // namespace

// MARK: - The item

CachingPlayerItem::CachingPlayerItem(Private, foundation::URL url, std::string initialScheme)
    : url_(std::move(url)), initialScheme_(std::move(initialScheme)) {}

CachingPlayerItem::~CachingPlayerItem() = default;

std::shared_ptr<CachingPlayerItem> CachingPlayerItem::make(const foundation::URL& url,
                                                           Dependencies dependencies) {
    const auto customURL = withScheme(url, customScheme);
    if (!customURL) return nullptr;
    auto session = dependencies.session ? std::move(dependencies.session) : foundation::URLSession::shared();
    auto item = std::make_shared<CachingPlayerItem>(Private(), url, url.scheme());
    // Attaching is a separate step after construction because it calls weak_from_this, which
    // yields an empty pointer until a shared_ptr owns the item.
    item->attach(*customURL, std::make_shared<ResourceLoaderDelegate>(Private(), url, std::move(session),
                                                                      dependencies.maximumLength));
    return item;
}

// The dependencies are ignored: no session is needed, and the length limit becomes the size of the
// data itself. The item's url is then the placeholder address and its initial scheme the custom
// one.
std::shared_ptr<CachingPlayerItem> CachingPlayerItem::make(foundation::Data data, std::string mimeType,
                                                           Dependencies) {
    const auto address = *foundation::URL::make(dataAddress);
    auto item = std::make_shared<CachingPlayerItem>(Private(), address, std::string(customScheme));
    item->attach(address,
                 std::make_shared<ResourceLoaderDelegate>(Private(), std::move(data), std::move(mimeType)));
    return item;
}

void CachingPlayerItem::attach(const foundation::URL& customURL,
                               std::shared_ptr<ResourceLoaderDelegate> loaderDelegate) {
    loaderDelegate_ = std::move(loaderDelegate);
    // Set before the asset exists, so the owner is already known when the first loading request
    // can arrive.
    loaderDelegate_->owner = weak_from_this();
    auto asset = media::AVURLAsset::make(customURL);
    asset->resourceLoader()->setDelegate(loaderDelegate_, foundation::DispatchQueue::main());
    playerItem_ = media::AVPlayerItem::make(asset);
}

void CachingPlayerItem::download() {
    auto target = loaderDelegate_;
    target->pendingRequestsProcessingQueue()->async([weak = std::weak_ptr(target)] {
        if (auto live = weak.lock()) live->startDataRequest();
    });
}

// MARK: - The resource loader's delegate

CachingPlayerItem::ResourceLoaderDelegate::ResourceLoaderDelegate(
    Private, foundation::URL url, std::shared_ptr<foundation::URLSession> session, std::int64_t maximumLength)
    : playingFromData_(false),
      url_(std::move(url)),
      maximumLength_(maximumLength),
      session_(std::move(session)) {}

// The delegate starts out complete, so the length is known from the first request and equals the
// data's size. The size is read before the data is moved because maximumLength_ is declared ahead
// of mediaData_; members initialise in declaration order, so swapping those declarations would
// record the size of a moved-from buffer.
CachingPlayerItem::ResourceLoaderDelegate::ResourceLoaderDelegate(Private, foundation::Data data,
                                                                  std::string mimeType)
    : playingFromData_(true),
      url_(*foundation::URL::make(dataAddress)),
      maximumLength_(static_cast<std::int64_t>(data.size())),
      mimeType_(std::move(mimeType)),
      mediaData_(std::move(data)),
      complete_(true) {}

CachingPlayerItem::ResourceLoaderDelegate::~ResourceLoaderDelegate() {
    if (task_) task_->cancel();
}

const std::shared_ptr<foundation::DispatchQueue>&
CachingPlayerItem::ResourceLoaderDelegate::pendingRequestsProcessingQueue() {
    // The first caller may be on the main thread or a session thread, so call_once makes sure that
    // simultaneous first calls still share a single queue.
    std::call_once(queueOnce_, [this] {
        queue_ = foundation::DispatchQueue::make(queueLabel, foundation::DispatchQueue::Attributes::serial,
                                                 foundation::QualityOfService::userInitiated);
    });
    return queue_;
}

template <class Work>
void CachingPlayerItem::ResourceLoaderDelegate::onQueue(Work work) {
    pendingRequestsProcessingQueue()->async([weak = weak_from_this(), work = std::move(work)] {
        if (auto self = weak.lock()) work(*self);
    });
}

bool CachingPlayerItem::ResourceLoaderDelegate::shouldWaitForLoadingOfRequestedResource(
    media::AVAssetResourceLoader&, const Request& request) {
    // The request is listed before the pass runs, so bytes already in memory can answer it at once
    // instead of waiting for the next chunk.
    onQueue([request](ResourceLoaderDelegate& self) {
        self.pendingRequests_.push_back(request);
        self.startDataRequest();
        self.processPendingRequests();
    });
    // True tells the asset that the request will be answered later, from the queue.
    return true;
}

void CachingPlayerItem::ResourceLoaderDelegate::didCancel(media::AVAssetResourceLoader&,
                                                          const Request& request) {
    // Matches by pointer identity; a request that has already been finished and dropped is simply
    // not found.
    onQueue([request](ResourceLoaderDelegate& self) { std::erase(self.pendingRequests_, request); });
}

void CachingPlayerItem::ResourceLoaderDelegate::startDataRequest() {
    if (playingFromData_ || task_ || !session_) return;
    task_ = session_->dataTask(foundation::URLRequest(url_));
    // Set before resume, so that no report of the load can be missed.
    task_->setDelegate(std::make_shared<SessionForwarder>(weak_from_this()));
    task_->resume();
}

// MARK: - The session's reports

void CachingPlayerItem::ResourceLoaderDelegate::sessionDidReceiveResponse(
    std::shared_ptr<const foundation::URLResponse> response) {
    if (failure_ || !response) return;
    // Stored before the checks below. Responses that are not HTTP, such as those for files, have
    // no status and go straight to the length check.
    response_ = std::move(response);
    mimeType_ = response_->mimeType();
    if (const auto* http = response_->asHTTPURLResponse();
        http && (http->statusCode() < 200 || http->statusCode() > 299))
        return fail(
            loadError("the server answered the media with status " + std::to_string(http->statusCode())));
    const auto declared = response_->expectedContentLength();
    if (declared > maximumLength_)
        return fail(loadError("the media is larger than the player keeps in memory"));
    // A negative length means the response declared none. declaredLength_ then stays empty, and
    // the cap alone limits the buffer.
    if (declared >= 0) declaredLength_ = declared;
    processPendingRequests();
}

// Without a declared length, a chunk that would pass the cap fails the load. With one, the excess
// is cut off: with 1000 bytes declared and 900 held, a chunk of 300 leaves room for 100, so only
// its first 100 bytes are kept.
void CachingPlayerItem::ResourceLoaderDelegate::sessionDidReceiveData(const foundation::Data& data) {
    if (failure_ || complete_) return;
    const auto limit = declaredLength_.value_or(maximumLength_);
    const auto room = limit - static_cast<std::int64_t>(mediaData_.size());
    if (!declaredLength_ && static_cast<std::int64_t>(data.size()) > room)
        return fail(loadError("the media is larger than the player keeps in memory"));
    // Bytes past the declared length are not part of the resource.
    const auto kept = std::clamp<std::int64_t>(room, 0, static_cast<std::int64_t>(data.size()));
    mediaData_.insert(mediaData_.end(), data.begin(), data.begin() + kept);
    processPendingRequests();
}

void CachingPlayerItem::ResourceLoaderDelegate::sessionDidComplete(std::optional<foundation::Error> error) {
    if (failure_ || complete_) return;
    if (error) return fail(*std::move(error));
    // Too few bytes count as a failure even when the session reports success, for example 900 held
    // of 1000 declared. With no declared length, whatever arrived is taken as the whole resource.
    if (declaredLength_ && static_cast<std::int64_t>(mediaData_.size()) < *declaredLength_)
        return fail(loadError("the media ended before its declared length"));
    // Must precede the pass below: knownLength then returns the final size, which lets requests
    // running to the end of a resource of undeclared length finish.
    complete_ = true;
    task_.reset();
    processPendingRequests();
    tellOwner([data = mediaData_](CachingPlayerItem& item, CachingPlayerItemDelegate& delegate) {
        delegate.didFinishDownloadingData(item, data);
    });
}

void CachingPlayerItem::ResourceLoaderDelegate::fail(foundation::Error error) {
    // Recorded before the task is cancelled, so later reports from that task are ignored and
    // requests that come afterwards are finished with the same error.
    failure_ = error;
    if (task_) task_->cancel();
    task_.reset();
    mediaData_ = {};
    for (const auto& request : std::exchange(pendingRequests_, {})) request->finishLoading(error);
    tellOwner([error](CachingPlayerItem& item, CachingPlayerItemDelegate& delegate) {
        delegate.downloadingFailedWith(item, error);
    });
}

template <class Call>
void CachingPlayerItem::ResourceLoaderDelegate::tellOwner(Call call) {
    // The call runs later on the main queue, so it carries its own copies of the data or error and
    // looks up the item and its delegate only then.
    foundation::DispatchQueue::main()->async([owner = owner, call = std::move(call)] {
        auto item = owner.lock();
        auto delegate = item ? item->delegate.lock() : nullptr;
        if (delegate) call(*item, *delegate);
    });
}

// MARK: - Answering requests

std::optional<std::int64_t> CachingPlayerItem::ResourceLoaderDelegate::knownLength() const {
    if (complete_) return static_cast<std::int64_t>(mediaData_.size());
    return declaredLength_;
}

void CachingPlayerItem::ResourceLoaderDelegate::processPendingRequests() {
    if (failure_) {
        for (const auto& request : std::exchange(pendingRequests_, {})) request->finishLoading(*failure_);
        return;
    }
    // The predicate does the answering as well as the filtering. Cancelled and finished requests
    // are tested first, so they are dropped without being sent any bytes.
    std::erase_if(pendingRequests_, [this](const Request& request) {
        return request->isCancelled() || request->isFinished() || answer(request);
    });
}

bool CachingPlayerItem::ResourceLoaderDelegate::answer(const Request& request) {
    const auto length = knownLength();
    if (auto* information = request->contentInformationRequest()) {
        if (!playingFromData_ && !response_) return false;  // nothing to say yet
        information->contentType = mimeType_;
        // Zero stands for a length that is not known yet. The fields are filled in again on each
        // pass while the request waits.
        information->contentLength = length.value_or(0);
        information->isByteRangeAccessSupported = true;
    }
    const auto& data = request->dataRequest();
    if (!data) {
        request->finishLoading();
        return true;
    }
    // With a length of 1000, a start at 1000 is already an error. An empty resource asked for from
    // offset 0 is let through and finishes with no bytes.
    if (length && data->requestedOffset() >= *length && !(data->requestedOffset() == 0 && *length == 0)) {
        request->finishLoading(loadError("the requested range starts past the end of the media"));
        return true;
    }
    // For a 1200-byte resource, a request for 1000 bytes from offset 500 is cut to end at 1200.
    // With 900 bytes held it gets 500 to 900 and keeps waiting; once all have arrived,
    // currentOffset has moved to 900 and only the remaining 300 are sent. A request to the end of
    // a resource of unknown length has INT64_MAX as its end, so it stays pending until the load
    // completes.
    auto end = data->requestsAllDataToEndOfResource() ? length.value_or(INT64_MAX)
                                                      : data->requestedOffset() + data->requestedLength();
    if (length) end = std::min(end, *length);
    const auto available = std::min<std::int64_t>(end, static_cast<std::int64_t>(mediaData_.size()));
    if (const auto from = data->currentOffset(); from < available)
        data->respond(foundation::Data(mediaData_.begin() + from, mediaData_.begin() + available));
    if (data->currentOffset() < end) return false;
    request->finishLoading();
    return true;
}

// MARK: - What the delegate holds

std::optional<std::string> CachingPlayerItem::ResourceLoaderDelegate::mimeType() {
    return pendingRequestsProcessingQueue()->sync([this] { return mimeType_; });
}

// Waits for the work queued ahead of it, then returns a copy, so later chunks do not change what
// the caller holds.
foundation::Data CachingPlayerItem::ResourceLoaderDelegate::mediaData() {
    return pendingRequestsProcessingQueue()->sync([this] { return mediaData_; });
}

std::shared_ptr<const foundation::URLResponse> CachingPlayerItem::ResourceLoaderDelegate::response() {
    return pendingRequestsProcessingQueue()->sync([this] { return response_; });
}

std::vector<CachingPlayerItem::ResourceLoaderDelegate::Request>
CachingPlayerItem::ResourceLoaderDelegate::pendingRequests() {
    // The list is a copy, but its entries are the same request objects that the queue goes on
    // answering.
    return pendingRequestsProcessingQueue()->sync([this] { return pendingRequests_; });
}

}  // namespace zova
