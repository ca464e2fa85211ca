#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Services/ContentItems/ArticleReaderItem.hpp"
#include "Services/MetricsManager/MetricsLabels.hpp"
#include "foundation/URL.hpp"
#include "markdown/MarkdownContent.hpp"
#include "reactive/ObservationRegistrar.hpp"
#include "reactive/ObservationTracked.hpp"
#include "ui/CGGeometry.hpp"

namespace zova {

// The model behind an opened article: its parsed markdown, whether it has been read to the end,
// and the one day of practice each opening counts (completed when the end was on screen, not
// completed when the reader closed first).
class ArticleReaderViewModel {
public:
    enum class Listening { completed, leftEarly };

    struct Dependencies {
        // Adds the article to the account's listened items.
        std::function<void(const std::string& longId)> markListened;
        // Writes this opening's listening record.
        std::function<void(const ArticleReaderItem&, Listening)> countDay;
        std::function<bool(const std::string& longId)> isFavorite;
        std::function<void(const std::string& longId, bool isFavorite)> updateFavorite;
        std::function<void(const std::string&, std::vector<std::pair<std::string, std::string>>)> track;
        // Opens a link the reader allows (web or the app's own).
        std::function<void(const std::string&)> openLink;
        // Opens the share screen for the article (the reader's router fills it).
        std::function<void(const ArticleReaderItem&)> share;
        std::function<void()> dismiss;
    };

    static constexpr std::string_view appScheme = "zova";
    // Blocks drawn at a time: a long article grows by this many as its end nears the screen.
    static constexpr std::size_t blocksPerPage = 120;

    ArticleReaderViewModel(ArticleReaderItem item, MetricsFrom from, Dependencies dependencies);
    static std::shared_ptr<ArticleReaderViewModel> make(ArticleReaderItem item, MetricsFrom from,
                                                        Dependencies dependencies);

    const ArticleReaderItem& articleItem() const { return item_; }
    const markdown::MarkdownContent& markdownContent() const { return markdown_; }
    std::optional<foundation::URL> coverURL() const;
    bool isFavorite() const;

    // The end of what is drawn, in window coordinates: near the screen it draws the next page;
    // on the screen with everything drawn, the article is read.
    void updateReadingProgress(ui::CGRect endFrame, ui::CGSize screenSize);
    void toggleFavorite();
    void open(const std::string& destination) const;
    // The share button: hands the article to the router; nothing happens without one.
    void share() const;
    void close();

    reactive::ObservationTracked<bool> isMarkedAsRead{registrar_, "isMarkedAsRead", false};
    reactive::ObservationTracked<bool> isDayCounted{registrar_, "isDayCounted", false};
    // Bumped on each favourite change, so the heart redraws.
    reactive::ObservationTracked<int> favoriteChanges{registrar_, "favoriteChanges", 0};
    // How many of the document's blocks are drawn; all of them once the reader reaches the end.
    reactive::ObservationTracked<std::size_t> shownBlockCount{registrar_, "shownBlockCount", 0};

private:
    void countDay(Listening listening);
    std::vector<std::pair<std::string, std::string>> itemParameters() const;

    reactive::ObservationRegistrar registrar_;
    ArticleReaderItem item_;
    MetricsFrom from_;
    Dependencies dependencies_;
    markdown::MarkdownContent markdown_;
};

}  // namespace zova
