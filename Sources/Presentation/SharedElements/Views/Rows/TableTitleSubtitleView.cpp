#include "Presentation/SharedElements/Views/Rows/TableTitleSubtitleView.hpp"

#include <cmath>
#include <numbers>

#include "Core/Drawing/ImageTransforms.hpp"
#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/SharedElements/Views/Rows/TableRowStyle.hpp"

namespace zova {

namespace {

using S = TableRowStyle;
constexpr ui::CGFloat textSize = 15, subtitleSize = 12, unlimited = 1e7;

struct TitleMetrics {
    ui::UIFont font;
    ui::UIColor color;
    ui::CGFloat verticalInset;
    ui::CGFloat minimumHeight;
};

TitleMetrics metrics(TableTitleSubtitleView::TitleStyle style) {
    using Style = TableTitleSubtitleView::TitleStyle;
    switch (style) {
        case Style::accent:
            return {Fonts::bold(textSize), Palette::text(), 18, S::minimumHeight};
        case Style::normal:
            return {Fonts::regular(textSize), Palette::text(), 11, S::minimumHeight};
        case Style::supplementary:
            return {Fonts::regular(textSize), Palette::muted(), 6, 30};
    }
    return {Fonts::regular(textSize), Palette::text(), 11, S::minimumHeight};
}

std::shared_ptr<ui::UILabel> makeLabel(const ui::UIFont& font, const ui::UIColor& color,
                                       ui::NSTextAlignment alignment, ui::NSLineBreakMode mode,
                                       std::size_t lines) {
    auto label = ui::UILabel::make();
    label->setFont(font);
    label->setTextColor(color);
    label->setTextAlignment(alignment);
    label->setLineBreakMode(mode);
    label->setNumberOfLines(lines);
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    return label;
}

ui::TextAttributes makeDescriptionAttributes() {
    ui::NSParagraphStyle paragraph;
    paragraph.lineSpacing = 0;
    paragraph.alignment = ui::NSTextAlignment::right;
    paragraph.lineBreakMode = ui::NSLineBreakMode::byTruncatingTail;
    return {.font = Fonts::regular(textSize),
            .foregroundColor = Palette::muted(),
            .paragraphStyle = paragraph,
            .kern = 0};
}

std::optional<ui::UIImage> forwardChevron() {
    auto chevron = ui::UIImage::systemName("chevron.backward");
    if (!chevron) return std::nullopt;
    return rotated(*chevron, std::numbers::pi).withRenderingMode(ui::UIImageRenderingMode::alwaysTemplate);
}

}  // namespace

TableTitleSubtitleView::TableTitleSubtitleView(Private)
    : descriptionAttributes_(makeDescriptionAttributes()),
      textLayoutGuide_(std::make_shared<ui::UILayoutGuide>()),
      imageView_(ui::UIImageView::make()),
      titleLabel_(makeLabel(Fonts::regular(textSize), Palette::text(), ui::NSTextAlignment::natural,
                            ui::NSLineBreakMode::byWordWrapping, 0)),
      subtitleLabel_(makeLabel(Fonts::regular(subtitleSize), Palette::muted(), ui::NSTextAlignment::natural,
                               ui::NSLineBreakMode::byWordWrapping, 0)),
      descriptionLabel_(makeLabel(Fonts::regular(textSize), Palette::muted(), ui::NSTextAlignment::right,
                                  ui::NSLineBreakMode::byTruncatingTail, 1)),
      forwardImageView_(ui::UIImageView::make(forwardChevron())),
      separatorView_(TableRowStyle::makeSeparator()) {
    setBackgroundColor(ui::UIColor::clear());
    for (auto* image : {imageView_.get(), forwardImageView_.get()}) {
        image->contentMode = ui::UIViewContentMode::scaleAspectFit;
        image->setTranslatesAutoresizingMaskIntoConstraints(false);
    }
    imageView_->setTintColor(S::tint());
    forwardImageView_->setTintColor(Palette::muted());
}

std::shared_ptr<TableTitleSubtitleView> TableTitleSubtitleView::make() {
    auto row = std::make_shared<TableTitleSubtitleView>(Private{});
    row->build();
    return row;
}

void TableTitleSubtitleView::build() {
    addLayoutGuide(textLayoutGuide_);
    for (const auto& view : std::initializer_list<std::shared_ptr<ui::UIView>>{
             imageView_, titleLabel_, subtitleLabel_, descriptionLabel_, forwardImageView_, separatorView_})
        addSubview(view);
    auto& guide = *textLayoutGuide_;
    guideTop_ = guide.topAnchor().constraintGreaterThanOrEqualTo(topAnchor(), S::textVerticalInset);
    guideBottom_ = guide.bottomAnchor().constraintLessThanOrEqualTo(bottomAnchor(), -S::textVerticalInset);
    guideTrailing_ =
        guide.trailingAnchor().constraintEqualTo(descriptionLabel_->leadingAnchor(), -descriptionGap);
    subtitleTop_ = subtitleLabel_->topAnchor().constraintEqualTo(titleLabel_->bottomAnchor(), subtitleGap);
    descriptionWidth_ = descriptionLabel_->widthAnchor().constraintEqualToConstant(0);
    minimumHeight_ = heightAnchor().constraintGreaterThanOrEqualToConstant(S::minimumHeight);
    const ui::CGFloat scale = traitCollection().displayScale;
    ui::NSLayoutConstraint::activate({
        imageView_->leadingAnchor().constraintEqualTo(leadingAnchor(), S::titleInset),
        imageView_->centerYAnchor().constraintEqualTo(centerYAnchor()),
        imageView_->widthAnchor().constraintEqualToConstant(imageSide),
        imageView_->heightAnchor().constraintEqualToConstant(imageSide),
        guideTop_,
        guideBottom_,
        guideTrailing_,
        guide.leadingAnchor().constraintEqualTo(imageView_->trailingAnchor(), imageGap),
        guide.centerYAnchor().constraintEqualTo(centerYAnchor()),
        titleLabel_->topAnchor().constraintEqualTo(guide.topAnchor()),
        titleLabel_->leadingAnchor().constraintEqualTo(guide.leadingAnchor()),
        titleLabel_->trailingAnchor().constraintEqualTo(guide.trailingAnchor()),
        subtitleTop_,
        subtitleLabel_->leadingAnchor().constraintEqualTo(guide.leadingAnchor()),
        subtitleLabel_->trailingAnchor().constraintEqualTo(guide.trailingAnchor()),
        subtitleLabel_->bottomAnchor().constraintEqualTo(guide.bottomAnchor()),
        descriptionLabel_->centerYAnchor().constraintEqualTo(centerYAnchor()),
        descriptionWidth_,
        descriptionLabel_->trailingAnchor().constraintEqualTo(forwardImageView_->leadingAnchor(),
                                                              -descriptionGap),
        forwardImageView_->centerYAnchor().constraintEqualTo(centerYAnchor()),
        forwardImageView_->trailingAnchor().constraintEqualTo(trailingAnchor(), -chevronInset),
        forwardImageView_->widthAnchor().constraintEqualToConstant(chevronSide),
        forwardImageView_->heightAnchor().constraintEqualToConstant(chevronSide),
        separatorView_->leadingAnchor().constraintEqualTo(titleLabel_->leadingAnchor()),
        separatorView_->trailingAnchor().constraintEqualTo(trailingAnchor()),
        separatorView_->topAnchor().constraintEqualTo(topAnchor(), scale > 0 ? -0.5 / scale : -0.5),
        separatorView_->heightAnchor().constraintEqualToConstant(scale > 0 ? 1 / scale : 1),
        minimumHeight_,
    });
}

void TableTitleSubtitleView::configure(const ConfigurationModel& model) {
    titleLabel_->setText(model.title);
    subtitleLabel_->setText(model.subtitle.value_or(""));
    descriptionLabel_->setAttributedText(
        model.description ? std::optional(ui::NSAttributedString(*model.description, descriptionAttributes_))
                          : std::nullopt);
    imageView_->setImage(model.image);
    imageView_->setTintColor(model.imageTint.value_or(S::tint()));
    separatorView_->setAlpha(model.separatorOn ? 1 : 0);
    forwardImageView_->setAlpha(model.accessoryHidden ? 0 : 1);
    applyStyles(model);
    subtitleTop_->setConstant(model.subtitle ? subtitleGap : 0);
    placeDescription(model.description);
    layoutIfNeeded();
}

void TableTitleSubtitleView::applyStyles(const ConfigurationModel& model) {
    const auto title = metrics(model.titleStyle);
    titleLabel_->setFont(title.font);
    titleLabel_->setTextColor(title.color);
    subtitleLabel_->setFont(Fonts::regular(subtitleSize));
    subtitleLabel_->setTextColor(model.subtitleStyle == SubtitleStyle::normal ? Palette::text()
                                                                              : Palette::muted());
    guideTop_->setConstant(title.verticalInset);
    guideBottom_->setConstant(-title.verticalInset);
    minimumHeight_->setConstant(title.minimumHeight);
}

void TableTitleSubtitleView::placeDescription(const std::optional<std::string>& description) {
    if (!description) {
        guideTrailing_->setConstant(0);
        descriptionWidth_->setConstant(0);
        return;
    }
    // Before the row has a width, the value is measured on one unlimited line.
    const ui::CGFloat width = bounds().width() > 0 ? bounds().width() : unlimited;
    const ui::CGRect box = ui::boundingRect(
        *description, {width, unlimited},
        ui::NSStringDrawingOptions::usesLineFragmentOrigin | ui::NSStringDrawingOptions::usesFontLeading,
        descriptionAttributes_);
    guideTrailing_->setConstant(-descriptionGap);
    descriptionWidth_->setConstant(std::ceil(box.size.width));
}

void TableTitleSubtitleView::setHighlighted(bool highlighted) {
    isHighlighted_ = highlighted;
    setBackgroundColor(highlighted ? S::highlightColor() : ui::UIColor::clear());
}

}  // namespace zova
