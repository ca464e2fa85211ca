/*
 * Shows how many people use the app over a cloud picture, with an invitation button when gift
 * sharing is available. The view model reads the count from its store at each call and turns it
 * into texts through the injected localization functions; the view lays those texts out. Both
 * texts are empty while the count is unknown, so the section keeps its structure and fills in
 * later. The observable gift flag is read while the body is built, and the button's tap goes back
 * through the model to the callback given at construction.
 */
#include "Presentation/UserStories/8.Main/Views/PeopleSectionView.hpp"

#include "Core/Theme/TextFonts.hpp"
#include "Presentation/SharedElements/Views/ActionButtons/ActionButtons.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "Services/MeditationStorage/NumberOfUsersStore.hpp"
#include "declarative/Color.hpp"
#include "declarative/Font.hpp"
#include "declarative/Image.hpp"
#include "declarative/Stacks.hpp"
#include "declarative/Text.hpp"
#include "foundation/Locale.hpp"
#include "foundation/NumberFormatter.hpp"

namespace zova {

using namespace declarative;

PeopleSectionViewModel::PeopleSectionViewModel(Dependencies dependencies, std::function<void()> onReferralTap)
    : dependencies_(std::move(dependencies)), onReferralTap_(std::move(onReferralTap)) {}

std::shared_ptr<PeopleSectionViewModel> PeopleSectionViewModel::make(Dependencies dependencies,
                                                                     std::function<void()> onReferralTap) {
    return std::make_shared<PeopleSectionViewModel>(std::move(dependencies), std::move(onReferralTap));
}

std::string PeopleSectionViewModel::numberOfUsersText() const {
    // A missing store and a store without a number are treated alike: both leave the optional
    // empty.
    const auto number =
        dependencies_.numberOfUsersStore ? dependencies_.numberOfUsersStore->numberOfUsers() : std::nullopt;
    if (!number) return {};
    foundation::NumberFormatter formatter;
    formatter.setNumberStyle(foundation::NumberFormatter::Style::decimal);
    // The locale is asked for at each call, so a changed app language shows the next time the text
    // is made. A count of 1234567 is grouped as 1,234,567 in English and 1.234.567 in German.
    // Without the function the formatter keeps its default locale.
    if (dependencies_.localeIdentifier)
        formatter.setLocale(foundation::Locale(dependencies_.localeIdentifier()));
    return formatter.string(*number);
}

std::string PeopleSectionViewModel::subtitleText() const {
    const auto number =
        dependencies_.numberOfUsersStore ? dependencies_.numberOfUsersStore->numberOfUsers() : std::nullopt;
    if (!number) return {};
    // The count goes along with the key because the plural form depends on it. Without a
    // localization function the key itself becomes the text, here and for the second part below.
    const auto people = dependencies_.localizedPlural
                            ? dependencies_.localizedPlural("people_plural", *number)
                            : std::string("people_plural");
    const auto updated = dependencies_.localized
                             ? dependencies_.localized("main_sections_meditateNowSection_updatedSubtitle")
                             : std::string("main_sections_meditateNowSection_updatedSubtitle");
    return people + " " + updated;
}

std::string PeopleSectionViewModel::referralButtonTitle() const {
    return dependencies_.localized ? dependencies_.localized("referral_aftersession_unit_button")
                                   : std::string("referral_aftersession_unit_button");
}

void PeopleSectionViewModel::referralTapped() const {
    // The callback is optional; without one the tap does nothing.
    if (onReferralTap_) onReferralTap_();
}

View PeopleSectionView::body() const {
    const bool pad = KitDevice::isPad();
    // The button's action captures this shared pointer, so the model lives as long as the button
    // can still be tapped.
    auto model = viewModel;
    std::vector<View> front{VStack(
        HorizontalAlignment::center, textSpacing,
        {Text(model->numberOfUsersText()).font(TextFonts::heavy(numberSize)).foregroundColor(Color::white()),
         Text(model->subtitleText())
             .font(TextFonts::regular(subtitleSize))
             .foregroundColor(Color::white())
             .multilineTextAlignment(TextAlignment::center)
             .frame(FlexibleFrame{.maxWidth = ui::CGFloat(INFINITY)})})};
    // The button is left out of the stack altogether when sharing is unavailable, so no spacing is
    // kept for it.
    if (model->isGiftSharingAvailable.get())
        front.push_back(View(PurpleActionButton{.title = model->referralButtonTitle(),
                                                .image = std::nullopt,
                                                .sfImageName = std::nullopt,
                                                .action = [model] { model->referralTapped(); }}));
    const auto side = pad ? padSidePadding : phoneSidePadding;
    // Children are drawn in order, so the cloud comes first and the texts and button lie over it.
    // Both start at the top, and the top padding moves the texts down into the picture.
    return ZStack(Alignment::top(), {Image("icon_cloud")
                                         .resizable()
                                         .aspectRatio(std::nullopt, ContentMode::fit)
                                         .frame(FlexibleFrame{.maxWidth = ui::CGFloat(INFINITY)}),
                                     VStack(HorizontalAlignment::center, spacing, std::move(front))
                                         .padding(EdgeInsets{topPadding, side, 0, side})});
}

}  // namespace zova
