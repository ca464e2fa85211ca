#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/UITextView.hpp"
#include "ui/UIView.hpp"

namespace zova {

// The small centred footer of the sign-in screen: continuing means agreeing to the terms of use
// and the privacy policy, both phrases links to their pages. It never edits; a tapped link goes
// to `openLink` (the browser).
class TermsAndPrivacyView : public ui::UIView {
public:
    static constexpr ui::CGFloat phoneSideInset = 24;
    static constexpr ui::CGFloat padSideInset = 80;
    static constexpr ui::CGFloat fontSize = 12;

    struct Private {};
    explicit TermsAndPrivacyView(Private);
    // `termsURL`, `privacyURL`: the two pages' addresses.
    static std::shared_ptr<TermsAndPrivacyView> make(const std::string& termsURL,
                                                     const std::string& privacyURL,
                                                     std::function<void(const std::string&)> openLink);

    const std::shared_ptr<ui::UITextView>& textView() const { return textView_; }
    // The sentence with its coloured phrases and links.
    static ui::NSAttributedString content(const std::string& termsURL, const std::string& privacyURL);

private:
    class Links;
    std::shared_ptr<ui::UITextView> textView_;
    std::shared_ptr<Links> links_;
};

}  // namespace zova
