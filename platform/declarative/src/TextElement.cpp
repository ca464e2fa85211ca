/*
 * Turns a text specification and the surrounding environment into a configured label, and measures
 * that label for layout. Each modifier of `Text` copies the specification, changes one field and
 * builds a new `Text` around a new description. `apply` merges the specification with the
 * environment and drops the remembered sizes when something that affects them has changed.
 * `measure` answers from those sizes where it can and asks the label otherwise, so it relies on
 * `apply` having set the label up.
 */
#include <algorithm>

#include "Element.hpp"
#include "declarative/ShapeStyle.hpp"
#include "declarative/Text.hpp"
#include "foundation/TextCase.hpp"
#include "ui/NSAttributedString.hpp"
#include "ui/UILabel.hpp"

namespace declarative {

namespace detail {
namespace {

class TextElement;

struct TextDescription final : BuiltinDescription<TextDescription, TextElement> {
    Text::Spec spec;
};

ui::NSTextAlignment textAlignment(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::leading:
            return ui::NSTextAlignment::left;
        case TextAlignment::center:
            return ui::NSTextAlignment::center;
        case TextAlignment::trailing:
            return ui::NSTextAlignment::right;
    }
    // Reached just for a value outside the three enumerators, which the switch does not rule out.
    return ui::NSTextAlignment::left;
}

// Text is a label: as wide as its longest line up to the width offered, wrapping beyond it.
class TextElement final : public Element {
public:
    TextElement() : Element(typeid(TextDescription)) {
        label_->setNumberOfLines(0);
        label_->isUserInteractionEnabled = false;
    }
    std::shared_ptr<ui::UIView> view() const override { return label_; }

protected:
    void apply(const std::shared_ptr<const ViewDescription>& description, UpdateContext& context) override {
        const auto& spec = static_cast<const TextDescription&>(*description).spec;
        const auto& environment = context.environment;
        // The text's own font goes before the environment's, with body as the last resort. The
        // weight is applied on top afterwards in the same order of preference, so it also changes
        // a font that was given explicitly.
        auto font = (spec.font ? *spec.font : environment.font.value_or(Font::body())).uiFont();
        if (spec.weight)
            font = font.withWeight(*spec.weight);
        else if (environment.fontWeight)
            font = font.withWeight(*environment.fontWeight);
        if (spec.italic) font = font.withItalic(true);
        ui::UIColor color = ui::UIColor::label();
        if (spec.color)
            color = spec.color->uiColor();
        else if (environment.foregroundStyle)
            color = environment.foregroundStyle->representativeColor().uiColor();
        // Comes last so that a disabled text is dimmed even when it has a colour of its own.
        if (!environment.isEnabled) color = ui::UIColor::tertiaryLabel();
        std::string text = spec.text;
        // Done before the signature is built, so the signature holds the text as shown and a
        // change of case also drops the old sizes.
        if (environment.textCase == TextCase::uppercase)
            text = foundation::uppercased(text);
        else if (environment.textCase == TextCase::lowercase)
            text = foundation::lowercased(text);

        // Holds the inputs that the measured size depends on. Colour and alignment are left out
        // because they do not change it; a new setting that does must be added, or old sizes would
        // be returned.
        const Signature signature{text, font, spec.strikethrough, environment.lineLimit,
                                  environment.minimumScaleFactor};
        if (!(signature == signature_)) {
            signature_ = signature;
            measured_.clear();
            ideal_.reset();
        }
        applyAnimated(context.animation, [&] {
            if (spec.strikethrough) {
                ui::TextAttributes attributes;
                attributes.strikethroughStyle = ui::NSUnderlineStyle::single;
                label_->setAttributedText(ui::NSAttributedString(text, attributes));
            } else if (label_->text() != text) {
                label_->setText(text);
            }
            if (!(label_->font() == font)) label_->setFont(font);
            if (!(label_->textColor() == color)) label_->setTextColor(color);
            label_->setTextAlignment(textAlignment(environment.multilineTextAlignment));
            // Clamped before the cast, since a negative int would wrap to a huge unsigned count.
            // To the label 0 means no limit, so no limit, 0 and negative values all end up the
            // same.
            label_->setNumberOfLines(environment.lineLimit ? std::size_t(std::max(0, *environment.lineLimit))
                                                           : 0);
            // A factor of 1 or more turns shrinking off and puts the label's factor back to 0,
            // which clears what an earlier update may have set.
            const bool shrinks = environment.minimumScaleFactor < 1;
            label_->setAdjustsFontSizeToFitWidth(shrinks);
            label_->setMinimumScaleFactor(shrinks ? environment.minimumScaleFactor : 0);
        });
    }

    // Measuring shapes the text, which is costly: sizes are kept until the text or its look
    // changes, and any width at least the one-line width gives that one line at once.
    CGSize measure(ProposedViewSize proposal) override {
        // Empty text takes no room at all, not even the height of a line.
        if (label_->text().empty()) return {0, 0};
        const CGFloat width = proposal.width.value_or(ui::UIView::layoutFittingExpandedSize.width);
        // An unspecified and an infinite width both become the same large finite width, so both
        // lead to the ideal size.
        const CGFloat limit = std::isinf(width) ? ui::UIView::layoutFittingExpandedSize.width : width;
        if (limit <= 0) return {0, 0};
        if (!ideal_) ideal_ = fit(ui::UIView::layoutFittingExpandedSize.width);
        // With an ideal width of 120, offers of 120 and 200 return the ideal size at once, while
        // 80 goes on to the list of narrower widths.
        if (limit >= ideal_->width) return *ideal_;
        for (const auto& [measuredWidth, size] : measured_) {
            if (measuredWidth == limit) return size;
        }
        const auto size = fit(limit);
        // At most eight widths are kept. The one added first goes first, and a hit does not move
        // an entry back.
        if (measured_.size() >= 8) measured_.erase(measured_.begin());
        measured_.emplace_back(limit, size);
        return size;
    }

private:
    struct Signature {
        std::string text;
        ui::UIFont font = ui::UIFont::systemFont(17);
        bool strikethrough = false;
        std::optional<int> lineLimit;
        CGFloat minimumScaleFactor = 1;
        friend bool operator==(const Signature&, const Signature&) = default;
    };
    // The label already rounds up to whole pixels.
    CGSize fit(CGFloat limit) const {
        auto fitted = label_->sizeThatFits({limit, ui::UIView::layoutFittingExpandedSize.height});
        // Rounding up can pass the limit: an answer of 80.5 for a limit of 80.2 is reported as
        // 80.2, so the text never claims more width than it was offered.
        fitted.width = std::min(fitted.width, limit);
        return fitted;
    }

    Signature signature_;
    std::optional<CGSize> ideal_;
    // Pairs of offered width and resulting size, for widths below the ideal one, valid for the
    // current signature.
    std::vector<std::pair<CGFloat, CGSize>> measured_;
    std::shared_ptr<ui::UILabel> label_ = ui::UILabel::make();
};

std::shared_ptr<TextDescription> describe(const Text::Spec& spec) {
    auto description = std::make_shared<TextDescription>();
    description->spec = spec;
    return description;
}

}  // namespace
}  // namespace detail

namespace {
Text::Spec specOf(std::string text) {
    Text::Spec spec;
    spec.text = std::move(text);
    return spec;
}
}  // namespace

Text::Text(std::string text) : Text(specOf(std::move(text))) {}
// The base class is initialised first, so `describe` copies the specification before it is moved
// into the member.
Text::Text(Spec spec) : View(detail::describe(spec)), spec_(std::move(spec)) {}

Text Text::font(const Font& font) const {
    auto spec = spec_;
    spec.font = font;
    return Text(std::move(spec));
}
Text Text::fontWeight(Font::Weight weight) const {
    auto spec = spec_;
    // Kept apart from the font, so a later call to `font` does not undo it and the order of the
    // two calls does not matter.
    spec.weight = weight;
    return Text(std::move(spec));
}
Text Text::italic() const {
    auto spec = spec_;
    spec.italic = true;
    return Text(std::move(spec));
}
Text Text::foregroundColor(const Color& color) const {
    auto spec = spec_;
    spec.color = color;
    return Text(std::move(spec));
}
Text Text::strikethrough(bool active) const {
    auto spec = spec_;
    // Passing false takes back an earlier true, which `italic` offers no way to do.
    spec.strikethrough = active;
    return Text(std::move(spec));
}

}  // namespace declarative
