/*
 * Runs the media downloader against a local test server and checks its file names, progress,
 * retries, removal, crash recovery and albums, together with the journal that lists unfinished
 * transfers. A typical test serves a file, records the statuses of its address, starts the
 * download and then spins `runUntil` until the recorder shows the awaited kind; only then are
 * disk, request count and journal looked at. A recorder made before the download sees the opening
 * `notDownloaded`, while one made later begins at whatever state holds by then. Retry waits pass
 * on the fixture's clock `time_`. The journal tests use no fixture and work in folders under
 * `ZOVA_HOME`.
 */
#include "MediaDownloaderFixture.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>

#include "Services/MediaDownloader/MediaFileName.hpp"
#include "Services/MediaDownloader/PendingDownloadsJournal.hpp"
#include "foundation/URLError.hpp"
#include "media/AVAudioFile.hpp"

namespace zova::testing {
namespace {

using namespace std::chrono_literals;
using Kind = DownloadStatus::Kind;

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened gives an empty
// string, since the iterator of a failed stream is at its end from the start.
std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(MediaFileNameTest, NamesAreHashesOfTheWholeAddressWithAPlainShortExtension) {
    struct Case {
        const char* address;
        const char* extension;  // what follows the 64 hex digits
    };
    // The extension is folded to lower case, stops before the query, and is dropped whole rather
    // than cut when it is as long as `.extension`. In the `%33` row the escape decodes to `3`, so
    // `.mp3` is recognised after decoding, while the decoded slashes must not reach the name.
    const Case cases[] = {
        {"https://media.zova.app/a/session-12.mp3", ".mp3"},
        {"https://media.zova.app/a/session-12.MP3", ".mp3"},
        {"https://media.zova.app/a/track.m4a?token=1", ".m4a"},
        {"https://media.zova.app/a/no-extension", ""},
        {"https://media.zova.app/a/odd.extension", ""},
        {"https://media.zova.app/a/..%2F..%2Fescape", ""},
        {"https://media.zova.app/a/%2E%2E%2Fx.mp%33", ".mp3"},  // decoded, still only a name
        {"https://media.zova.app/", ""},
    };
    for (const auto& c : cases) {
        const auto name = MediaFileName::of(*foundation::URL::make(c.address));
        SCOPED_TRACE(c.address);
        // This has to stop the test on failure, because the lines below step 64 characters into
        // the name and would run past the end of a shorter one. For `.mp3` the size is 64 + 4 =
        // 68.
        ASSERT_EQ(name.size(), 64 + std::string(c.extension).size());
        EXPECT_TRUE(std::all_of(name.begin(), name.begin() + 64, [](char ch) { return std::isxdigit(ch); }));
        EXPECT_EQ(name.substr(64), c.extension);
        EXPECT_EQ(name.find('/'), std::string::npos);
    }
    // The same last path component on two hosts or folders: two files.
    EXPECT_NE(MediaFileName::of(*foundation::URL::make("https://media.zova.app/a/session-12.mp3")),
              MediaFileName::of(*foundation::URL::make("https://media.zova.app/b/session-12.mp3")));
}

TEST_F(MediaDownloaderTest, DownloadsATrackWithProgressIntoItsOwnFile) {
    const auto first = serve("a/session-12.mp3", 512 * 1024);
    const auto second = serve("b/session-12.mp3", 4 * 1024);
    auto statuses = record(first);
    // The recorder holds a value as soon as it is made, without a turn of the loop. That first
    // entry is why the transfer's own reports start at index 1 below.
    ASSERT_TRUE(statuses.lastIs(Kind::notDownloaded));

    // The call returns once the transfer is under way, not when it is complete, so the end has to
    // be awaited through the status.
    foundation::runBlocking(downloader_->downloadTrack(first));
    ASSERT_TRUE(runUntil([&] { return statuses.lastIs(Kind::downloaded); }));

    // notDownloaded, downloading from 0 upwards, downloaded.
    ASSERT_GE(statuses.values.size(), 3u);
    EXPECT_EQ(statuses.values[1], DownloadStatus::downloading(0));
    // Starting below zero lets the first report, with progress 0, pass the strictly-greater check.
    // The loop leaves out the last entry, which is `downloaded` and not a progress report.
    double previous = -1;
    for (std::size_t i = 1; i + 1 < statuses.values.size(); ++i) {
        ASSERT_EQ(statuses.values[i].kind(), Kind::downloading);
        EXPECT_GT(statuses.values[i].progress(), previous);  // repeats are dropped
        EXPECT_LE(statuses.values[i].progress(), 1.0);
        previous = statuses.values[i].progress();
    }

    const auto local = foundation::runBlocking(downloader_->localURL(first));
    ASSERT_TRUE(local);
    EXPECT_EQ(local->filePath().parent_path(), downloader_->baseDirectory());
    EXPECT_EQ(readFile(local->filePath()), servedBytes("a/session-12.mp3"));
    // Same file name on another folder of the server: not downloaded by the first.
    EXPECT_FALSE(foundation::runBlocking(downloader_->localURL(second)));
    EXPECT_EQ(mediaFiles().size(), 1u);
    // Plain HTTP never carries the attestation token.
    EXPECT_EQ(tokenRequests_, 0);
}

TEST_F(MediaDownloaderTest, ADownloadedTrackPlaysOfflineFromItsLocalFile) {
    // Served over HTTP, and shipped with the app (the catalogue's own address form).
    const auto served = serveBytes(
        "media/breathing.mp3",
        readFile(std::filesystem::path(std::getenv("ZOVA_RESOURCES")) / "catalogue/media/breathing.mp3"));
    const auto shipped = *foundation::URL::make("zova-resource:///catalogue/media/breathing.mp3");
    for (const auto& loop : {served, shipped}) {
        SCOPED_TRACE(loop.absoluteString());
        foundation::runBlocking(downloader_->downloadTrack(loop));
        // Recorded after the start, so the first value may be any stage of the transfer or already
        // `downloaded`; the wait below accepts them all.
        auto statuses = record(loop);
        ASSERT_TRUE(runUntil([&] { return statuses.lastIs(Kind::downloaded); }));
    }
    // With the server stopped, what the next loop opens can only come from the disk.
    server_->stop();

    for (const auto& loop : {served, shipped}) {
        const auto local = foundation::runBlocking(downloader_->localURL(loop));
        ASSERT_TRUE(local);
        EXPECT_TRUE(local->isFileURL());
        auto file = media::AVAudioFile::forReading(*local);
        ASSERT_TRUE(file) << file.error().localizedDescription;
        // A length above zero shows that the stored bytes are readable as audio, which a check for
        // mere existence would not.
        EXPECT_GT((*file)->length(), 0);
    }
    // An address never downloaded has no local file.
    EXPECT_FALSE(downloader_->localFileURL(address("media/other.mp3")));
}

TEST_F(MediaDownloaderTest, ASecondDownloadOfARunningTransferChangesNothing) {
    const auto track = serve("slow.mp3");
    // The delay keeps the first transfer unanswered while the second call arrives. Without it the
    // file might be finished by then, and a single request would say nothing about a running
    // transfer.
    server_->setDelay(300ms);
    foundation::runBlocking(downloader_->downloadTrack(track));
    foundation::runBlocking(downloader_->downloadTrack(track));
    auto statuses = record(track);
    ASSERT_TRUE(runUntil([&] { return statuses.lastIs(Kind::downloaded); }));
    EXPECT_EQ(requests(), 1u);
}

TEST_F(MediaDownloaderTest, RemovingARunningDownloadCancelsItAndLeavesNoFile) {
    const auto track = serve("long.mp3", 256 * 1024);
    // The answer is held back so that the removal meets a transfer in progress instead of a
    // finished file.
    server_->setDelay(2000ms);
    auto statuses = record(track);
    foundation::runBlocking(downloader_->downloadTrack(track));
    ASSERT_TRUE(runUntil([&] { return statuses.lastIs(Kind::downloading); }));

    const auto removed = foundation::runBlocking(downloader_->removeTrack(track));
    EXPECT_TRUE(removed);
    // notDownloaded at once; the session's own cancellation report ends it as failed, which
    // the control draws as not downloaded.
    ASSERT_TRUE(runUntil([&] { return statuses.lastIs(Kind::failed); }));
    EXPECT_TRUE(std::any_of(statuses.values.begin(), statuses.values.end(),
                            [](const DownloadStatus& s) { return s.kind() == Kind::notDownloaded; }));
    ASSERT_TRUE(statuses.last().error());
    EXPECT_TRUE(foundation::URLError::is(*statuses.last().error(), foundation::URLError::cancelled));
    // Thirty seconds go past the last retry, which falls 15 seconds after the start, so a
    // cancelled transfer that was tried again would have left its file by now.
    time_.run(30s);
    EXPECT_TRUE(mediaFiles().empty());
    EXPECT_FALSE(downloader_->localFileURL(track));
    // The journal must forget the track as well, or the next restart would fetch again what was
    // just removed.
    EXPECT_TRUE(PendingDownloadsJournal(downloader_->baseDirectory()).read().tracks.empty());
}

TEST_F(MediaDownloaderTest, RemovingADownloadedTrackDeletesItsFile) {
    const auto track = serve("done.mp3");
    auto statuses = record(track);
    foundation::runBlocking(downloader_->downloadTrack(track));
    ASSERT_TRUE(runUntil([&] { return statuses.lastIs(Kind::downloaded); }));
    EXPECT_TRUE(foundation::runBlocking(downloader_->removeTrack(track)));
    // The status may change before `removeTrack` returns or in a later turn of the loop; either
    // order is accepted.
    EXPECT_TRUE(statuses.lastIs(Kind::notDownloaded) ||
                runUntil([&] { return statuses.lastIs(Kind::notDownloaded); }));
    EXPECT_TRUE(mediaFiles().empty());
}

TEST_F(MediaDownloaderTest, ServerErrorsAreRetriedWithDoublingWaitsThenFail) {
    const auto track = serve("flaky.mp3");
    server_->setFailureStatus(503);
    auto statuses = record(track);
    foundation::runBlocking(downloader_->downloadTrack(track));

    // Tries at 0, 1, 3, 7 and 15 seconds; the status stays downloading in between.
    struct Step {
        foundation::Duration after;
        std::size_t requests;
    };
    // The waits add up to 0.5, 1.5, 3.5 and 7.5 seconds. Each lands half a second after a try (0,
    // 1, 3, 7), so every step sees exactly one more request than the one before.
    const Step steps[] = {{500ms, 1}, {1s, 2}, {2s, 3}, {4s, 4}};
    for (const auto& step : steps) {
        time_.run(step.after);
        EXPECT_EQ(requests(), step.requests);
        EXPECT_TRUE(statuses.lastIs(Kind::downloading));
    }
    // 7.5 + 8 = 15.5 seconds, just past the fifth try at 15, whose failure is final.
    time_.run(8s);
    ASSERT_TRUE(runUntil([&] { return statuses.lastIs(Kind::failed); }));
    EXPECT_EQ(requests(), 5u);
    ASSERT_TRUE(statuses.last().error());
    // The code of the error is the HTTP status itself, so callers can tell a server's refusal from
    // a broken connection.
    EXPECT_EQ(statuses.last().error()->code, 503);
    // Another doubling would put a sixth try 16 seconds after the fifth; 120 seconds leave ample
    // room for it to show up.
    time_.run(120s);
    EXPECT_EQ(requests(), 5u);
    EXPECT_TRUE(mediaFiles().empty());
}

TEST_F(MediaDownloaderTest, ADeadAddressEndsInErrorAfterBackOff) {
    // Nothing listens on port 1 of the loopback: every try is refused.
    const auto track = *foundation::URL::make("http://127.0.0.1:1/gone.mp3");
    auto statuses = record(track);
    foundation::runBlocking(downloader_->downloadTrack(track));
    // A refused connection gets the same back-off as a 503. After 10 seconds the tries at 0, 1, 3
    // and 7 are spent and the one at 15 is still to come, so the status is `downloading`; the next
    // 10 seconds take the clock past it.
    time_.run(10s);
    EXPECT_TRUE(statuses.lastIs(Kind::downloading));
    time_.run(10s);
    ASSERT_TRUE(runUntil([&] { return statuses.lastIs(Kind::failed); }));
    EXPECT_EQ(statuses.last().error()->domain, foundation::kURLErrorDomain);
}

TEST_F(MediaDownloaderTest, ClientErrorsStopAtOnce) {
    for (const int status : {404, 403, 410}) {
        SCOPED_TRACE(status);
        // The server's count runs on from one round to the next, so each status is compared with
        // the count at its own start.
        const auto before = requests();
        const auto track = address("missing-" + std::to_string(status) + ".mp3");
        server_->setFailureStatus(status);
        auto statuses = record(track);
        foundation::runBlocking(downloader_->downloadTrack(track));
        ASSERT_TRUE(runUntil([&] { return statuses.lastIs(Kind::failed); }, 5s));
        EXPECT_EQ(statuses.last().error()->code, status);
        // A minute covers the whole back-off that a 503 would get. One request in that time shows
        // that no retry was planned.
        time_.run(60s);
        EXPECT_EQ(requests(), before + 1);
    }
    EXPECT_TRUE(mediaFiles().empty());
}

TEST_F(MediaDownloaderTest, DownloadsCutOffByACrashStartAgainAndLeaveNoHalfFile) {
    const auto track = serve("crash/session.mp3", 128 * 1024);
    const auto album = std::vector{serve("crash/album-1.mp3"), serve("crash/album-2.mp3")};
    server_->setDelay(3000ms);
    foundation::runBlocking(downloader_->downloadTrack(track));
    const auto folder = downloader_->baseDirectory();
    auto pending = PendingDownloadsJournal(folder).read();
    // The track is in the journal while its transfer is still running. That is what lets a later
    // process know of it, as nothing in memory survives a crash.
    EXPECT_EQ(pending.tracks, std::vector{track});
    // The process dies in the middle: the transfer never finishes, a half-moved file is left
    // behind, and the index also lists an album that was on its way.
    downloader_.reset();
    // The partial name is derived from the final one, so the leftover belongs to this very track
    // and is what the restart has to clear.
    const auto half = folder / MediaFileName::partialOf(MediaFileName::of(track));
    std::ofstream(half) << "half";
    pending.albums.push_back({"set-7", album});
    // Written only after the old downloader is gone, since a live one keeps its own list in the
    // same file and could replace this one.
    PendingDownloadsJournal(folder).write(pending);
    // Confirms that the transfer really was cut off; with the file complete, the restart would
    // have nothing to fetch.
    EXPECT_FALSE(std::filesystem::exists(folder / MediaFileName::of(track)));

    server_->setDelay(0ms);
    downloader_ = makeDownloader();
    foundation::runBlocking(downloader_->restartInterruptedDownloads());
    // The leftover is gone by the time the call returns, before the new transfers have been waited
    // for.
    EXPECT_FALSE(std::filesystem::exists(half));
    auto statuses = record("set-7", album);
    ASSERT_TRUE(
        runUntil([&] { return downloader_->localFileURL(track) && statuses.lastIs(Kind::downloaded); }));
    EXPECT_EQ(readFile(downloader_->localFileURL(track)->filePath()), servedBytes("crash/session.mp3"));
    // The journal file disappears when its last entry is done. It is awaited separately because
    // that may happen a moment after the statuses and files are in place.
    ASSERT_TRUE(
        runUntil([&] { return !std::filesystem::exists(folder / PendingDownloadsJournal::kFileName); }));
}

// The journal restarts transfers; a "file:" address in it would copy a local file of any name.
TEST(PendingDownloadsJournal, KeepsOnlyNetworkAddresses) {
    const auto folder = std::filesystem::path(std::getenv("ZOVA_HOME")) / "journal";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / PendingDownloadsJournal::kFileName)
        << R"({"tracks": ["https://media.example/a.mp3", "file:///etc/passwd", "http://media.example/b.mp3",)"
        << R"( "zova-resource:///catalogue/c.mp3", "ftp://media.example/d.mp3"],)"
        << R"( "albums": [{"setId": "s", "urls": ["file:///home/someone/secret", "https://media.example/e.mp3"]}]})";
    const auto read = PendingDownloadsJournal(folder).read();
    // Two of the five tracks stay, the `http` and the `https` one; `file`, `zova-resource` and
    // `ftp` are dropped. The filter works on single addresses, so the album below survives with
    // one of its two instead of being thrown out whole.
    EXPECT_EQ(read.tracks, (std::vector{*foundation::URL::make("https://media.example/a.mp3"),
                                        *foundation::URL::make("http://media.example/b.mp3")}));
    ASSERT_EQ(read.albums.size(), 1u);
    EXPECT_EQ(read.albums[0].urls, std::vector{*foundation::URL::make("https://media.example/e.mp3")});

    // Writing filters as well as reading, so a local address handed to the journal does not reach
    // the disk, and the network address beside it is still kept.
    PendingDownloadsJournal::Entries local;
    local.tracks = {foundation::URL::fileURL("/etc/passwd"),
                    *foundation::URL::make("https://media.example/a.mp3")};
    PendingDownloadsJournal(folder).write(local);
    std::ifstream in(folder / PendingDownloadsJournal::kFileName);
    const std::string written(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(written.find("file:"), std::string::npos) << written;
    EXPECT_NE(written.find("a.mp3"), std::string::npos) << written;
    EXPECT_EQ(written.find("passwd"), std::string::npos) << written;
}

// Once /dev/zero behind the journal's name took 16 GB before failing, and a FIFO blocked the
// launch; a journal beyond its limit is refused just the same. Each reads as empty and is kept
// aside, and the writes that follow (an empty list removes the file, a list replaces it) never
// cover it: the downloads it names are lost otherwise.
TEST(PendingDownloadsJournal, AnUnreadableJournalReadsAsEmptyAndIsKeptAsideUnwritten) {
    const auto root = std::filesystem::path(std::getenv("ZOVA_HOME")) / "odd-journals";
    const auto journalIn = [&](const char* name) {
        std::filesystem::create_directories(root / name);
        return root / name / PendingDownloadsJournal::kFileName;
    };
    const auto writeText = [&](const char* name, const std::string& text) {
        std::ofstream(journalIn(name)) << text;
    };
    std::filesystem::create_symlink("/dev/zero", journalIn("zero"));
    // Opening a FIFO for reading normally blocks until some writer opens it, and none does here. A
    // journal that tried would hang the test.
    ASSERT_EQ(::mkfifo(journalIn("fifo").c_str(), 0600), 0);
    // The brackets close, with the padding spaces before the last brace, so this is valid JSON. It
    // is refused for its size alone.
    writeText("huge", R"({"tracks": ["https://media.example/a.mp3"])" +
                          std::string(PendingDownloadsJournal::kMaximumFileBytes, ' ') + "}");
    // `cut` ends inside its second address, and the whole first address is not salvaged from it.
    // `list` is well-formed JSON but an array where an object is expected, so successful parsing
    // is not enough to accept a journal.
    writeText("cut", R"({"tracks": ["https://media.example/a.mp3", "https://media.exa)");
    writeText("list", R"(["https://media.example/a.mp3"])");
    // Only the prefix is compared, so the test does not depend on what follows `.corrupt-`. No
    // match gives `nullopt`, which fails the check in the loop.
    const auto asideOf = [&](const char* name) -> std::optional<std::filesystem::path> {
        for (const auto& entry : std::filesystem::directory_iterator(root / name)) {
            if (entry.path().filename().string().starts_with(std::string(PendingDownloadsJournal::kFileName) +
                                                             ".corrupt-"))
                return entry.path();
        }
        return std::nullopt;
    };
    PendingDownloadsJournal::Entries next;
    next.tracks = {*foundation::URL::make("https://media.example/new.mp3")};
    for (const char* name : {"zero", "fifo", "huge", "cut", "list"}) {
        SCOPED_TRACE(name);
        // `symlink_status` looks at the link and not through it, so `zero` counts as a symlink.
        // The bytes are read only for regular files: `fileText` would not reach an end on `zero`
        // and would block on the FIFO.
        const auto before = std::filesystem::symlink_status(journalIn(name)).type();
        const auto bytesBefore =
            before == std::filesystem::file_type::regular ? fileText(journalIn(name)) : "";
        ::testing::internal::CaptureStderr();
        PendingDownloadsJournal journal(root / name);
        EXPECT_EQ(journal.read(), PendingDownloadsJournal::Entries{});
        const auto messages = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(messages.find("the list of unfinished downloads cannot be read"), std::string::npos);
        // The same object does both writes after its failed read: first the list that would remove
        // the file, then the one that would replace it.
        journal.write({});
        journal.write(next);
        const auto aside = asideOf(name);
        ASSERT_TRUE(aside);
        // The link and the FIFO must be set aside as what they are. Copying them would mean
        // reading them, which is the very thing to avoid.
        EXPECT_EQ(std::filesystem::symlink_status(*aside).type(), before);
        if (before == std::filesystem::file_type::regular) {
            EXPECT_EQ(fileText(*aside), bytesBefore);
        }
        // A fresh object reads the new list back, which proves that it is on disk under the usual
        // name and not just remembered by `journal`.
        EXPECT_EQ(PendingDownloadsJournal(root / name).read(), next);
    }
}

// A download that starts before the restart looked at the journal must not cover it either.
TEST(PendingDownloadsJournal, AWriteBeforeAnyReadKeepsAnUnreadableJournalAside) {
    const auto folder = std::filesystem::path(std::getenv("ZOVA_HOME")) / "journal";
    std::filesystem::create_directories(folder);
    // Neither bracket is closed, so the text does not parse although the address in it is
    // complete.
    const std::string damaged = R"({"tracks": ["https://media.example/a.mp3")";
    // Opening for output truncates, so a journal that another test left in this folder is replaced
    // and does not add a second file to the count below.
    std::ofstream(folder / PendingDownloadsJournal::kFileName) << damaged;
    ::testing::internal::CaptureStderr();
    PendingDownloadsJournal(folder).write({});
    (void)::testing::internal::GetCapturedStderr();
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        kept.push_back(fileText(entry.path()));
    // One file with unchanged bytes means two things: the damaged journal survived, and the empty
    // list created no new one next to it.
    EXPECT_EQ(kept, std::vector{damaged});
}

TEST_F(MediaDownloaderTest, AnAlbumFetchesItsMissingTracksOneAfterAnother) {
    const std::vector urls{serve("set/1.mp3"), serve("set/2.mp3"), serve("set/3.mp3")};
    // The second track is on the device already.
    foundation::runBlocking(downloader_->downloadTrack(urls[1]));
    ASSERT_TRUE(runUntil([&] { return downloader_->localFileURL(urls[1]).has_value(); }));
    // Taken after the single track has arrived, so the difference below is the album's own
    // traffic: two requests for three tracks.
    const auto requestsBefore = requests();

    auto statuses = record("set", urls);
    ASSERT_TRUE(statuses.lastIs(Kind::notDownloaded));
    foundation::runBlocking(downloader_->downloadAlbum("set", urls));
    ASSERT_TRUE(runUntil([&] { return statuses.lastIs(Kind::downloaded); }));
    EXPECT_EQ(requests(), requestsBefore + 2);

    // Progress only grows, passes 1/3 and 2/3 as tracks finish, and ends at 1 before `downloaded`.
    std::vector<double> progress;
    for (const auto& status : statuses.values) {
        if (status.isDownloading()) progress.push_back(status.progress());
    }
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // `std::find` compares doubles exactly. The progress after one or two finished tracks must
    // therefore be the very value of 1.0 / 3 or 2.0 / 3, not something close to it.
    for (const double share : {1.0 / 3, 2.0 / 3, 1.0}) {
        EXPECT_NE(std::find(progress.begin(), progress.end(), share), progress.end()) << share;
    }
    EXPECT_TRUE(foundation::runBlocking(downloader_->isDownloaded(urls)));
}

TEST_F(MediaDownloaderTest, AlbumsOnDiskOrEmptyNeedNoNetwork) {
    struct Case {
        const char* setId;
        std::size_t size;
    };
    for (const auto& c : {Case{"empty", 0}, Case{"stored", 2}}) {
        SCOPED_TRACE(c.setId);
        std::vector<foundation::URL> urls;
        for (std::size_t i = 0; i < c.size; ++i) {
            urls.push_back(address(std::string(c.setId) + "/" + std::to_string(i) + ".mp3"));
            // The name alone decides: the content is no audio and nothing is served at the
            // address, yet the track counts as downloaded.
            std::ofstream(downloader_->baseDirectory() / MediaFileName::of(urls.back())) << "stored";
        }
        auto statuses = record(c.setId, urls);
        // An album without tracks counts as downloaded from the start, as does one whose files are
        // all there.
        EXPECT_TRUE(statuses.lastIs(Kind::downloaded));
        foundation::runBlocking(downloader_->downloadAlbum(c.setId, urls));
        ASSERT_TRUE(runUntil([&] { return statuses.values.size() >= c.size + 1; }));
        // For two stored tracks the list is downloaded, 0.5, 1.0, downloaded: the album still
        // walks through its tracks and reports each. The empty album keeps its single opening
        // value.
        std::vector<DownloadStatus> expected{DownloadStatus::downloaded()};
        for (std::size_t i = 1; i <= c.size; ++i)
            expected.push_back(DownloadStatus::downloading(static_cast<double>(i) / c.size));
        if (c.size > 0) expected.push_back(DownloadStatus::downloaded());
        // The wait before covers the opening value and one report per track; this one gives the
        // closing `downloaded` a second to arrive. Its result is not checked, because the
        // comparison below fails with the full list if something is missing.
        runUntil([&] { return statuses.values.size() >= expected.size(); }, 1s);
        EXPECT_EQ(statuses.values, expected);
    }
    EXPECT_EQ(requests(), 0u);
}

TEST_F(MediaDownloaderTest, AnAlbumStopsAtAFailingTrackOrWhenRemoved) {
    const std::vector urls{address("broken/1.mp3"), serve("broken/2.mp3")};
    auto statuses = record("broken", urls);
    foundation::runBlocking(downloader_->downloadAlbum("broken", urls));
    ASSERT_TRUE(statuses.lastIs(Kind::failed) || runUntil([&] { return statuses.lastIs(Kind::failed); }));
    EXPECT_EQ(requests(), 1u);  // a 404 is final; the second track is never asked for
    EXPECT_FALSE(downloader_->localFileURL(urls[1]));

    const std::vector slow{serve("slow/1.mp3"), serve("slow/2.mp3")};
    server_->setDelay(2000ms);
    auto slowStatuses = record("slow", slow);
    // Launched as a task instead of being run to its end, so that the test can remove the album
    // while its first track is still on the way.
    auto running = foundation::launch(foundation::mainExecutor(), downloader_->downloadAlbum("slow", slow));
    ASSERT_TRUE(runUntil([&] { return slowStatuses.lastIs(Kind::downloading); }));
    EXPECT_TRUE(foundation::runBlocking(downloader_->removeAlbum("slow", slow)));
    // The last status is final only when the task has ended. Unlike a removed single track, whose
    // recording ends as `failed`, the album ends as `notDownloaded`.
    ASSERT_TRUE(runUntil([&] { return running.isFinished(); }));
    EXPECT_TRUE(slowStatuses.lastIs(Kind::notDownloaded));
    EXPECT_FALSE(foundation::runBlocking(downloader_->isDownloaded(slow)));
}

TEST_F(MediaDownloaderTest, AnUnwatchedStateIsForgottenAndReadFromDiskAgain) {
    const auto track = address("later.mp3");
    {
        auto statuses = record(track);
        EXPECT_TRUE(statuses.lastIs(Kind::notDownloaded));
        statuses.cancel();
    }
    // Lets the work that follows the cancelled watch run. The state has to be dropped before the
    // file appears, or the second recorder could be given the remembered `notDownloaded`.
    time_.runUntilIdle();
    // The file is put there behind the downloader's back, so only a new look at the disk can find
    // it.
    std::ofstream(downloader_->baseDirectory() / MediaFileName::of(track)) << "copied in";
    auto again = record(track);
    EXPECT_TRUE(again.lastIs(Kind::downloaded));
}

TEST_F(MediaDownloaderTest, ARunningTransferKeepsItsStateWhenNobodyWatches) {
    const auto track = serve("kept.mp3");
    // The delay keeps the transfer running through both recorders; the file must not be there yet
    // when the second one asks.
    server_->setDelay(1500ms);
    foundation::runBlocking(downloader_->downloadTrack(track));
    {
        auto statuses = record(track);
        EXPECT_TRUE(statuses.lastIs(Kind::downloading));
        statuses.cancel();
    }
    time_.runUntilIdle();
    // Asked again mid-transfer: the transfer's status, not the empty disk.
    auto again = record(track);
    EXPECT_TRUE(again.lastIs(Kind::downloading));
    ASSERT_TRUE(runUntil([&] { return again.lastIs(Kind::downloaded); }));
}

}  // namespace
}  // namespace zova::testing
