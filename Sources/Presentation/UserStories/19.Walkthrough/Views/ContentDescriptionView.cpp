/*
 * Draws one walkthrough page as a picture above a centred title and subtitle, and fills it from an
 * item. The subviews are created in build(), which make() runs after construction, so a view has
 * to come from make() before it is filled. From then on configure() and prepareForReuse() can
 * alternate on the same view, since they change only contents and never the layout.
 */
#include "Presentation/UserStories/19.Walkthrough/Views/ContentDescriptionView.hpp"

#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "ui/NSLayoutConstraint.hpp"

namespace zova {

std::shared_ptr<ContentDescriptionView> ContentDescriptionView::make(const ui::CGRect& frame) {
    auto view = std::make_shared<ContentDescriptionView>(frame);
    view->build();
    return view;
}

// Leaves the three subview pointers null. configure() and prepareForReuse() use them without a
// check, so both rely on build() having run.
ContentDescriptionView::ContentDescriptionView(const ui::CGRect& frame) : ui::UIView(frame) {}

void ContentDescriptionView::build() {
    imageView_ = ui::UIImageView::make();
    imageView_->contentMode = ui::UIViewContentMode::scaleAspectFit;
    titleLabel_ = ui::UILabel::make();
    titleLabel_->setFont(Fonts::bold(25));
    subtitleLabel_ = ui::UILabel::make();
    subtitleLabel_->setFont(Fonts::regular(17));
    for (const auto& label : {titleLabel_, subtitleLabel_}) {
        label->setTextColor(Palette::text());
        label->setNumberOfLines(0);
        label->setTextAlignment(ui::NSTextAlignment::center);
    }
    // The same margin is used on both sides: with the 24-point inset, a page 320 wide leaves 320 -
    // 2 * 24 = 272 for the text. Trailing constants are negated because they are measured from the
    // parent's trailing edge.
    const auto side = KitDevice::isPad() ? 80 : sideInset;
    for (const auto& view :
         std::vector<std::shared_ptr<ui::UIView>>{imageView_, titleLabel_, subtitleLabel_}) {
        // Turned off so that constraints derived from the frame do not compete with the ones
        // below. Each view also has to be in the hierarchy before constraints tie it to its
        // parent.
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        addSubview(view);
    }
    ui::NSLayoutConstraint::activate({
        imageView_->topAnchor().constraintEqualTo(safeAreaLayoutGuide().topAnchor(), 16),
        imageView_->leadingAnchor().constraintEqualTo(leadingAnchor(), side),
        imageView_->trailingAnchor().constraintEqualTo(trailingAnchor(), -side),
        titleLabel_->topAnchor().constraintEqualTo(imageView_->bottomAnchor(), imageToText),
        titleLabel_->leadingAnchor().constraintEqualTo(leadingAnchor(), side),
        titleLabel_->trailingAnchor().constraintEqualTo(trailingAnchor(), -side),
        subtitleLabel_->topAnchor().constraintEqualTo(titleLabel_->bottomAnchor(), textSpacing),
        subtitleLabel_->leadingAnchor().constraintEqualTo(leadingAnchor(), side),
        subtitleLabel_->trailingAnchor().constraintEqualTo(trailingAnchor(), -side),
        subtitleLabel_->bottomAnchor().constraintLessThanOrEqualTo(bottomAnchor()),
    });
    // The picture takes what the texts leave.
    imageView_->setContentCompressionResistancePriority(ui::layoutPriority::defaultLow,
                                                        ui::NSLayoutConstraintAxis::vertical);
    // The required limit above only stops the subtitle from passing the bottom edge. This optional
    // constraint draws it down to that edge, and its low priority lets it give way when the page
    // cannot satisfy it.
    auto bottom = subtitleLabel_->bottomAnchor().constraintEqualTo(bottomAnchor());
    bottom->setPriority(ui::layoutPriority::defaultLow);
    bottom->setActive(true);
}

void ContentDescriptionView::configure(const ContentDescriptionItem& item) {
    imageView_->setImage(item.image);
    titleLabel_->setText(item.title);
    subtitleLabel_->setText(item.subtitle);
    setBackgroundColor(item.color);
}

// Drops the old picture and texts so they cannot show through in a reused cell. The background
// colour stays until the next configure() replaces it.
void ContentDescriptionView::prepareForReuse() {
    imageView_->setImage(std::nullopt);
    titleLabel_->setText("");
    subtitleLabel_->setText("");
}

}  // namespace zova
