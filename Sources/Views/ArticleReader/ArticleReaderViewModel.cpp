/*
 * Tracks one opening of an article, from the event sent on construction to the one sent on close.
 * Position reports from the page first enlarge the drawn part of the markdown and, once everything
 * is drawn, mark the article as read. Reading to the end and closing share a flag, so whichever
 * comes first counts the day. Outside effects go through the dependency callbacks, and an empty
 * callback is skipped.
 */
#include "Views/ArticleReader/ArticleReaderViewModel.hpp"

#include "Services/MetricsManager/ArticleEventNames.hpp"

#include <algorithm>

#include <fmt/format.h>

namespace zova {

// The markdown is parsed from the stored item, not the moved-from parameter, so the item member
// must stay declared before the markdown member.
ArticleReaderViewModel::ArticleReaderViewModel(ArticleReaderItem item, MetricsFrom from,
                                               Dependencies dependencies)
    : item_(std::move(item)),
      from_(from),
      dependencies_(std::move(dependencies)),
      markdown_(markdown::MarkdownContent::parse(item_.body)) {
    // The first page: 300 blocks start with 120 drawn, while 50 are all drawn at once.
    shownBlockCount = std::min(markdown_.blocks.size(), blocksPerPage);
    auto parameters = itemParameters();
    parameters.emplace_back("from", std::string(rawValue(from_)));
    parameters.emplace_back("duration", fmt::format("{:.1f}", static_cast<double>(item_.duration)));
    if (dependencies_.track)
        dependencies_.track(std::string(ArticleEventNames::shown), std::move(parameters));
}

std::shared_ptr<ArticleReaderViewModel> ArticleReaderViewModel::make(ArticleReaderItem item, MetricsFrom from,
                                                                     Dependencies dependencies) {
    return std::make_shared<ArticleReaderViewModel>(std::move(item), from, std::move(dependencies));
}

// Shared by the shown and close events, so both describe the article alike. The id and set title
// are left out when absent.
std::vector<std::pair<std::string, std::string>> ArticleReaderViewModel::itemParameters() const {
    std::vector<std::pair<std::string, std::string>> parameters{{"meditation_title", item_.title}};
    if (item_.itemLongId) parameters.emplace_back("meditation_id", *item_.itemLongId);
    if (item_.setCard) parameters.emplace_back("meditation_set_title", item_.setCard->title);
    return parameters;
}

// A card that has a parent document gives no cover, just as a missing card does.
std::optional<foundation::URL> ArticleReaderViewModel::coverURL() const {
    if (!item_.singleCard || item_.singleCard->parentDocumentId) return std::nullopt;
    return foundation::URL::make(item_.singleCard->cover.url);
}

// The counter is read for its side effect: it registers the caller as an observer, so a bump makes
// the view ask again. Without an id or a callback the answer is false.
bool ArticleReaderViewModel::isFavorite() const {
    (void)favoriteChanges.get();
    return item_.itemLongId && dependencies_.isFavorite && dependencies_.isFavorite(*item_.itemLongId);
}

// On a screen 800 high, an end at 1600 or less draws more: 300 blocks go from 120 to 240 to 300.
// Once all are drawn, an end at 800 or less marks the article as read.
void ArticleReaderViewModel::updateReadingProgress(ui::CGRect endFrame, ui::CGSize screenSize) {
    const auto endY = endFrame.origin.y + endFrame.size.height;
    const auto total = markdown_.blocks.size();
    if (shownBlockCount.get() < total) {
        // Within a screen of the end: draw the next page before the reader gets there.
        if (endY <= 2 * screenSize.height)
            shownBlockCount = std::min(total, shownBlockCount.get() + blocksPerPage);
        // Returns even when the last page was just added, because the frame at hand was measured
        // before it. The next report decides whether the end is on screen.
        return;
    }
    if (screenSize.height < endY) return;
    // Position reports keep coming while the reader scrolls, so the work below must run just once.
    if (isMarkedAsRead.get()) return;
    isMarkedAsRead = true;
    if (item_.itemLongId && dependencies_.markListened) dependencies_.markListened(*item_.itemLongId);
    if (!isDayCounted.get()) countDay(Listening::completed);
}

// The flag is set before the callback and even without one, so a later close does not count the
// opening again.
void ArticleReaderViewModel::countDay(Listening listening) {
    isDayCounted = true;
    if (dependencies_.countDay) dependencies_.countDay(item_, listening);
}

// Without an id nothing is written, though the counter still changes. The bump follows the update,
// so views that redraw ask for the state after it.
void ArticleReaderViewModel::toggleFavorite() {
    const bool add = !item_.itemLongId || !isFavorite();
    if (item_.itemLongId && dependencies_.updateFavorite)
        dependencies_.updateFavorite(*item_.itemLongId, add);
    favoriteChanges = favoriteChanges.get() + 1;
}

// A link that fails the check is dropped silently.
void ArticleReaderViewModel::open(const std::string& destination) const {
    if (markdown::isOpenableLink(destination, appScheme) && dependencies_.openLink)
        dependencies_.openLink(destination);
}

void ArticleReaderViewModel::share() const {
    if (dependencies_.share) dependencies_.share(item_);
}

// An opening already counted as completed is not counted again. Counting and tracking come before
// the dismissal, while the reader is still open.
void ArticleReaderViewModel::close() {
    if (!isDayCounted.get()) countDay(Listening::leftEarly);
    if (dependencies_.track) dependencies_.track(std::string(ArticleEventNames::close), itemParameters());
    if (dependencies_.dismiss) dependencies_.dismiss();
}

}  // namespace zova
