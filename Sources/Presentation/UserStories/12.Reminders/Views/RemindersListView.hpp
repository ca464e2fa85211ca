#pragma once

#include <memory>

#include "Presentation/UserStories/12.Reminders/Presenter/RemindersListViewModel.hpp"
#include "declarative/View.hpp"

namespace zova {

// The reminders screen's content: the daily meditation section and the affirmation section,
// bound both ways to the view model; when proposing reminders also a large title above a list
// that does not scroll.
struct RemindersListView {
    // Where the screen sits: the status bar's height, whether the device is a phone, and
    // whether the newer, taller bar metrics apply.
    struct Metrics {
        double statusBarHeight = 47;
        bool isPhone = true;
        bool newBarMetrics = false;
    };

    std::shared_ptr<RemindersListViewModel> viewModel;
    Metrics metrics;

    declarative::View body() const;
    // The list's top content margin and the title's top padding (always 70 points less).
    double topContentMargin() const;
    double titleTopPadding() const;

private:
    declarative::View meditationSection() const;
    declarative::View affirmationSection() const;
    declarative::View title() const;
};

}  // namespace zova
