/*
 * Lays out a narrator's portrait, name and description in one column and fills it from a model.
 * The constraints are made once, and configure changes only their constants, the texts and the
 * picture. The mode and border it stores are read later by layoutSubviews, which draws the ring
 * and rounds the portrait.
 */
#include "Presentation/UserStories/23.DictorInfo/Views/DictorInfoView.hpp"

#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "ui/NSParagraphStyle.hpp"
#include "ui/UIColor.hpp"
#include "ui/UIFont.hpp"

namespace zova {
namespace {

constexpr double kImageTimeout = 30;

// The attributed text carries its own font, colour and centring, which take the place of the plain
// label styles set in build.
ui::NSAttributedString text(const std::string& value, ui::UIFont font) {
    ui::TextAttributes attributes;
    attributes.font = std::move(font);
    attributes.foregroundColor = Palette::fixed(Palette::text());
    ui::NSParagraphStyle paragraph;
    paragraph.lineSpacing = 0;
    paragraph.alignment = ui::NSTextAlignment::center;
    attributes.paragraphStyle = paragraph;
    return ui::NSAttributedString(value, attributes);
}

}  // namespace

// The constraints and subviews come from build, so a view constructed directly would have null
// constraints when configure runs.
std::shared_ptr<DictorInfoView> DictorInfoView::make() {
    auto view = std::make_shared<DictorInfoView>();
    view->build();
    return view;
}

void DictorInfoView::build() {
    setBackgroundColor(ui::UIColor::clear());
    imageView_->contentMode = ui::UIViewContentMode::scaleAspectFill;
    imageView_->setClipsToBounds(true);
    imageView_->setBackgroundColor(Palette::fixed(Palette::portraitPlaceholder()));
    titleLabel_->setFont(Fonts::regular(15));
    titleLabel_->setTextColor(Palette::fixed(Palette::text()));
    titleLabel_->setNumberOfLines(1);
    descriptionLabel_->setFont(Fonts::regular(17));
    descriptionLabel_->setTextColor(Palette::fixed(Palette::text()));
    descriptionLabel_->setNumberOfLines(0);
    for (const auto& child :
         {std::static_pointer_cast<ui::UIView>(imageView_), std::static_pointer_cast<ui::UIView>(titleLabel_),
          std::static_pointer_cast<ui::UIView>(descriptionLabel_)}) {
        child->setTranslatesAutoresizingMaskIntoConstraints(false);
        addSubview(child);
    }
    // These four constraints are kept because configure resizes through them. Both sides start at
    // 0, so the portrait takes no room until a full model arrives.
    avatarWidth_ = imageView_->widthAnchor().constraintEqualToConstant(0);
    avatarHeight_ = imageView_->heightAnchor().constraintEqualToConstant(0);
    titleTop_ = titleLabel_->topAnchor().constraintEqualTo(imageView_->bottomAnchor());
    descriptionTop_ = descriptionLabel_->topAnchor().constraintEqualTo(titleLabel_->bottomAnchor());
    // The chain runs unbroken from top to bottom, which lets the card's height be measured from
    // its content. In full mode that is 24 + 160 + 40 + 16 + 24 = 264 points plus the heights of
    // the two texts.
    ui::NSLayoutConstraint::activate({
        imageView_->topAnchor().constraintEqualTo(topAnchor(), edgeInset),
        imageView_->centerXAnchor().constraintEqualTo(centerXAnchor()),
        avatarWidth_,
        avatarHeight_,
        titleTop_,
        titleLabel_->leadingAnchor().constraintEqualTo(leadingAnchor(), edgeInset),
        titleLabel_->trailingAnchor().constraintEqualTo(trailingAnchor(), -edgeInset),
        descriptionTop_,
        descriptionLabel_->leadingAnchor().constraintEqualTo(leadingAnchor(), edgeInset),
        descriptionLabel_->trailingAnchor().constraintEqualTo(trailingAnchor(), -edgeInset),
        descriptionLabel_->bottomAnchor().constraintEqualTo(bottomAnchor(), -edgeInset),
    });
}

// Only full mode writes texts and sizes; the other modes empty both labels and leave the constants
// as they were.
void DictorInfoView::configure(const ConfigurationModel& model) {
    if (model.mode == Mode::full) {
        titleLabel_->setAttributedText(text(model.dictor.name, Fonts::bold(25)));
        // Without a description the label keeps what it showed.
        if (model.dictor.description)
            descriptionLabel_->setAttributedText(text(*model.dictor.description, Fonts::regular(17)));
        avatarWidth_->setConstant(fullAvatarSide);
        avatarHeight_->setConstant(fullAvatarSide);
        titleTop_->setConstant(fullTitleGap);
        descriptionTop_->setConstant(fullDescriptionGap);
    } else {
        titleLabel_->setAttributedText(ui::NSAttributedString());
        descriptionLabel_->setAttributedText(ui::NSAttributedString());
    }
    // Stored before the layout below, because layoutSubviews reads both to decide on the ring.
    mode_ = model.mode;
    bordered_ = model.bordered;
    layoutIfNeeded();
    loadAvatar(model.dictor);
}

void DictorInfoView::loadAvatar(const AppDomain::Person& dictor) {
    // Not an address: the portrait keeps whatever it showed.
    auto url = foundation::URL::make(dictor.avatar.url);
    // An empty address is refused as well as one that does not parse.
    if (!url || dictor.avatar.url.empty()) return;
    imageloader::ImageOptions options;
    options.downloader =
        AppImageDownloaders::named(AppImageDownloaders::zovaImageDownloader, 1, kImageTimeout);
    URLImageView::load(imageView_, *url, std::move(options));
}

// Clears what is visible; the mode, the border flag and the constraint constants stay until the
// next configure.
void DictorInfoView::prepareForReuse() {
    imageView_->setImage(std::nullopt);
    titleLabel_->setAttributedText(ui::NSAttributedString());
    descriptionLabel_->setAttributedText(ui::NSAttributedString());
    imageView_->layer()->setBorderColor(ui::UIColor::clear().cgColor());
    imageView_->layer()->setBorderWidth(0);
}

// The base call comes first so that the portrait's bounds are current when the radius is taken
// from them: a side of 160 gives a radius of 80.
void DictorInfoView::layoutSubviews() {
    UIView::layoutSubviews();
    // The ring needs both the wrapped mode and the border flag; a bordered full card has none.
    const bool ring = mode_ == Mode::wrapped && bordered_;
    imageView_->layer()->setBorderColor(ring ? ui::UIColor::white().cgColor()
                                             : ui::UIColor::clear().cgColor());
    imageView_->layer()->setBorderWidth(ring ? 1 : 0);
    // A circle at every size.
    imageView_->layer()->setCornerRadius(imageView_->bounds().height() / 2);
    imageView_->layer()->setMasksToBounds(true);
}

}  // namespace zova
