/*
 * Translates between tags and the titles on the chips, in one direction when the screen loads and
 * in the other when a chip is pressed.
 */
#include "Presentation/UserStories/17.Rate/Controller/Children/RateTags/RateTagsPresenter.hpp"

#include "Presentation/UserStories/17.Rate/Controller/Children/RateTags/RateTagTitles.hpp"

namespace zova {

void RateTagsPresenter::viewDidLoad() {
    auto screen = view.lock();
    if (!screen) return;
    screen->setTitle(model_.title);
    std::vector<IRateTagsView::Chip> chips;
    chips.reserve(model_.tags.size());
    for (auto tag : model_.tags) chips.push_back({localizedTitle(tag), isHabitTag(tag)});
    // The screen matches ticks by title, so the chosen tags go through the same localizedTitle()
    // as the chips.
    std::set<std::string> selected;
    for (auto tag : model_.chosenTags) selected.insert(localizedTitle(tag));
    screen->showTags(chips, selected);
}

void RateTagsPresenter::tagPressed(const std::string& title, bool isSelected) {
    auto tag = rateSessionTag(title);
    if (!tag) {
        // Chips show translated titles, which need not equal a raw value, so each known tag's
        // title is compared, including tags not on show.
        for (const auto& info : kRateSessionTags) {
            if (localizedTitle(info.tag) == title) {
                tag = info.tag;
                break;
            }
        }
    }
    if (!tag) return;
    if (auto delegate = delegate_.lock()) delegate->tagDidChange(*tag, isSelected);
}

}  // namespace zova
