/*
 * Builds the title and subtitle labels of a section header and binds them to the header's text
 * subjects. content() makes fresh labels on each call, and each label stores its own subscription,
 * so discarding a label ends its updates. A published text passes through the matching attributes
 * before it reaches its label.
 */
#include "Presentation/SharedElements/Views/Headers/SectionHeader.hpp"

#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "ui/NSAttributedString.hpp"
#include "ui/UILayoutPriority.hpp"

namespace zova {

namespace {

std::shared_ptr<BoundLabel> makeLabel(const ui::UIFont& font) {
    auto label = BoundLabel::make();
    label->setTextColor(Palette::text());
    label->setFont(font);
    label->adjustsFontForContentSizeCategory = true;
    label->setNumberOfLines(0);
    label->setTextAlignment(ui::NSTextAlignment::left);
    label->setText("");
    // Required vertical resistance keeps wrapped lines from being squeezed out when height is
    // short.
    label->setContentCompressionResistancePriority(ui::layoutPriority::required,
                                                   ui::NSLayoutConstraintAxis::vertical);
    return label;
}

}  // namespace

std::vector<StackItem> SectionHeader::content() const {
    auto subtitleBlock = ui::UIStackView::make();
    subtitleBlock->setAxis(ui::NSLayoutConstraintAxis::vertical);
    auto gap = ui::UIView::make();
    gap->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The gap lives inside the subtitle's own stack, so hiding that stack removes both together.
    gap->heightAnchor().constraintEqualToConstant(insetBetweenLabels)->setActive(true);
    subtitleBlock->addArrangedSubview(gap);
    auto subtitleLabel = makeLabel(Fonts::regular(subtitleFontSize));
    subtitleBlock->addArrangedSubview(subtitleLabel);
    // The labels hold the header's texts, not the header: the attributes are read through a
    // weak reference when a text arrives.
    const auto* self = this;
    std::weak_ptr<const ui::UIView> weakSelf = weak_from_this();
    std::weak_ptr<ui::UIStackView> weakBlock = subtitleBlock;
    std::weak_ptr<BoundLabel> weakSubtitle = subtitleLabel;
    subtitle
        .sink([self, weakSelf, weakBlock, weakSubtitle](const std::string& text) {
            auto block = weakBlock.lock();
            auto label = weakSubtitle.lock();
            if (!block || !label || weakSelf.expired()) return;
            block->setHidden(text.empty());
            label->setAttributedText(ui::NSAttributedString(text, self->subtitleAttrs));
        })
        .store(subtitleLabel->cancellables);
    auto titleLabel = makeLabel(Fonts::bold(titleFontSize));
    // Spare height goes elsewhere instead of stretching the title.
    titleLabel->setContentHuggingPriority(ui::layoutPriority::required, ui::NSLayoutConstraintAxis::vertical);
    std::weak_ptr<BoundLabel> weakTitle = titleLabel;
    title
        .sink([self, weakSelf, weakTitle](const std::string& text) {
            auto label = weakTitle.lock();
            if (!label || weakSelf.expired()) return;
            label->setAttributedText(ui::NSAttributedString(text, self->titleAttrs));
        })
        .store(titleLabel->cancellables);
    return {insets.top, std::shared_ptr<ui::UIView>(titleLabel), std::shared_ptr<ui::UIView>(subtitleBlock),
            insets.bottom};
}

}  // namespace zova
