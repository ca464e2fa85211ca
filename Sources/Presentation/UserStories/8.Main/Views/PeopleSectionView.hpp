#pragma once

#include <functional>
#include <memory>
#include <string>

#include "declarative/View.hpp"
#include "reactive/ObservationRegistrar.hpp"
#include "reactive/ObservationTracked.hpp"

namespace zova {

class NumberOfUsersStore;

// What the people section shows: how many people use the app, as a grouped number over a
// line of text, and whether the invitation button shows.
class PeopleSectionViewModel {
public:
    struct Dependencies {
        std::shared_ptr<NumberOfUsersStore> numberOfUsersStore;
        // The text of a key, and a plural key's text for a count.
        std::function<std::string(std::string_view)> localized;
        std::function<std::string(std::string_view, std::int64_t)> localizedPlural;
        // The app's language as a locale name ("en", "de" …) for the grouping of the number.
        std::function<std::string()> localeIdentifier;
    };

    PeopleSectionViewModel(Dependencies dependencies, std::function<void()> onReferralTap);
    static std::shared_ptr<PeopleSectionViewModel> make(Dependencies dependencies,
                                                        std::function<void()> onReferralTap);

    // Whether the account may share gifts (the invitation button shows while it is true).
    reactive::ObservationTracked<bool> isGiftSharingAvailable{registrar_, "isGiftSharingAvailable", false};

    // The number grouped the way the app's language groups it; empty while it is unknown.
    std::string numberOfUsersText() const;
    // "<people> <updated>", empty while the number is unknown.
    std::string subtitleText() const;
    std::string referralButtonTitle() const;
    void referralTapped() const;

private:
    reactive::ObservationRegistrar registrar_;
    Dependencies dependencies_;
    std::function<void()> onReferralTap_;
};

// The home page's closing section: a cloud illustration with the number of people and, when
// gift sharing is open, the invitation button over it.
struct PeopleSectionView {
    static constexpr ui::CGFloat topPadding = 60;
    static constexpr ui::CGFloat phoneSidePadding = 48;
    static constexpr ui::CGFloat padSidePadding = 160;
    static constexpr ui::CGFloat spacing = 44;
    static constexpr ui::CGFloat textSpacing = 8;
    static constexpr ui::CGFloat numberSize = 32;
    static constexpr ui::CGFloat subtitleSize = 15;

    std::shared_ptr<PeopleSectionViewModel> viewModel;

    declarative::View body() const;
};

}  // namespace zova
