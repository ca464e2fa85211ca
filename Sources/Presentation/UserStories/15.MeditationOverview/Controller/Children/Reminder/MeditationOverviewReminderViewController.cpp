/*
 * Shows the reminder offer and sends a button press to the presenter. Loading builds the views
 * first and then starts the presenter, which answers through `show`; later changes take the same
 * path.
 */
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/Reminder/MeditationOverviewReminderViewController.hpp"

#include "Core/Theme/Fonts.hpp"
#include "Presentation/ComponentsFactory/ComponentsFactory.hpp"
#include "Presentation/SharedElements/Views/BottomButton/BottomButton.hpp"
#include "ui/UILabel.hpp"

namespace zova {
namespace {

// Gaps above the title, the subtitle and the button, in points.
constexpr ui::CGFloat titleTop = 48, subtitleGap = 12, buttonGap = 28;
constexpr double subtitleAlpha = 0.7;

}  // namespace

void MeditationOverviewReminderViewController::viewDidLoad() {
    OverviewChildViewController::viewDidLoad();
    titleLabel_ = whiteCentredLabel(Fonts::normalTitle());
    subtitleLabel_ = whiteCentredLabel(Fonts::normalSubtitle(), subtitleAlpha);
    std::weak_ptr<MeditationOverviewReminderPresenter> weak = presenter_;
    // This first button title is provisional: the presenter has not read the reminder yet, and
    // `show` replaces it when a time is set.
    button_ = ComponentsFactory().primaryActionButton(presenter_->model().button, std::nullopt, [weak] {
        if (auto presenter = weak.lock()) presenter->openReminders();
    });
    for (const auto& each :
         {std::shared_ptr<ui::UIView>(titleLabel_), std::shared_ptr<ui::UIView>(subtitleLabel_),
          std::shared_ptr<ui::UIView>(button_)})
        view()->addSubview(each);
    // Must stay last. The presenter calls `show` from here, and `show` ignores calls made before
    // the labels exist.
    presenter_->viewDidLoad();
}

void MeditationOverviewReminderViewController::show(const ReminderOfferModel& model) {
    // The title label stands for all three views, which are created together.
    if (!titleLabel_) return;
    titleLabel_->setText(model.title);
    subtitleLabel_->setText(model.subtitle);
    button_->setTitle(model.button, std::nullopt, false);
    // New texts can wrap differently, so the rows need measuring again.
    view()->setNeedsLayout();
}

std::vector<OverviewChildViewController::Item> MeditationOverviewReminderViewController::items() const {
    if (!titleLabel_) return {};
    return {Item::fill(titleLabel_, titleTop), Item::fill(subtitleLabel_, subtitleGap),
            Item::fill(button_, buttonGap, button_->heightConstant())};
}

}  // namespace zova
