#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Data.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/Error.hpp"
#include "foundation/URL.hpp"
#include "foundation/URLResponse.hpp"
#include "foundation/URLSession.hpp"
#include "media/AVAssetResourceLoaderDelegate.hpp"
#include "media/AVPlayerItem.hpp"

namespace media {
class AVAssetResourceLoadingRequest;
}

namespace zova {

class CachingPlayerItem;

// What a caching item tells whoever plays it, on the main queue, only while the item exists.
class CachingPlayerItemDelegate {
public:
    virtual ~CachingPlayerItemDelegate() = default;
    // The whole resource is in memory.
    virtual void didFinishDownloadingData(CachingPlayerItem& item, const foundation::Data& data) {
        (void)item, (void)data;
    }
    virtual void downloadingFailedWith(CachingPlayerItem& item, const foundation::Error& error) {
        (void)item, (void)error;
    }
};

// A player item that loads its resource once into memory while it plays: its address gets the
// custom scheme "cachingPlayerItemScheme", so the asset hands every load to the item's
// `ResourceLoaderDelegate`, which fetches the real address (a file, or http(s)) through the URL
// session and answers the asset's byte ranges from what has arrived. An item made from data plays
// that data without loading anything. What is kept in memory never exceeds the resource's
// declared length, nor the cap. Keep the item as long as its player item plays: the delegate
// lives with it, and the asset holds the delegate only weakly. Made and used on the main thread.
class CachingPlayerItem final : public std::enable_shared_from_this<CachingPlayerItem> {
public:
    static constexpr std::string_view customScheme = "cachingPlayerItemScheme";
    // The most a resource may hold in memory, whether or not its response says how long it is.
    static constexpr std::int64_t defaultMaximumLength = std::int64_t{256} << 20;

    struct Dependencies {
        // Loads the real address (file, http, https); the process's shared session when none.
        std::shared_ptr<foundation::URLSession> session;
        std::int64_t maximumLength = defaultMaximumLength;
    };

    class ResourceLoaderDelegate;

    // Nothing when the address cannot take the custom scheme (see `withScheme`).
    static std::shared_ptr<CachingPlayerItem> make(const foundation::URL& url, Dependencies dependencies);
    // Plays `data` of the given MIME type ("audio/mpeg") straight from memory.
    static std::shared_ptr<CachingPlayerItem> make(foundation::Data data, std::string mimeType,
                                                   Dependencies dependencies);
    ~CachingPlayerItem();
    CachingPlayerItem(const CachingPlayerItem&) = delete;
    CachingPlayerItem& operator=(const CachingPlayerItem&) = delete;

    // What a player takes: its asset's address carries the custom scheme.
    const std::shared_ptr<media::AVPlayerItem>& playerItem() const { return playerItem_; }
    // The real address, and the scheme the custom one replaced ("https", "file").
    const foundation::URL& url() const { return url_; }
    const std::string& initialScheme() const { return initialScheme_; }
    const std::shared_ptr<ResourceLoaderDelegate>& resourceLoaderDelegate() const { return loaderDelegate_; }

    // Starts loading before a player asks for bytes (a player's first request starts it too).
    void download();

    std::weak_ptr<CachingPlayerItemDelegate> delegate;

    struct Private {
        explicit Private() = default;
    };
    CachingPlayerItem(Private, foundation::URL url, std::string initialScheme);

private:
    void attach(const foundation::URL& customURL, std::shared_ptr<ResourceLoaderDelegate> loaderDelegate);

    foundation::URL url_;
    std::string initialScheme_;
    std::shared_ptr<ResourceLoaderDelegate> loaderDelegate_;
    std::shared_ptr<media::AVPlayerItem> playerItem_;
};

// Serves the asset's loading requests of one caching item. Every loading and session callback
// hands its work to `pendingRequestsProcessingQueue`, so the pending requests and the data are
// only touched there. Requests are answered in the order they came as the data arrives; one that
// starts past the end of the resource, and every one still waiting when the load fails, finishes
// with an error. The owner (the item) is held weakly: nothing reaches it once it is gone.
class CachingPlayerItem::ResourceLoaderDelegate final
    : public media::AVAssetResourceLoaderDelegate,
      public std::enable_shared_from_this<CachingPlayerItem::ResourceLoaderDelegate> {
public:
    static constexpr const char* queueLabel = "com.lumenor.pendingRequestsProcessingQueue";
    using Request = std::shared_ptr<media::AVAssetResourceLoadingRequest>;

    // Loading `url` through `session`, or (`session` null) playing `data` of `mimeType`.
    ResourceLoaderDelegate(Private, foundation::URL url, std::shared_ptr<foundation::URLSession> session,
                           std::int64_t maximumLength);
    ResourceLoaderDelegate(Private, foundation::Data data, std::string mimeType);
    ~ResourceLoaderDelegate() override;

    bool shouldWaitForLoadingOfRequestedResource(media::AVAssetResourceLoader& loader,
                                                 const Request& request) override;
    void didCancel(media::AVAssetResourceLoader& loader, const Request& request) override;

    // The delegate's serial queue, made on first use and kept for the delegate's life.
    const std::shared_ptr<foundation::DispatchQueue>& pendingRequestsProcessingQueue();
    // Starts the load once (on the queue); nothing for an item playing from data.
    void startDataRequest();

    // What the delegate holds, read from any thread but its queue (waits for the queue).
    bool playingFromData() const { return playingFromData_; }
    std::optional<std::string> mimeType();
    foundation::Data mediaData();
    std::shared_ptr<const foundation::URLResponse> response();
    std::vector<Request> pendingRequests();

    std::weak_ptr<CachingPlayerItem> owner;

    // The session's side (the task's delegate forwards here, on the queue).
    void sessionDidReceiveResponse(std::shared_ptr<const foundation::URLResponse> response);
    void sessionDidReceiveData(const foundation::Data& data);
    void sessionDidComplete(std::optional<foundation::Error> error);

private:
    template <class Work>
    void onQueue(Work work);
    // The total length when it is known: declared by the response (within the cap), or what
    // arrived once the load is complete.
    std::optional<std::int64_t> knownLength() const;
    void processPendingRequests();
    // Answers what it can of `request`; true when it is finished.
    bool answer(const Request& request);
    void fail(foundation::Error error);
    template <class Call>
    void tellOwner(Call call);

    const bool playingFromData_;
    const foundation::URL url_;
    const std::int64_t maximumLength_;
    std::shared_ptr<foundation::URLSession> session_;
    std::once_flag queueOnce_;
    std::shared_ptr<foundation::DispatchQueue> queue_;

    // Touched only on the queue.
    std::optional<std::string> mimeType_;
    foundation::Data mediaData_;
    std::shared_ptr<const foundation::URLResponse> response_;
    std::vector<Request> pendingRequests_;
    std::shared_ptr<foundation::URLSessionDataTask> task_;
    std::optional<std::int64_t> declaredLength_;
    bool complete_ = false;
    std::optional<foundation::Error> failure_;
};

}  // namespace zova
