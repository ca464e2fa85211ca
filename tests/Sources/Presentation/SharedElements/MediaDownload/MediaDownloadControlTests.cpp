/*
 * Drives the download control from view model to drawn symbol, with downloads going through a
 * downloader of its own and a local content server. A status set on the view model, or published
 * by a download, reaches the view, which updates its symbol, progress ring and bar button. Tests
 * prepare files with serve or store, call show to build the control, and turn the main run loop
 * until the expected status arrives. The server has to outlive the downloader that talks to it,
 * which fixes the order of the teardown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ContentServer.hpp"
#include "Presentation/SharedElements/MediaDownload/MediaDownloadView.hpp"
#include "Services/MediaDownloader/MediaFileName.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/RunBlocking.hpp"
#include "foundation/RunLoop.hpp"
#include "foundation/URLSession.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/UIBarButtonItem.hpp"

namespace zova {
namespace {

using namespace std::chrono_literals;
using Kind = DownloadStatus::Kind;
using Track = MediaDownloadViewModel::Track;
using Album = MediaDownloadViewModel::Album;

// A download control over its own downloader, with a content server for its tracks.
class MediaDownloadControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        served_ = foundation::FileManager::dataRoot() / "served";
        std::filesystem::create_directories(served_);
        server_ = std::make_unique<contentserver::ContentServer>(served_);
        ASSERT_TRUE(server_->start());
        // One answer shows the server's loop runs: stopping it before that can hang.
        const auto probe = foundation::runBlocking(
            foundation::URLSession::shared()->data(*foundation::URL::make(server_->origin() + "/probe")));
        ASSERT_TRUE(probe.has_value());
        // Taken after the probe, so that differences from this count contain only requests made by
        // the test itself.
        requestsBefore_ = server_->requestCount();
        MediaDownloader::Dependencies dependencies;
        dependencies.baseDirectory = foundation::FileManager::dataRoot() / "Media";
        downloader_ = MediaDownloader::make(std::move(dependencies));
    }
    void TearDown() override {
        // The view and its model go first, then pending timed work is drained while the downloader
        // still exists. The server stops last, so it is still there for anything the downloader
        // does until it is released.
        view_.reset();
        viewModel_.reset();
        time_.runUntilIdle();
        downloader_.reset();
        server_->stop();
    }

    foundation::URL serve(const std::string& name, std::size_t size = 200 * 1024) {
        // The temporary stream closes at the end of the statement, so the whole file is on disk
        // before its URL is handed out.
        std::ofstream(served_ / name, std::ios::binary) << std::string(size, 'z');
        return *foundation::URL::make(server_->origin() + "/" + name);
    }
    // A file already on the device for `url`.
    void store(const foundation::URL& url) {
        // The name must come from MediaFileName, as that is how the downloader's files are matched
        // to URLs. Opening the stream creates the file but no folders, so the base directory must
        // already exist.
        std::ofstream(downloader_->baseDirectory() / MediaFileName::of(url)) << "stored";
    }
    // Call this after store when a test expects the stored file in the first status. The final
    // settle gives that status time to arrive through the run loop.
    void show(MediaDownloadViewModel::Model model) {
        viewModel_ = MediaDownloadViewModel::make(std::move(model), downloader_);
        view_ = MediaDownloadView::make(viewModel_);
        barItem_ = ui::UIBarButtonItem::make();
        view_->setBarItem(barItem_);
        settle();
    }
    void settle() {
        // The condition is never true, so the loop runs for the full 50 ms and handles whatever is
        // queued in that time.
        foundation::RunLoop::main().runUntil([] { return false; }, 50ms);
    }
    // Returns false when the condition is still unmet after 30 seconds, so callers assert on the
    // result before checking anything that depends on it.
    bool runUntil(const std::function<bool()>& done) {
        return foundation::RunLoop::main().runUntil(done, 30s);
    }
    // A null name becomes an empty string, since building a std::string from a null pointer is
    // undefined.
    std::string symbol() const { return view_->symbolName() ? view_->symbolName() : ""; }

    // Members are destroyed in reverse order, so being declared first keeps the manual time alive
    // until the others are gone.
    testsupport::ManualTime time_;
    std::filesystem::path served_;
    std::unique_ptr<contentserver::ContentServer> server_;
    std::shared_ptr<MediaDownloader> downloader_;
    std::shared_ptr<MediaDownloadViewModel> viewModel_;
    std::shared_ptr<MediaDownloadView> view_;
    std::shared_ptr<ui::UIBarButtonItem> barItem_;
    std::size_t requestsBefore_ = 0;
};

TEST_F(MediaDownloadControlTest, EachStatusHasItsSymbolRingAndRemovalQuestion) {
    show(Track{serve("a.mp3")});
    struct Case {
        DownloadStatus status;
        const char* symbol;
        float ringAlpha;
        double fill;
        bool asksBeforeRemoving;
    };
    // The order of the cases matters: the downloaded status hides the ring but leaves its fill
    // alone, so it still shows the 0.4 of the case before. The failed status sets the fill back to
    // 0.
    const Case cases[] = {
        {DownloadStatus::notDownloaded(), MediaDownloadView::kNotDownloadedSymbol, 0, 0, false},
        {DownloadStatus::downloading(0.4), MediaDownloadView::kDownloadingSymbol, 1, 0.4, false},
        {DownloadStatus::downloaded(), MediaDownloadView::kDownloadedSymbol, 0, 0.4, true},
        {DownloadStatus::failed(foundation::Error{"d", 1, "no", {}}), MediaDownloadView::kNotDownloadedSymbol,
         0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(describe(c.status));
        // No run-loop turn follows, so the view must have redrawn by the time this assignment
        // returns.
        viewModel_->currentStatus = c.status;
        EXPECT_EQ(symbol(), c.symbol);
        EXPECT_EQ(view_->circleView()->alpha(), c.ringAlpha);
        EXPECT_DOUBLE_EQ(view_->circleView()->fill(), c.fill);
        EXPECT_DOUBLE_EQ(view_->circleView()->fillCircleLayer()->strokeEnd(), c.fill);
        EXPECT_EQ(view_->imageView()->alpha(), 1);
        // The bar button mirrors the drawn symbol.
        EXPECT_TRUE(barItem_->image() == view_->imageView()->image());
        const auto question = viewModel_->removalConfirmation();
        // Has to stop the test on a mismatch, as the texts below are read only when a question
        // exists.
        ASSERT_EQ(question.has_value(), c.asksBeforeRemoving);
        if (question) {
            EXPECT_EQ(question->first, "Remove this download from your device?");
            EXPECT_EQ(question->second, "Remove download");
        }
    }
}

TEST_F(MediaDownloadControlTest, ATrackDownloadShowsItsProgressThenTheDownloadedSymbol) {
    // Two mebibytes instead of the default 200 KiB make the transfer longer, leaving more room for
    // progress between start and end.
    const auto url = serve("session.mp3", 2 * 1024 * 1024);
    show(Track{url});
    EXPECT_EQ(symbol(), MediaDownloadView::kNotDownloadedSymbol);
    std::vector<std::string> seen;
    // The subscription lasts as long as the returned object. It writes into the vector by
    // reference, so the vector is declared first and is destroyed after it.
    auto watch = viewModel_->currentStatus.projectedValue().sink(
        [&](const DownloadStatus& status) { seen.push_back(describe(status)); });

    foundation::runBlocking(viewModel_->start(Track{url}));
    ASSERT_TRUE(runUntil([&] { return viewModel_->currentStatus.get().kind() == Kind::downloaded; }));
    EXPECT_EQ(symbol(), MediaDownloadView::kDownloadedSymbol);
    EXPECT_EQ(view_->circleView()->alpha(), 0);
    // Index 0 holds the status at the time of subscribing, so the first change that the download
    // causes is at index 1.
    EXPECT_EQ(seen.at(1), "downloading(0)");

    // Removing goes back to the empty symbol and deletes the file.
    EXPECT_FALSE(foundation::runBlocking(viewModel_->remove()));
    ASSERT_TRUE(runUntil([&] { return viewModel_->currentStatus.get().kind() != Kind::downloaded; }));
    EXPECT_EQ(symbol(), MediaDownloadView::kNotDownloadedSymbol);
    EXPECT_FALSE(downloader_->localFileURL(url));
}

TEST_F(MediaDownloadControlTest, AStoredAlbumShowsDownloadedWithItsFirstValue) {
    const std::vector urls{*foundation::URL::make("https://media.zova.app/s/1.mp3"),
                           *foundation::URL::make("https://media.zova.app/s/2.mp3")};
    // Every track is stored, so the album counts as downloaded without any request; these URLs do
    // not point to the test server.
    for (const auto& url : urls) store(url);
    show(Album{"set-1", urls});
    EXPECT_EQ(symbol(), MediaDownloadView::kDownloadedSymbol);
    EXPECT_TRUE(viewModel_->removalConfirmation());
}

TEST_F(MediaDownloadControlTest, AnAlbumStartsInTheBackgroundAndEndsDownloaded) {
    const std::vector urls{serve("one.mp3"), serve("two.mp3")};
    show(Album{"set-2", urls});
    foundation::runBlocking(viewModel_->start(Album{"set-2", urls}));
    ASSERT_TRUE(runUntil([&] { return viewModel_->currentStatus.get().kind() == Kind::downloaded; }));
    EXPECT_TRUE(foundation::runBlocking(downloader_->isDownloaded(urls)));
    // Exactly one request per track: a repeated download or an extra request to the server would
    // raise the count above 2.
    EXPECT_EQ(server_->requestCount() - requestsBefore_, 2u);
}

TEST_F(MediaDownloadControlTest, SwitchingTheTrackShowsTheNewTracksStatus) {
    const auto stored = *foundation::URL::make("https://media.zova.app/stored.mp3");
    store(stored);
    show(Track{*foundation::URL::make("https://media.zova.app/elsewhere.mp3")});
    EXPECT_EQ(symbol(), MediaDownloadView::kNotDownloadedSymbol);
    viewModel_->update(Track{stored});
    settle();
    EXPECT_EQ(symbol(), MediaDownloadView::kDownloadedSymbol);
    // Two quick switches: the last model wins, whatever answers first.
    viewModel_->update(Track{*foundation::URL::make("https://media.zova.app/elsewhere.mp3")});
    // There is no settle between the two updates, so the lookup for the first may still be pending
    // when the second replaces it.
    viewModel_->update(Track{stored});
    settle();
    EXPECT_EQ(symbol(), MediaDownloadView::kDownloadedSymbol);
}

TEST_F(MediaDownloadControlTest, TheControlsSizeFollowsTheSystem) {
    show(Track{*foundation::URL::make("https://media.zova.app/x.mp3")});
    // The simulated phone runs system 26.
    EXPECT_EQ(view_->intrinsicContentSize(), (ui::CGSize{36, 36}));
}

}  // namespace
}  // namespace zova
