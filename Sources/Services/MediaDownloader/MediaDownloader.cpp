/*
 * Runs track and album downloads on one actor, publishes their status and finds the stored files.
 * A track goes from startTransfer to a DownloadSession, whose reports return through
 * updateProgress and finishTrack to the track's status subject. An album takes its tracks one
 * after another and follows each through that same subject, so a status sent to a track also
 * steers an album waiting on it. The coroutine entry points hop to the actor before they touch the
 * maps; the synchronous helpers that use the maps rely on running there already. Changes to the
 * running tracks or albums are followed by a rewrite of the journal.
 */
#include "Services/MediaDownloader/MediaDownloader.hpp"

#include <algorithm>
#include <cstdio>

#include "Services/MediaDownloader/DownloadSession.hpp"
#include "Services/MediaDownloader/MediaFileName.hpp"
#include "Services/MediaDownloader/PendingDownloadsJournal.hpp"
#include "foundation/CheckedContinuation.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/TaskHandle.hpp"
#include "foundation/TaskSleep.hpp"
#include "reactive/AnyCancellable.hpp"

namespace zova {

// A key that the constructor asks for, because make_shared needs a constructor it can call. The
// explicit default constructor keeps a plain {} from standing in for it.
struct MediaDownloader::Private {
    explicit Private() = default;
};

std::shared_ptr<MediaDownloader> MediaDownloader::make(Dependencies dependencies) {
    // A shared_ptr has to own the object: publishers, transfers and restarts take weak or shared
    // references from it.
    return std::make_shared<MediaDownloader>(Private(), std::move(dependencies));
}

MediaDownloader::MediaDownloader(const Private&, Dependencies dependencies)
    : Actor("com.zovahome.mediaDownloader"),
      dependencies_(std::move(dependencies)),
      journal_(std::make_unique<PendingDownloadsJournal>(dependencies_.baseDirectory)) {
    if (auto created =
            foundation::FileManager::defaultManager().createDirectory(dependencies_.baseDirectory, true);
        !created) {
        // Construction goes on after this message; DownloadSession tries to make the folder again
        // when it stores a file.
        std::fprintf(stderr, "Media downloads: the media folder cannot be made: %s\n",
                     created.error().localizedDescription.c_str());
    }
}

MediaDownloader::~MediaDownloader() {
    // Reports of these transfers find the downloader gone and do nothing.
    for (auto& [url, task] : trackTasks_) {
        // A task waiting for its next try has no session to cancel. This destructor does not
        // rewrite the journal, so transfers ended here stay listed for
        // restartInterruptedDownloads.
        if (task.downloader) task.downloader->cancel();
    }
}

// Files.

std::filesystem::path MediaDownloader::localPath(const foundation::URL& remoteURL) const {
    return dependencies_.baseDirectory / MediaFileName::of(remoteURL);
}

std::optional<foundation::URL> MediaDownloader::localFileURL(const foundation::URL& remoteURL) const {
    const auto path = localPath(remoteURL);
    bool isDirectory = false;
    // A folder that happens to carry the file's name does not count as a download.
    if (!foundation::FileManager::defaultManager().fileExists(path, isDirectory) || isDirectory)
        return std::nullopt;
    return foundation::URL::fileURL(path);
}

bool MediaDownloader::isDownloadedNow(const std::vector<foundation::URL>& urls) const {
    // An empty list gives true, so an album without tracks counts as downloaded.
    return std::all_of(urls.begin(), urls.end(),
                       [&](const foundation::URL& url) { return localFileURL(url).has_value(); });
}

foundation::Task<std::optional<foundation::URL>> MediaDownloader::localURL(foundation::URL remoteURL) {
    co_await hop();
    co_return localFileURL(remoteURL);
}

foundation::Task<bool> MediaDownloader::isDownloaded(std::vector<foundation::URL> urls) {
    co_await hop();
    co_return isDownloadedNow(urls);
}

// Status publishers.

MediaDownloader::StatusState& MediaDownloader::trackState(const foundation::URL& url) {
    auto found = trackStates_.find(url);
    if (found == trackStates_.end()) {
        // Starts with 0 subscribers, because this state is made for a transfer;
        // acquireTrackPublisher does the counting.
        found = trackStates_
                    .emplace(url, StatusState{std::make_shared<reactive::CurrentValueSubject<DownloadStatus>>(
                                                  DownloadStatus::notDownloaded()),
                                              0})
                    .first;
    }
    return found->second;
}

reactive::AnyPublisher<DownloadStatus> MediaDownloader::publisher(const StatusState& state,
                                                                  std::function<void()> release) const {
    // The state was counted once for this publisher and release takes one off per cancelled
    // subscription, so it is meant to be subscribed once. A second subscription would lower the
    // count twice.
    return state.status->handleEvents({.receiveCancel = std::move(release)}).removeDuplicates();
}

reactive::AnyPublisher<DownloadStatus> MediaDownloader::acquireTrackPublisher(const foundation::URL& url) {
    const auto onDisk = localFileURL(url) ? DownloadStatus::downloaded() : DownloadStatus::notDownloaded();
    auto found = trackStates_.find(url);
    // For a state that is not downloading, this also replaces an earlier failure with what the
    // disk says, and subscribers already present see the change.
    if (found != trackStates_.end()) {
        // A running transfer keeps its progress; anything else is read from the disk again.
        if (!found->second.status->value().isDownloading()) found->second.status->send(onDisk);
    } else {
        found = trackStates_
                    .emplace(url,
                             StatusState{
                                 std::make_shared<reactive::CurrentValueSubject<DownloadStatus>>(onDisk), 0})
                    .first;
    }
    // Counted when the publisher is handed out, not when it is subscribed, so another subscriber's
    // release cannot erase the state in between.
    ++found->second.subscribers;
    std::weak_ptr<MediaDownloader> weakSelf = weak_from_this();
    return publisher(found->second, [weakSelf, url] {
        auto self = weakSelf.lock();
        if (!self) return;
        // The release is posted because a cancellation can come from another thread or from inside
        // a send on this very subject. The queued work holds the downloader weakly, so it does not
        // prolong its life.
        self->executor()->async([weakSelf, url] {
            if (auto downloader = weakSelf.lock()) downloader->releaseTrackState(url);
        });
    });
}

reactive::AnyPublisher<DownloadStatus> MediaDownloader::acquireAlbumPublisher(
    const std::string& setId, const std::vector<foundation::URL>& urls) {
    // Follows the rules of the track publisher, but counts as downloaded only when no file is
    // missing. A state first made while the album runs starts from this value and turns to
    // downloading with the album's next report.
    const auto onDisk =
        isDownloadedNow(urls) ? DownloadStatus::downloaded() : DownloadStatus::notDownloaded();
    auto found = albumStates_.find(setId);
    if (found != albumStates_.end()) {
        if (!found->second.status->value().isDownloading()) found->second.status->send(onDisk);
    } else {
        found = albumStates_
                    .emplace(setId,
                             StatusState{
                                 std::make_shared<reactive::CurrentValueSubject<DownloadStatus>>(onDisk), 0})
                    .first;
    }
    ++found->second.subscribers;
    std::weak_ptr<MediaDownloader> weakSelf = weak_from_this();
    return publisher(found->second, [weakSelf, setId] {
        auto self = weakSelf.lock();
        if (!self) return;
        self->executor()->async([weakSelf, setId] {
            if (auto downloader = weakSelf.lock()) downloader->releaseAlbumState(setId);
        });
    });
}

foundation::Task<reactive::AnyPublisher<DownloadStatus>> MediaDownloader::statusPublisher(
    foundation::URL trackURL) {
    co_await hop();
    co_return acquireTrackPublisher(trackURL);
}

foundation::Task<reactive::AnyPublisher<DownloadStatus>> MediaDownloader::statusPublisher(
    std::string setId, std::vector<foundation::URL> urls) {
    co_await hop();
    co_return acquireAlbumPublisher(setId, urls);
}

void MediaDownloader::releaseTrackState(const foundation::URL& url) {
    auto found = trackStates_.find(url);
    if (found == trackStates_.end()) return;
    // A transfer still in the map keeps its state, so a publisher acquired later carries on from
    // the current progress instead of the disk.
    if (--found->second.subscribers <= 0 && !trackTasks_.contains(url)) trackStates_.erase(found);
}

void MediaDownloader::releaseAlbumState(const std::string& setId) {
    auto found = albumStates_.find(setId);
    if (found == albumStates_.end()) return;
    // Also while the album downloads: it then updates whatever state exists when it reports.
    if (--found->second.subscribers <= 0) albumStates_.erase(found);
}

void MediaDownloader::sendTrack(const foundation::URL& url, DownloadStatus status) {
    // Without a state there is no subscriber to tell, and the status is dropped; a later acquire
    // starts from the disk.
    if (auto found = trackStates_.find(url); found != trackStates_.end()) {
        auto subject = found->second.status;  // a subscriber may drop the state meanwhile
        subject->send(std::move(status));
    }
}

void MediaDownloader::sendAlbum(const std::string& setId, DownloadStatus status) {
    if (auto found = albumStates_.find(setId); found != albumStates_.end()) {
        // Held by a pointer of its own for the same reason as in sendTrack: the map entry may go
        // away during the send.
        auto subject = found->second.status;
        subject->send(std::move(status));
    }
}

// Track transfers.

foundation::Task<void> MediaDownloader::downloadTrack(foundation::URL trackURL) {
    co_await hop();
    startTransfer(trackURL);
}

void MediaDownloader::startTransfer(const foundation::URL& url) {
    // A repeated request joins the transfer that is already there, also while that one waits
    // between two tries.
    if (trackTasks_.contains(url)) return;
    auto subject = trackState(url).status;
    auto& task = trackTasks_
                     .emplace(url, TrackDownloadTask{.remoteURL = url,
                                                     .destinationURL = localPath(url),
                                                     .downloader = nullptr,
                                                     .transferId = nextTransferId_++,
                                                     .attempt = 1})
                     .first->second;
    recordPending();
    // The task is in the map and the journal before anyone is told, so a subscriber that cancels
    // in response finds it there and can take it out.
    subject->send(DownloadStatus::downloading(0));
    // A subscriber may have run anything meanwhile; start only what is still asked for.
    if (auto found = trackTasks_.find(url); found != trackTasks_.end() && &found->second == &task)
        startSession(task);
}

void MediaDownloader::startSession(TrackDownloadTask& task) {
    std::weak_ptr<MediaDownloader> weakSelf = weak_from_this();
    const auto url = task.remoteURL;
    // The handlers capture the address and this id instead of the task, which may be erased before
    // a report arrives.
    const auto transferId = task.transferId;
    auto executor = this->executor();
    // Both handlers run on the session's serial queue and hand each report to this executor in
    // the same order, so a progress report never lands after its transfer's completion.
    auto progress = [weakSelf, executor, url, transferId](double fraction) {
        executor->async([weakSelf, url, transferId, fraction] {
            if (auto self = weakSelf.lock()) self->updateProgress(url, transferId, fraction);
        });
    };
    auto completion = [weakSelf, executor, url,
                       transferId](std::expected<std::filesystem::path, foundation::Error> result) {
        executor->async([weakSelf, url, transferId, result = std::move(result)]() mutable {
            if (auto self = weakSelf.lock()) self->finishTrack(url, transferId, std::move(result));
        });
    };
    auto session =
        std::make_shared<DownloadSession>(task.destinationURL, std::move(progress), std::move(completion));
    // Stored before the token is asked for, so a cancel during that wait reaches this session, and
    // its start then reports the cancellation instead of loading.
    task.downloader = session;

    foundation::URLRequest request(url);
    // Without a provider, or for a request that may not carry the header, the transfer starts at
    // once.
    if (!dependencies_.tokenProvider || !RedirectLogger::mayCarryAppCheck(request)) {
        session->start(std::move(request));
        return;
    }
    dependencies_.tokenProvider(
        [session, request = std::move(request)](std::optional<std::string> token) mutable {
            // The closure owns the session, which therefore outlives its task until the token
            // answer comes. Without a token the request still goes out, just without the header.
            if (token) request.setValue(*token, RedirectLogger::kAppCheckHeader);
            session->start(std::move(request));
        });
}

void MediaDownloader::updateProgress(const foundation::URL& url, std::uint64_t transferId, double progress) {
    // Reports of an earlier transfer of the address never touch a later one (or a cancelled one).
    auto found = trackTasks_.find(url);
    if (found == trackTasks_.end() || found->second.transferId != transferId) return;
    sendTrack(url, DownloadStatus::downloading(progress));
}

void MediaDownloader::finishTrack(const foundation::URL& url, std::uint64_t transferId,
                                  std::expected<std::filesystem::path, foundation::Error> result) {
    auto found = trackTasks_.find(url);
    if (found != trackTasks_.end() && found->second.transferId != transferId)
        return;  // a later transfer runs
    if (found == trackTasks_.end()) {
        // The transfer was cancelled or removed: its own report still ends its state.
        sendTrack(url, result ? DownloadStatus::downloaded() : DownloadStatus::failed(result.error()));
        return;
    }
    if (!result) {
        // During the wait the task stays in the map and the journal and no failure is sent, so
        // subscribers keep the last progress. With the default policy the first failure waits 1
        // second, and a fifth falls through to the final report below.
        if (auto delay = dependencies_.retryPolicy.delayAfter(found->second.attempt, result.error())) {
            found->second.downloader.reset();
            std::weak_ptr<MediaDownloader> weakSelf = weak_from_this();
            // The waiting coroutine holds the downloader weakly, so a long delay does not keep it
            // alive.
            auto wait = [weakSelf, url, transferId, delay = *delay]() -> foundation::Task<void> {
                (void)co_await foundation::sleep(delay);
                if (auto self = weakSelf.lock()) self->retry(url, transferId);
            };
            foundation::launch(executor(), std::move(wait));
            return;
        }
    }
    // The task leaves the map before the final status is sent. A subscriber that answers a failure
    // by asking for the address again thus gets a new transfer instead of being turned away by
    // startTransfer.
    trackTasks_.erase(found);
    recordPending();
    sendTrack(url, result ? DownloadStatus::downloaded() : DownloadStatus::failed(result.error()));
}

void MediaDownloader::retry(const foundation::URL& url, std::uint64_t transferId) {
    auto found = trackTasks_.find(url);
    if (found == trackTasks_.end() || found->second.transferId != transferId) return;  // cancelled meanwhile
    // The new try keeps the transfer id and differs in the try number, which sets the next delay:
    // after try 2 it is 2 seconds by default.
    ++found->second.attempt;
    startSession(found->second);
}

// Albums.

foundation::Task<void> MediaDownloader::downloadAlbum(std::string setId, std::vector<foundation::URL> urls) {
    co_await hop();
    // Listed before the first track starts, so the journal names the album for as long as it has
    // work left.
    runningAlbums_[setId] = urls;
    recordPending();
    // With an empty list the loop is skipped, nothing is divided by 0, and the album ends as
    // downloaded.
    const int total = static_cast<int>(urls.size());
    int finished = 0;
    bool stopped = false;
    for (const auto& url : urls) {
        if (localFileURL(url)) {
            ++finished;
            sendAlbum(setId, DownloadStatus::downloading(static_cast<double>(finished) / total));
            continue;
        }
        startTransfer(url);
        // The track may already have been running for someone else; the wait follows its subject
        // either way.
        const bool goOn = co_await waitForAlbumTrack(setId, url, finished, total);
        if (!goOn) {
            stopped = true;
            break;
        }
        ++finished;
        sendAlbum(setId, DownloadStatus::downloading(static_cast<double>(finished) / total));
        trace(dependencies_.debugLogs, "End of downloadTrack in Album");
        trace(dependencies_.debugLogs, "-----");
    }
    // After a stop, waitForAlbumTrack has already sent the album's last status, which must not be
    // overwritten. Otherwise the files are looked up anew, since an early one may have been
    // removed while later ones loaded.
    if (!stopped)
        sendAlbum(setId,
                  isDownloadedNow(urls) ? DownloadStatus::downloaded() : DownloadStatus::notDownloaded());
    runningAlbums_.erase(setId);
    recordPending();
}

foundation::Task<bool> MediaDownloader::waitForAlbumTrack(std::string setId, foundation::URL url,
                                                          int finished, int total) {
    // Shared by the coroutine and the sink. A continuation may be resumed only once, yet more
    // statuses can follow the deciding one: a cancelled track sends notDownloaded and later the
    // failure its session reports. The ended flag drops such late arrivals.
    struct Wait {
        reactive::AnyCancellable subscription;
        bool ended = false;
    };
    auto wait = std::make_shared<Wait>();
    // This must come after startTransfer has set the subject to downloading. Acquired earlier, the
    // publisher would begin with notDownloaded, and the sink would take that for a cancellation
    // and stop the album.
    auto statuses = acquireTrackPublisher(url);
    const bool goOn = co_await foundation::withCheckedContinuation<bool>(
        "MediaDownloader.downloadAlbum", [&](foundation::CheckedContinuation<bool> continuation) {
            // The subject hands over its current value while sink is still running, before the
            // subscription is assigned, so the handler does not touch the subscription.
            wait->subscription = statuses.sink([this, wait, continuation, setId, finished,
                                                total](const DownloadStatus& status) mutable {
                if (wait->ended) return;
                switch (status.kind()) {
                    case DownloadStatus::Kind::downloading:
                        // With 1 of 4 tracks finished and the current one at 0.5, the album stands
                        // at (1 + 0.5) / 4 = 0.375.
                        sendAlbum(setId, DownloadStatus::downloading((finished + status.progress()) / total));
                        return;
                    case DownloadStatus::Kind::downloaded:
                        wait->ended = true;
                        continuation.resume(true);
                        return;
                    case DownloadStatus::Kind::failed:
                        // finishTrack sends a failure after the tries are used up, so a passing
                        // error that is retried does not end the album. The track's error is
                        // handed on unchanged.
                        sendAlbum(setId, status);
                        wait->ended = true;
                        continuation.resume(false);
                        return;
                    case DownloadStatus::Kind::notDownloaded:
                        // The track was cancelled or removed.
                        sendAlbum(setId, DownloadStatus::notDownloaded());
                        wait->ended = true;
                        continuation.resume(false);
                        return;
                }
            });
        });
    // Ending the wait releases the track's state.
    wait->subscription.cancel();
    co_return goOn;
}

// Cancelling and removing.

void MediaDownloader::cancelTrack(const foundation::URL& url) {
    // Sent even when no transfer runs. For a running one the session's own report arrives later,
    // finds no task in the map and sends the cancellation as a failure.
    sendTrack(url, DownloadStatus::notDownloaded());
    if (auto found = trackTasks_.find(url); found != trackTasks_.end()) {
        // Between two tries there is no session; erasing the task is then enough, because retry no
        // longer finds its transfer id.
        if (found->second.downloader) found->second.downloader->cancel();
        trackTasks_.erase(found);
        recordPending();
    }
}

void MediaDownloader::cancelAlbum(const std::string& setId, const std::vector<foundation::URL>& urls) {
    sendAlbum(setId, DownloadStatus::notDownloaded());
    if (runningAlbums_.erase(setId) > 0) recordPending();
    // This is also what ends a running downloadAlbum: the notDownloaded sent for its current track
    // resumes the wait with false, and the remaining tracks are not started.
    for (const auto& url : urls) cancelTrack(url);
}

foundation::Task<std::expected<void, foundation::Error>> MediaDownloader::removeTrack(
    foundation::URL trackURL) {
    co_await hop();
    // Cancelling comes before the look at the disk, so a track that is still loading is dropped
    // too. Having no file to remove counts as success.
    cancelTrack(trackURL);
    if (localFileURL(trackURL)) {
        if (auto removed = foundation::FileManager::defaultManager().removeItem(localPath(trackURL));
            !removed)
            co_return std::unexpected(removed.error());
    }
    co_return std::expected<void, foundation::Error>{};
}

foundation::Task<std::expected<void, foundation::Error>> MediaDownloader::removeAlbum(
    std::string setId, std::vector<foundation::URL> urls) {
    co_await hop();
    cancelAlbum(setId, urls);
    for (const auto& url : urls) {
        cancelTrack(url);
        if (!localFileURL(url)) continue;
        // The first failure ends the loop: files removed so far stay removed, and the later ones
        // remain on disk.
        if (auto removed = foundation::FileManager::defaultManager().removeItem(localPath(url)); !removed)
            co_return std::unexpected(removed.error());
    }
    co_return std::expected<void, foundation::Error>{};
}

// Surviving a crash.

void MediaDownloader::recordPending() {
    PendingDownloadsJournal::Entries entries;
    for (const auto& [url, task] : trackTasks_) entries.tracks.push_back(url);
    // Sorted so that the same downloads give the same entries, whatever order the maps hold them
    // in.
    std::sort(entries.tracks.begin(), entries.tracks.end(),
              [](const foundation::URL& lhs, const foundation::URL& rhs) {
                  return lhs.absoluteString() < rhs.absoluteString();
              });
    for (const auto& [setId, urls] : runningAlbums_) entries.albums.push_back({setId, urls});
    std::sort(entries.albums.begin(), entries.albums.end(),
              [](const auto& lhs, const auto& rhs) { return lhs.setId < rhs.setId; });
    journal_->write(entries);
}

foundation::Task<void> MediaDownloader::restartInterruptedDownloads() {
    co_await hop();
    auto& files = foundation::FileManager::defaultManager();
    // Partial files are what a move cut short leaves behind. They are cleared before the transfers
    // restart, because a running transfer stores through such a file itself; call this before
    // other downloads are asked for.
    if (auto contents = files.contentsOfDirectory(dependencies_.baseDirectory)) {
        for (const auto& path : *contents) {
            if (MediaFileName::isPartial(path.filename().string())) (void)files.removeItem(path);
        }
    }
    // Read before anything starts, since startTransfer rewrites the journal from the maps. The
    // albums enter their map first for the same reason: otherwise the first restarted track would
    // write a journal without them, and another crash at that point would lose them.
    const auto entries = journal_->read();
    for (const auto& album : entries.albums) runningAlbums_[album.setId] = album.urls;
    // A listed track that belongs to an album is started here, and the album joins it when its
    // turn comes.
    for (const auto& url : entries.tracks) startTransfer(url);
    for (const auto& album : entries.albums) {
        // Unlike the wait before a retry, this holds the downloader strongly and keeps it alive
        // until the album ends.
        auto self = shared_from_this();
        auto resume = [self, album]() -> foundation::Task<void> {
            co_await self->downloadAlbum(album.setId, album.urls);
        };
        foundation::launch(executor(), std::move(resume));
    }
    recordPending();
}

}  // namespace zova
