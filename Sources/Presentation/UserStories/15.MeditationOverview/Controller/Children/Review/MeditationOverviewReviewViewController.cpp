/*
 * Builds the review card: a title, a panel with an optional narrator row, and a button that hands
 * the press to the view model. The panel measures and places its content with one shared routine,
 * so the height it reports and the frames it sets follow the same sums. The narrator is asked for
 * once, when the view loads, and the panel keeps that choice.
 */
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/Review/MeditationOverviewReviewViewController.hpp"

#include <algorithm>
#include <limits>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Fonts.hpp"
#include "Presentation/ComponentsFactory/ComponentsFactory.hpp"
#include "Presentation/SharedElements/Views/BottomButton/BottomButton.hpp"
#include "Presentation/SharedElements/Views/Images/URLImageView.hpp"
#include "ui/UIColor.hpp"
#include "ui/UILabel.hpp"

namespace zova {

// The panel: the invitation, and under it the narrator's round portrait beside their name and
// "author of the course", inside 24-point padding on a dark rounded backing.
class ReviewPanelView final : public ui::UIView {
public:
    static constexpr ui::CGFloat padding = 24;
    static constexpr ui::CGFloat avatarSide = 48;

    // Views are set up once they are shared (adding subviews needs that).
    static std::shared_ptr<ReviewPanelView> make(const std::optional<AppDomain::Person>& author) {
        auto panel = std::make_shared<ReviewPanelView>();
        panel->setUp(author);
        return panel;
    }

    void setUp(const std::optional<AppDomain::Person>& author) {
        setBackgroundColor(ui::UIColor::black().withAlphaComponent(0.2));
        layer()->setCornerRadius(16);
        setClipsToBounds(true);
        body_ = label(Fonts::largeSubtitle(), 1);
        body_->setText(localized("meditationOverview_review_body"));
        addSubview(body_);
        // Without a narrator the avatar, name and role all stay null. `arrange` and `showsAuthor`
        // test only the avatar, so the three must be created together.
        if (!author) return;
        avatar_ = URLImageView::make();
        avatar_->contentMode = ui::UIViewContentMode::scaleAspectFill;
        avatar_->setClipsToBounds(true);
        // Half the side turns the square into a circle: 48 gives a radius of 24.
        avatar_->layer()->setCornerRadius(avatarSide / 2);
        avatar_->setBackgroundColor(ui::UIColor::white().withAlphaComponent(0.1));
        // If the address cannot be parsed, nothing is loaded and the pale background remains as
        // the portrait; the row is still shown.
        if (auto url = foundation::URL::make(author->avatar.url))
            URLImageView::load(avatar_, *url, imageloader::ImageOptions{});
        name_ = label(Fonts::smallTitle(), 1);
        name_->setText(author->name);
        role_ = label(Fonts::normalSubtitle(), 0.5);
        role_->setText(localized("set_courseAuthor"));
        for (const std::shared_ptr<ui::UIView>& view :
             {std::static_pointer_cast<ui::UIView>(avatar_), std::static_pointer_cast<ui::UIView>(name_),
              std::static_pointer_cast<ui::UIView>(role_)})
            addSubview(view);
    }

    // The avatar exists only when a narrator was given, so it serves as the marker for the row.
    bool showsAuthor() const { return avatar_ != nullptr; }
    // Takes the offered width as it is, ignores the offered height and returns the height the
    // content needs, without moving any view.
    ui::CGSize sizeThatFits(ui::CGSize size) const override {
        return {size.width, arrange(size.width, false)};
    }
    void layoutSubviews() override {
        ui::UIView::layoutSubviews();
        // Runs with the panel's actual width, which may differ from the one it was measured with.
        arrange(bounds().width(), true);
    }

private:
    std::shared_ptr<ui::UILabel> body_, name_, role_;
    std::shared_ptr<URLImageView> avatar_;

    // Zero lines means no limit, so the labels wrap and their heights depend on the width they
    // get.
    static std::shared_ptr<ui::UILabel> label(const ui::UIFont& font, double alpha) {
        auto made = std::make_shared<ui::UILabel>();
        made->setFont(font);
        made->setTextColor(ui::UIColor::white());
        made->setNumberOfLines(0);
        made->setAlpha(alpha);
        return made;
    }
    // Height of the wrapped text at this width; the huge height keeps the measurement from being
    // cut short.
    static ui::CGFloat fit(const ui::UILabel& label, ui::CGFloat width) {
        return label.sizeThatFits({width, std::numeric_limits<ui::CGFloat>::max()}).height;
    }
    // Returns the panel's full height and sets frames only when `apply` is true. For a width of
    // 300 the inner width is 252; a body 40 high ends at y = 64, and without a narrator the result
    // is 64 + 24 = 88. It can be const because the frames belong to the subviews, not to the
    // panel's own fields.
    ui::CGFloat arrange(ui::CGFloat width, bool apply) const {
        const ui::CGFloat inner = std::max<ui::CGFloat>(0, width - 2 * padding);
        const ui::CGFloat bodyHeight = fit(*body_, inner);
        if (apply) body_->setFrame({padding, padding, inner, bodyHeight});
        ui::CGFloat y = padding + bodyHeight;
        if (avatar_) {
            y += 16;
            // The text starts to the right of the portrait, at 24 + 48 + 12 = 84; in a panel 300
            // wide that leaves 300 - 24 - 84 = 192. A panel too narrow for it gets a width of 0
            // rather than a negative one.
            const ui::CGFloat textX = padding + avatarSide + 12;
            const ui::CGFloat textWidth = std::max<ui::CGFloat>(0, width - padding - textX);
            const ui::CGFloat nameHeight = fit(*name_, textWidth);
            const ui::CGFloat roleHeight = fit(*role_, textWidth);
            if (apply) {
                avatar_->setFrame({padding, y, avatarSide, avatarSide});
                name_->setFrame({textX, y, textWidth, nameHeight});
                role_->setFrame({textX, y + nameHeight + 4, textWidth, roleHeight});
            }
            // The row is as tall as the larger of the portrait and the two texts. With a name 20
            // high and a role 18 high the texts take 42, so 48 counts; starting from y = 80 the
            // row ends at 128 and the panel is 152 high.
            y += std::max(avatarSide, nameHeight + 4 + roleHeight);
        }
        return y + padding;
    }
};

void MeditationOverviewReviewViewController::viewDidLoad() {
    OverviewChildViewController::viewDidLoad();
    titleLabel_ = whiteCentredLabel(Fonts::normalTitle());
    titleLabel_->setText(localized("meditationOverview_review_title"));
    panel_ = ReviewPanelView::make(viewModel_->courseAuthor());
    // The button holds the view model weakly, so a press after the model is gone does nothing.
    std::weak_ptr<SessionOverviewReviewViewModel> weak = viewModel_;
    button_ = ComponentsFactory().primaryActionButton(localized("meditationOverview_review_button"),
                                                      std::nullopt, [weak] {
                                                          if (auto model = weak.lock()) model->review();
                                                      });
    view()->addSubview(titleLabel_);
    view()->addSubview(panel_);
    view()->addSubview(button_);
}

// Also false before the view loads, when there is no panel yet.
bool MeditationOverviewReviewViewController::showsAuthor() const { return panel_ && panel_->showsAuthor(); }

std::vector<OverviewChildViewController::Item> MeditationOverviewReviewViewController::items() const {
    // The title is created first in `viewDidLoad`; while it is null, the panel and button are
    // missing as well.
    if (!titleLabel_) return {};
    return {Item::fill(titleLabel_, 48), Item::fill(panel_, 28),
            Item::fill(button_, 28, button_->heightConstant())};
}

}  // namespace zova
