/*
 * Builds the footer as a text view whose two phrases carry links. The static content method
 * composes the coloured sentence, and make wires it up with a delegate that refuses editing and
 * passes a tapped URL to the caller's callback. The view holds that delegate in links_ for as long
 * as it lives.
 */
#include "Presentation/UserStories/13.Login/Views/TermsAndPrivacyView.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "Presentation/UserStories/13.Login/Views/AttributedTextHelpers.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UITextViewDelegate.hpp"

namespace zova {

// Editing never begins; a link opens its page.
class TermsAndPrivacyView::Links final : public ui::UITextViewDelegate {
public:
    explicit Links(std::function<void(const std::string&)> openLink) : openLink_(std::move(openLink)) {}
    bool textViewShouldBeginEditing(ui::UITextView&) override { return false; }
    bool shouldInteractWith(ui::UITextView&, const std::string& url, ui::NSRange,
                            ui::UITextItemInteraction) override {
        // An empty callback is allowed; the tap then calls nothing.
        if (openLink_) openLink_(url);
        return true;
    }

private:
    std::function<void(const std::string&)> openLink_;
};

TermsAndPrivacyView::TermsAndPrivacyView(Private) : textView_(ui::UITextView::make()) {}

ui::NSAttributedString TermsAndPrivacyView::content(const std::string& termsURL,
                                                    const std::string& privacyURL) {
    ui::NSParagraphStyle centred;
    centred.alignment = ui::NSTextAlignment::center;
    ui::NSMutableAttributedString text(
        localized("login_terms_footer"),
        {.font = Fonts::regular(fontSize), .foregroundColor = Palette::muted(), .paragraphStyle = centred});
    // The helpers receive each phrase's wording, not a range, so the translated footer has to
    // contain the same words as these two strings.
    const auto terms = localized("subscriptions_termsOfUse");
    const auto privacy = localized("subscriptions_policyPrivacy");
    setColor(text, Palette::link(), {terms, privacy});
    addLink(text, termsURL, terms);
    addLink(text, privacyURL, privacy);
    return text;
}

std::shared_ptr<TermsAndPrivacyView> TermsAndPrivacyView::make(
    const std::string& termsURL, const std::string& privacyURL,
    std::function<void(const std::string&)> openLink) {
    auto view = std::make_shared<TermsAndPrivacyView>(Private{});
    auto& text = view->textView_;
    // Text views do not retain their delegate, so links_ must own it or taps would go unanswered.
    view->links_ = std::make_shared<Links>(std::move(openLink));
    text->delegate = view->links_;
    // Links in a text view respond to taps only while it is not editable.
    text->setEditable(false);
    // With scrolling off the text view reports its full text height, which the top and bottom
    // constraints pass on to this view.
    text->setScrollEnabled(false);
    text->setBackgroundColor(ui::UIColor::clear());
    // A text view draws links with these attributes over the string's own, so the link colour is
    // repeated here.
    text->linkTextAttributes = {.foregroundColor = Palette::link()};
    text->setAttributedText(content(termsURL, privacyURL));
    text->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The text must be inside the view before the constraints are activated, as they need a common
    // ancestor.
    view->addSubview(text);
    const auto side = KitDevice::isPad() ? padSideInset : phoneSideInset;
    ui::NSLayoutConstraint::activate({
        text->topAnchor().constraintEqualTo(view->topAnchor()),
        text->bottomAnchor().constraintEqualTo(view->bottomAnchor()),
        text->leadingAnchor().constraintEqualTo(view->leadingAnchor(), side),
        text->trailingAnchor().constraintEqualTo(view->trailingAnchor(), -side),
    });
    return view;
}

}  // namespace zova
