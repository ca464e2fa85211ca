#pragma once

#include <memory>

#include "Presentation/UserStories/5.Profile/Presenter/ProfileListViewModel.hpp"
#include "Services/UserAccountService/AccountStore.hpp"
#include "declarative/View.hpp"

namespace zova {

// The profile tab's list: the header with the name, a line and the statistics pager, the
// calendar card, the grouped rows and the about link. Taps go to the presenter.
struct ProfileListView {
    struct Metrics {
        bool isPad = false;
        bool newBarMetrics = false;
        ui::CGFloat screenWidth = 390;
    };

    std::shared_ptr<ProfileListViewModel> viewModel;
    std::shared_ptr<AccountStore> accountStore;
    Metrics metrics;

    declarative::View body() const;
    // The header's top padding: 48 on a tablet, else 20 less the navigation bar's height.
    ui::CGFloat headerTopPadding() const;

private:
    declarative::View statsHeader(const ProfileSectionData& stats) const;
    declarative::View firstSection() const;
    declarative::View listSection(const ProfileSectionData& section) const;
    declarative::View itemRow(const ProfileFeedItem& item) const;
    declarative::View footerSection() const;
};

}  // namespace zova
