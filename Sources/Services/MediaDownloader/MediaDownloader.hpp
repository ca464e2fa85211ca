#pragma once

#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Core/Locator/LocatorEntry.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "Services/MediaDownloader/DownloadRetryPolicy.hpp"
#include "Services/MediaDownloader/DownloadStatus.hpp"
#include "foundation/Actor.hpp"
#include "foundation/CompletionHandler.hpp"
#include "foundation/Error.hpp"
#include "foundation/Task.hpp"
#include "foundation/URL.hpp"
#include "reactive/AnyPublisher.hpp"
#include "reactive/CurrentValueSubject.hpp"

namespace zova {

class DownloadSession;
class PendingDownloadsJournal;

// Keeps session audio on the device for offline listening: single tracks (one remote audio
// address) and albums (the addresses of one set, known by the set's id). A track counts as
// downloaded exactly when its file is in the media folder; the files are everything that
// describes a finished download. The one index kept beside them lists the transfers still
// running, so that a download cut off by a crash or a quit starts again at the next launch.
//
// Files: the media folder is "Media" in the application-support folder. A remote address is
// stored under the SHA-256 of its whole text plus its extension when that is short and plain
// (see MediaFileName), so two addresses never share a file and no address names a path outside
// the folder. A transfer writes to a hidden temporary name and is renamed into place only once
// complete: a file under a final name is always whole.
//
// Transfers that fail for a network reason or a server error (5xx) are tried again after 1, 2,
// 4, 8 … seconds (DownloadRetryPolicy), up to a bounded number of tries; a client error (4xx)
// ends at once. The status stays `downloading` while a retry waits and becomes `failed` when
// the transfer gives up.
//
// An actor: every member runs on its own serial executor; call them from a task
// (`co_await downloader->localURL(address)`). Status values are sent on that executor too, so
// subscribers that update the interface move them to the main queue themselves.
class MediaDownloader final : public foundation::Actor, public std::enable_shared_from_this<MediaDownloader> {
public:
    // Hands the app-attestation token (or nothing) to the completion, on any thread. The token
    // is a secret: it only ever goes into the request's header.
    using TokenCompletion = foundation::CompletionHandler<void(std::optional<std::string>)>;
    using TokenProvider = std::function<void(TokenCompletion)>;

    struct Dependencies {
        // The media folder; created when the downloader is made (a failure is only noted: a
        // transfer creates it again before it stores a file).
        std::filesystem::path baseDirectory;
        DownloadRetryPolicy retryPolicy;
        // Gives the app-attestation token for HTTPS requests to the app's own media hosts;
        // none: no request carries the header.
        TokenProvider tokenProvider;
        // Where its traces go; absent: nowhere.
        std::shared_ptr<IDebugLogsService> debugLogs;
    };

    // The app's one downloader comes from the locator (`resolve<MediaDownloader>()`): the
    // composition root makes it on first use and starts the transfers a crash or a quit cut
    // off. Call `restartInterruptedDownloads()` to pick up what an earlier run left unfinished
    // in the same folder.
    static std::shared_ptr<MediaDownloader> make(Dependencies dependencies);

    ~MediaDownloader() override;

    const std::filesystem::path& baseDirectory() const { return dependencies_.baseDirectory; }

    // The player's lookup: the local file of `remoteURL` when it is on the device.
    foundation::Task<std::optional<foundation::URL>> localURL(foundation::URL remoteURL);
    // The same, answered at once on any thread (it only looks at the disk).
    std::optional<foundation::URL> localFileURL(const foundation::URL& remoteURL) const;
    // True when every address has its local file; true for an empty list.
    foundation::Task<bool> isDownloaded(std::vector<foundation::URL> urls);

    // The live status of a track or an album. A subscriber receives the current value at once;
    // consecutive equal values are dropped. A track or album nobody watches and nothing
    // transfers is forgotten, and the next request reads the disk again.
    foundation::Task<reactive::AnyPublisher<DownloadStatus>> statusPublisher(foundation::URL trackURL);
    foundation::Task<reactive::AnyPublisher<DownloadStatus>> statusPublisher(
        std::string setId, std::vector<foundation::URL> urls);

    // Starts one transfer and returns; nothing when the address is transferring already. An
    // existing file is replaced when the new one is complete.
    foundation::Task<void> downloadTrack(foundation::URL trackURL);
    // Fetches the album's missing tracks one after another and returns when the album is done,
    // failed, or was cancelled or removed.
    foundation::Task<void> downloadAlbum(std::string setId, std::vector<foundation::URL> urls);

    // Cancels and deletes; the file system's error when a file could not be removed.
    foundation::Task<std::expected<void, foundation::Error>> removeTrack(foundation::URL trackURL);
    // The same for every track of the album, stopping at the first file that cannot be removed.
    foundation::Task<std::expected<void, foundation::Error>> removeAlbum(std::string setId,
                                                                         std::vector<foundation::URL> urls);

    // Starts again every transfer (and album) the index lists as unfinished, and clears
    // temporary files left by transfers that were cut off.
    foundation::Task<void> restartInterruptedDownloads();

    struct Private;
    MediaDownloader(const Private&, Dependencies dependencies);

private:
    struct StatusState {
        std::shared_ptr<reactive::CurrentValueSubject<DownloadStatus>> status;
        int subscribers = 0;
    };
    struct TrackDownloadTask {
        foundation::URL remoteURL;
        std::filesystem::path destinationURL;
        std::shared_ptr<DownloadSession> downloader;
        // Tells this transfer's late reports apart from a later transfer of the same address.
        std::uint64_t transferId = 0;
        int attempt = 1;
    };

    std::filesystem::path localPath(const foundation::URL& remoteURL) const;
    bool isDownloadedNow(const std::vector<foundation::URL>& urls) const;
    StatusState& trackState(const foundation::URL& url);
    // S1 and S2 of the status publishers: the state refreshed from the disk, one more subscriber.
    reactive::AnyPublisher<DownloadStatus> acquireTrackPublisher(const foundation::URL& url);
    reactive::AnyPublisher<DownloadStatus> acquireAlbumPublisher(const std::string& setId,
                                                                 const std::vector<foundation::URL>& urls);
    reactive::AnyPublisher<DownloadStatus> publisher(const StatusState& state,
                                                     std::function<void()> release) const;
    void sendTrack(const foundation::URL& url, DownloadStatus status);
    void sendAlbum(const std::string& setId, DownloadStatus status);

    void startTransfer(const foundation::URL& url);
    void startSession(TrackDownloadTask& task);
    void updateProgress(const foundation::URL& url, std::uint64_t transferId, double progress);
    void finishTrack(const foundation::URL& url, std::uint64_t transferId,
                     std::expected<std::filesystem::path, foundation::Error> result);
    void retry(const foundation::URL& url, std::uint64_t transferId);
    // Waits for the album's current track to end; false when the album download ends with it.
    foundation::Task<bool> waitForAlbumTrack(std::string setId, foundation::URL url, int finished, int total);
    void cancelTrack(const foundation::URL& url);
    void cancelAlbum(const std::string& setId, const std::vector<foundation::URL>& urls);
    void releaseTrackState(const foundation::URL& url);
    void releaseAlbumState(const std::string& setId);
    void recordPending();

    Dependencies dependencies_;
    std::unique_ptr<PendingDownloadsJournal> journal_;
    std::unordered_map<foundation::URL, StatusState> trackStates_;
    std::unordered_map<foundation::URL, TrackDownloadTask> trackTasks_;
    std::unordered_map<std::string, StatusState> albumStates_;
    // Albums whose download runs, with their addresses (for the index).
    std::unordered_map<std::string, std::vector<foundation::URL>> runningAlbums_;
    std::uint64_t nextTransferId_ = 1;
};

template <>
struct LocatorEntry<MediaDownloader> {
    static constexpr std::string_view name = "MediaDownloader";
};

}  // namespace zova
