// What a history row shows: its texts, its picture or emoji, and its timeline marks.
#include <algorithm>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Fonts.hpp"
#include "Presentation/UserStories/17.Rate/Controller/Children/RateTags/RateTagTitles.hpp"
#include "Presentation/UserStories/22.Calendar/Views/CalendarColors.hpp"
#include "Presentation/UserStories/22.Calendar/Views/HistoryDateView.hpp"
#include "Services/ContentAPI/Domain/CardType.hpp"
#include "imageloader/DownsamplingImageProcessor.hpp"
#include "ui/UIFont.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UITapGestureRecognizer.hpp"
#include "ui/UIViewGestureRecognizers.hpp"

namespace zova {

namespace {

// The sizes are in points. kFadeIn is in seconds and is used only by the transition of a
// downloaded picture.
constexpr ui::CGFloat kDateSize = 11;
constexpr ui::CGFloat kTitleSize = 15;
constexpr ui::CGFloat kSmallSize = 12;
constexpr ui::CGFloat kEmojiSize = 28;
constexpr ui::CGFloat kPictureRadius = 10;
constexpr double kFadeIn = 0.3;
constexpr double kImageTimeout = 30;

// Only spaces, tabs and line ends count as blank, and blanks between words stay. Text made up of
// blanks alone returns empty at once, because substr would throw if it started at npos. For "  hi
// \n", first is 2 and the last kept character is at 3, so 3 - 2 + 1 = 2 characters are copied.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A card type's display name; a type the app does not know shows as it is stored.
std::string typeName(const std::string& raw) {
    const auto type = AppDomain::cardTypeFromRawValue(raw);
    return type ? AppDomain::localizedTypeName(*type) : raw;
}

// A line count of 0 means no limit, so the label wraps as far as its text needs.
void styleLabel(ui::UILabel& label, const ui::UIFont& font, const ui::UIColor& colour, std::size_t lines) {
    label.setFont(font);
    label.setTextColor(colour);
    label.setNumberOfLines(lines);
}

}  // namespace

// Styles the views and builds the tree, then ends in prepareForReuse so that a fresh row starts in
// the same state as a recycled one. That last call needs the tree in place, since it swaps the
// image view inside imageAndTitleView_.
void HistoryDateView::build() {
    setBackgroundColor(ui::UIColor::clear());
    styleLabel(*dateLabel_, Fonts::bold(kDateSize), CalendarColors::text(), 1);
    styleLabel(*titleLabel_, Fonts::bold(kTitleSize), CalendarColors::text(), 2);
    styleLabel(*typeLabel_, Fonts::regular(kSmallSize), CalendarColors::active(), 0);
    styleLabel(*subtitleLabel_, Fonts::regular(kSmallSize), CalendarColors::muted(), 2);
    styleLabel(*commentLabel_, Fonts::regular(commentSize), CalendarColors::text(), 0);
    emojiLabel_->setFont(Fonts::regular(kEmojiSize));
    emojiLabel_->setTextAlignment(ui::NSTextAlignment::center);
    imageView_->contentMode = ui::UIViewContentMode::scaleAspectFill;
    imageView_->setClipsToBounds(true);
    imageView_->layer()->setCornerRadius(kPictureRadius);
    // The label sits inside the cover, so hiding or showing emojiCover_ is enough to switch the
    // emoji.
    emojiCover_->addSubview(emojiLabel_);
    tagListView_->apply(TagListView::Kind::calendar);
    // With interaction off, a touch on a tag falls through to imageAndTitleView_, which carries
    // the row's tap recogniser.
    tagListView_->isUserInteractionEnabled = false;
    rangeView_->setBackgroundColor(CalendarColors::band());
    bigCircleView_->setBackgroundColor(CalendarColors::active());
    bigCircleView_->layer()->setCornerRadius(bigCircleSide / 2);
    smallCircleView_->layer()->setCornerRadius(smallCircleSide / 2);
    // Adding order is stacking order: the band lies lowest, the two lines cross it, and the
    // circles cover the line ends. The date and the content are added later and so draw above all
    // of these.
    for (const auto& view :
         {rangeView_, topToImageLineView_, imageToBottomLineView_, smallCircleView_, bigCircleView_})
        addSubview(view);
    for (const auto& view :
         std::vector<std::shared_ptr<ui::UIView>>{imageView_, emojiCover_, habitIndicatorView_, titleLabel_,
                                                  typeLabel_, subtitleLabel_, tagListView_, commentLabel_})
        imageAndTitleView_->addSubview(view);
    addSubview(dateLabel_);
    addSubview(imageAndTitleView_);
    prepareForReuse();
}

// Brings the row back to an empty state. The timeline colours, onTapAction and the tap recogniser
// are not touched here; configure repaints the first and rebuilds the last.
void HistoryDateView::prepareForReuse() {
    dateLabel_->setText("");
    dated_ = false;
    imageView_->removeFromSuperview();
    // The image view is replaced, not just emptied. A load begun for the previous row was given
    // the old view, so a late result has no route to the new one. The new view needs the same
    // styling that build gave the first.
    imageView_ = URLImageView::make();
    imageView_->contentMode = ui::UIViewContentMode::scaleAspectFill;
    imageView_->setClipsToBounds(true);
    imageView_->layer()->setCornerRadius(kPictureRadius);
    // Index 0 keeps the picture behind the emoji cover and the habit indicator, as in build.
    imageAndTitleView_->insertSubview(imageView_, 0);
    imageView_->setBackgroundColor(CalendarColors::screen());
    emojiCover_->setHidden(true);
    habitIndicatorView_->clear();
    titleLabel_->setText("");
    subtitleLabel_->setText("");
    subtitleLabel_->setHidden(true);
    typeLabel_->setHidden(true);
    tagListView_->setHidden(true);
    tagListView_->removeAllTags(false);
    commentLabel_->setHidden(true);
    comment_.clear();
    commentFolded_ = false;
    bigCircleView_->setHidden(true);
    rangeView_->setHidden(true);
}

// onTapAction must be set before this call, since updateTap adds a recogniser only if there is an
// action. The layout is forced at the end, so the frames already fit the new content on return.
void HistoryDateView::configure(const ConfigurationModel& model) {
    // Records whether a date was given at all, which the label cannot tell: a missing date and an
    // empty one both show as "".
    dated_ = model.dateFullString.has_value();
    dateLabel_->setText(model.dateFullString.value_or(""));
    showTexts(model);
    showComment(model);
    applyTimeline(model);
    showPicture(model);
    updateTap();
    setNeedsLayout();
    layoutIfNeeded();
}

// Tags take the place of the subtitle. With a comment but no tags the subtitle label is left as it
// is, which is empty after prepareForReuse. Only with neither is the model's subtitle shown.
void HistoryDateView::showTexts(const ConfigurationModel& model) {
    titleLabel_->setText(model.title);
    typeLabel_->setText(model.cardType ? typeName(*model.cardType) : "");
    typeLabel_->setHidden(!model.cardType);
    const auto& mood = model.rawMoodModel;
    const bool hasTags = mood && !mood->tags.empty();
    const bool hasComment = mood && !mood->comment.empty();
    tagListView_->setHidden(!hasTags);
    commentLabel_->setHidden(!hasComment);
    if (hasTags) {
        subtitleLabel_->setText("");
        // Clearing first keeps tags from piling up when a row is configured twice without a reuse
        // between.
        tagListView_->removeAllTags(false);
        for (const auto tag : mood->tags) tagListView_->addTag(localizedTitle(tag));
        tagListView_->rearrange();
    } else if (!hasComment) {
        subtitleLabel_->setText(model.subtitle.value_or(""));
    }
    // Reads the label back, so it has to come after the branches above have settled the text.
    subtitleLabel_->setHidden(subtitleLabel_->text().empty());
}

void HistoryDateView::showComment(const ConfigurationModel& model) {
    comment_ = model.rawMoodModel ? trimmed(model.rawMoodModel->comment) : std::string();
    const bool hasComment = model.rawMoodModel && !model.rawMoodModel->comment.empty();
    const auto width = ui::UIScreen::main()->bounds().size.width;
    // Folding needs more lines than foldedCommentLines; a comment of exactly that many stays open.
    // The count uses the text as stored, before trimming, and the screen's width, which is known
    // before the row has been laid out.
    commentFolded_ = hasComment && model.expandable &&
                     commentLineCount(model.rawMoodModel->comment, width, isPad_) > foldedCommentLines;
    // The label gets the whole text even when folded; only the flag records the fold.
    commentLabel_->setText(comment_);
}

// Lasts until the next configure, which works the flag out again and may fold the comment once
// more.
void HistoryDateView::unfoldComment() {
    commentFolded_ = false;
    commentLabel_->setText(comment_);
    setNeedsLayout();
}

// timeline(model) makes the decisions and this method only paints them; the result stays in
// timeline_.
void HistoryDateView::applyTimeline(const ConfigurationModel& model) {
    timeline_ = timeline(model);
    bigCircleView_->setHidden(!timeline_.bigCircleShown);
    // Every mark other than active gives the inactive colour here, and both circles and the top
    // line share it.
    const auto marks =
        timeline_.circlesAndTopLine == Mark::active ? CalendarColors::active() : CalendarColors::inactive();
    bigCircleView_->setBackgroundColor(marks);
    smallCircleView_->setBackgroundColor(marks);
    topToImageLineView_->setBackgroundColor(marks);
    switch (timeline_.bottomLine) {
        // The line keeps the colour it was last given.
        case Mark::unchanged:
            break;
        case Mark::clear:
            imageToBottomLineView_->setBackgroundColor(ui::UIColor::clear());
            break;
        case Mark::active:
        case Mark::inactive:
            imageToBottomLineView_->setBackgroundColor(
                timeline_.bottomLine == Mark::active ? CalendarColors::active() : CalendarColors::inactive());
            break;
    }
    rangeView_->setHidden(timeline_.band == BandShape::hidden);
    auto* band = rangeView_->layer().get();
    switch (timeline_.band) {
        // The y axis points down, so the MaxY corners are the bottom ones.
        case BandShape::roundedBottom:
            band->setMaskedCorners(ui::CACornerMask::layerMinXMaxYCorner |
                                   ui::CACornerMask::layerMaxXMaxYCorner);
            band->setCornerRadius(bandRadius);
            break;
        case BandShape::roundedTop:
            band->setMaskedCorners(ui::CACornerMask::layerMinXMinYCorner |
                                   ui::CACornerMask::layerMaxXMinYCorner);
            band->setCornerRadius(bandRadius);
            break;
        // Both corner settings are reset, because a recycled row may still carry the rounding of
        // its last band.
        case BandShape::fullHeight:
        case BandShape::hidden:
            band->setMaskedCorners(ui::CACornerMask::none);
            band->setCornerRadius(0);
            break;
    }
}

// A picture address wins over an emoji, and a named image is applied over either. The first three
// lines clear the previous picture, so a model with none of them shows just the screen colour.
void HistoryDateView::showPicture(const ConfigurationModel& model) {
    imageView_->setImage(std::nullopt);
    imageView_->setBackgroundColor(CalendarColors::screen());
    emojiCover_->setHidden(true);
    if (!model.imageURL && model.moodEmoji) {
        imageView_->setBackgroundColor(ui::UIColor::clear());
        emojiCover_->setHidden(false);
        emojiLabel_->setText(*model.moodEmoji);
        if (model.rawMoodModel)
            habitIndicatorView_->update(personalGoal,
                                        CalendarHabitIndicator::hasHabitTag(*model.rawMoodModel));
    } else if (model.imageURL) {
        imageView_->setBackgroundColor(CalendarColors::loadingImage());
        imageloader::ImageOptions options;
        options.downloader =
            AppImageDownloaders::named(AppImageDownloaders::zovaImageDownloader, 1, kImageTimeout);
        const auto scale = ui::UIScreen::main()->scale();
        // The target size is in pixels: at a scale of 3, a side of 40 points would become 120
        // pixels. The scaleFactor below carries the same scale.
        options.processor = std::make_shared<imageloader::DownsamplingImageProcessor>(
            ui::CGSize{pictureSide * scale, pictureSide * scale});
        options.scaleFactor = scale;
        options.cacheOriginalImage = true;
        options.transition = imageloader::ImageTransition::fade(kFadeIn);
        imageView_->setAlpha(1);
        URLImageView::load(imageView_, *model.imageURL, std::move(options));
    }
    // This is a separate test, not another branch, so it applies whatever ran above. A name that
    // finds no image leaves the picture alone but still resets the background.
    if (model.image) {
        if (auto image = ui::UIImage::named(*model.image)) imageView_->setImage(*image);
        imageView_->setBackgroundColor(CalendarColors::screen());
    }
}

// The old recogniser goes first, otherwise each configure would add another and one tap would run
// the action several times.
void HistoryDateView::updateTap() {
    if (tap_) ui::removeGestureRecognizer(*imageAndTitleView_, tap_);
    tap_.reset();
    if (!onTapAction) return;
    auto tap = std::make_shared<ui::UITapGestureRecognizer>();
    // The view owns the recogniser and the recogniser owns the closure, so a strong capture would
    // keep the row alive for good. The action is looked up at the time of the tap, so one set
    // later replaces the earlier one.
    std::weak_ptr<HistoryDateView> weak = std::static_pointer_cast<HistoryDateView>(shared_from_this());
    tap->addTarget([weak](ui::UIGestureRecognizer&) {
        if (auto self = weak.lock(); self && self->onTapAction) self->onTapAction();
    });
    tap_ = tap;
    ui::addGestureRecognizer(imageAndTitleView_, tap);
}

}  // namespace zova
