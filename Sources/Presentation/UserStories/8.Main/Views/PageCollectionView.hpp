#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Presentation/SharedElements/Cards/CardContext.hpp"
#include "Presentation/SharedElements/Cards/CardMarks.hpp"
#include "Presentation/UserStories/8.Main/Views/PageCollectionViewModel.hpp"
#include "Presentation/UserStories/8.Main/Views/StickyViewModel.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "declarative/State.hpp"
#include "declarative/View.hpp"

namespace zova {

// One scrolling tab page: the page's sections that have cards, one under another, then (on
// the home page) the people section; a spinner while the page is not there yet. It reports
// how far its content has moved up through the view model's `onScroll`.
struct PageCollectionView {
    static constexpr ui::CGFloat sectionSpacing = 48;
    static constexpr ui::CGFloat phoneBottomPadding = 48;
    static constexpr ui::CGFloat padBottomPadding = 60;

    std::shared_ptr<PageCollectionViewModel> viewModel;
    std::optional<ui::CGFloat> customInsetTop;
    // How far the content has moved up, last heard. Kept outside the view's state: nothing the
    // page draws depends on it, and a state change would rebuild every section on each scroll
    // step.
    std::shared_ptr<ui::CGFloat> scrollOffset = std::make_shared<ui::CGFloat>(0);
    std::shared_ptr<StickyViewModel> stickyViewModel = StickyViewModel::make();
    // The home page's closing section (none: nothing after the sections).
    std::function<declarative::View()> peopleSection;
    // The marks on a card's cover where it sits (its badges and progress).
    std::function<CardMarks(const AppDomain::Card&, const CardContext&)> cardMarks;
    // Where the page's developer traces go (its scroll offset, the sleep tab appearing).
    std::shared_ptr<IDebugLogsService> debugLogs;

    declarative::View body() const;

private:
    // A section with the cards it shows now.
    struct FilledSection {
        AppDomain::Section section;
        std::vector<AppDomain::Card> cards;
    };
    declarative::View content(const std::optional<std::vector<FilledSection>>& page, ui::CGFloat width) const;
    declarative::View sections(const std::vector<FilledSection>& page, ui::CGFloat width) const;
    void offsetChanged(ui::CGFloat minY) const;
};

}  // namespace zova
