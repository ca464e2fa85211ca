/*
 * Builds the referral offer's title and button, passes a press on to `output`, and gives both
 * views as rows once loaded.
 */
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/Referral/ReferralOverviewViewController.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Fonts.hpp"
#include "Presentation/ComponentsFactory/ComponentsFactory.hpp"
#include "Presentation/SharedElements/Views/BottomButton/BottomButton.hpp"
#include "ui/UIColor.hpp"
#include "ui/UILabel.hpp"

namespace zova {

void ReferralOverviewViewController::viewDidLoad() {
    OverviewChildViewController::viewDidLoad();
    titleLabel_ = whiteCentredLabel(Fonts::normalTitle());
    titleLabel_->setText(localized("referral_aftersession_unit_title"));
    // The controller must already be owned by a shared pointer here; otherwise this reference is
    // empty and the button does nothing.
    std::weak_ptr<ui::UIViewController> weak = weak_from_this();
    button_ = ComponentsFactory().primaryActionButton(localized("referral_aftersession_unit_button"),
                                                      std::nullopt, [this, weak] {
                                                          // The weak reference is checked before `output` is
                                                          // read through `this`. Since `output` is read at the
                                                          // press, it may be set or replaced after the view
                                                          // has loaded.
                                                          if (weak.lock() && output) output();
                                                      });
    view()->addSubview(titleLabel_);
    view()->addSubview(button_);
}

std::vector<OverviewChildViewController::Item> ReferralOverviewViewController::items() const {
    // Before loading, `button_` is null too and its height could not be read.
    if (!titleLabel_) return {};
    return {Item::fill(titleLabel_, 48), Item::fill(button_, 28, button_->heightConstant())};
}

}  // namespace zova
