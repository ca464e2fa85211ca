#include "Presentation/SharedElements/Views/Rows/TextSwitchView.hpp"

#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "ui/NSAttributedString.hpp"

namespace zova {

namespace {

constexpr ui::CGFloat textSize = 15;

ui::TextAttributes attributes(const ui::UIFont& font) {
    ui::NSParagraphStyle paragraph;
    paragraph.lineSpacing = 0;
    paragraph.alignment = ui::NSTextAlignment::natural;
    paragraph.lineBreakMode = ui::NSLineBreakMode::byTruncatingTail;
    return {.font = font, .foregroundColor = Palette::text(), .paragraphStyle = paragraph, .kern = 0};
}

std::shared_ptr<ui::UILabel> makeLabel(const ui::UIFont& font) {
    auto label = ui::UILabel::make();
    label->setFont(font);
    label->setTextColor(Palette::text());
    label->setTextAlignment(ui::NSTextAlignment::natural);
    label->setLineBreakMode(ui::NSLineBreakMode::byTruncatingTail);
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    return label;
}

}  // namespace

const ui::TextAttributes& TextSwitchView::titleAttributes() {
    static const ui::TextAttributes shared = attributes(Fonts::bold(textSize));
    return shared;
}

const ui::TextAttributes& TextSwitchView::subtitleAttributes() {
    static const ui::TextAttributes shared = attributes(Fonts::regular(textSize));
    return shared;
}

TextSwitchView::TextSwitchView(Private)
    : titleLabel_(makeLabel(Fonts::bold(textSize))),
      subtitleLabel_(makeLabel(Fonts::regular(textSize))),
      actionSwitch_(ui::UISwitch::make()) {
    setBackgroundColor(ui::UIColor::clear());
    actionSwitch_->onTintColor = Palette::tint();
    actionSwitch_->setNeedsAppearanceUpdate();
    actionSwitch_->setTranslatesAutoresizingMaskIntoConstraints(false);
}

std::shared_ptr<TextSwitchView> TextSwitchView::make() {
    auto row = std::make_shared<TextSwitchView>(Private{});
    row->build();
    row->actionSwitch_->addTarget(row, &TextSwitchView::buttonAction, ui::UIControlEvents::valueChanged);
    return row;
}

void TextSwitchView::build() {
    addSubview(subtitleLabel_);
    addSubview(titleLabel_);
    addSubview(actionSwitch_);
    ui::NSLayoutConstraint::activate({
        titleLabel_->topAnchor().constraintEqualTo(topAnchor()),
        titleLabel_->leadingAnchor().constraintEqualTo(leadingAnchor(), sideInset),
        titleLabel_->trailingAnchor().constraintEqualTo(actionSwitch_->leadingAnchor(), textOverlap),
        subtitleLabel_->topAnchor().constraintEqualTo(titleLabel_->bottomAnchor()),
        subtitleLabel_->leadingAnchor().constraintEqualTo(leadingAnchor(), sideInset),
        subtitleLabel_->trailingAnchor().constraintEqualTo(actionSwitch_->leadingAnchor(), textOverlap),
        subtitleLabel_->bottomAnchor().constraintEqualTo(bottomAnchor()),
        actionSwitch_->trailingAnchor().constraintEqualTo(trailingAnchor(), -sideInset),
        actionSwitch_->centerYAnchor().constraintEqualTo(centerYAnchor()),
    });
}

void TextSwitchView::configure(const ConfigurationModel& model) {
    titleLabel_->setAttributedText(ui::NSAttributedString(model.title, titleAttributes()));
    subtitleLabel_->setAttributedText(ui::NSAttributedString(model.subtitle, subtitleAttributes()));
    actionSwitch_->setOn(model.switchOn, false);
    onButtonTap_ = model.onButtonTap;
    layoutIfNeeded();
}

void TextSwitchView::prepareForReuse() {
    titleLabel_->setAttributedText(std::nullopt);
    subtitleLabel_->setAttributedText(std::nullopt);
    actionSwitch_->setOn(false, false);
    onButtonTap_ = nullptr;
}

void TextSwitchView::buttonAction(ui::UISwitch& sender) {
    if (onButtonTap_) onButtonTap_(sender.isOn());
}

}  // namespace zova
