/*
 * Fills a given view with a column of sample cards and presents a separate e-mail verified card.
 * Small builders each make one part with its content, and buildCardsPage adds the parts to the
 * view and chains them from top to bottom with constraints. The margin and card height are shared
 * between the drawn picture and the constraints, so the two agree on a 390-point page.
 */
#include "SampleSheetCards.hpp"

#include <string>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/ComponentsFactory/ComponentsFactory.hpp"
#include "Presentation/SharedElements/EmailVerified/EmailVerifiedViewController.hpp"
#include "Presentation/SharedElements/Views/ButtonsSelector/ButtonsSelectorView.hpp"
#include "Presentation/SharedElements/Views/GreetingsView/GreetingsView.hpp"
#include "Presentation/SharedElements/Views/ImageAndTitle/ImageAndTitleContainerView.hpp"
#include "Presentation/SharedElements/Views/Walkthrough/PatricianView.hpp"
#include "ui/CGGradient.hpp"
#include "ui/UIGraphicsImageRenderer.hpp"

namespace zova {

namespace {

constexpr ui::CGFloat margin = 16, gap = 16, selectorHeight = 40, cardHeight = 300;

// A night sky with a moon and hills, standing in for a walkthrough photograph.
ui::UIImage nightScene(ui::CGSize size) {
    // Later shapes cover earlier ones, so the order is sky, moon, far hill, near hill. The hills
    // are ellipses running past the bottom edge, so only their tops show: at 358 by 300 the first
    // spans 186 to 396 in height and the second 210 to 390.
    return ui::UIGraphicsImageRenderer(size).image([size](ui::UIGraphicsImageRendererContext& context) {
        auto& cg = context.cgContext();
        const ui::CGGradient sky{{Palette::accent().cgColor(), Palette::screenBackground().cgColor()}, {}};
        cg.drawLinearGradient(sky, {0, 0}, {0, size.height});
        cg.setFillColor(ui::UIColor(1, 0.93, 0.75, 1));
        cg.fillEllipse({{size.width * 0.62, size.height * 0.14}, {56, 56}});
        cg.setFillColor(Palette::separator());
        cg.fillEllipse({{-size.width * 0.2, size.height * 0.62}, {size.width * 0.9, size.height * 0.7}});
        cg.setFillColor(Palette::rowBackground());
        cg.fillEllipse({{size.width * 0.35, size.height * 0.7}, {size.width, size.height * 0.6}});
    });
}

std::shared_ptr<ui::UIView> selector() {
    enum class Way { email, phone };
    auto view = ButtonsSelectorView<Way>::make({Way::email, Way::phone}, [](Way way) {
        return localized(way == Way::email ? "kitSample_selectorEmail" : "kitSample_selectorPhone");
    });
    // Selects by position in the list passed to make, so 0 is the e-mail choice.
    view->select(0);
    return view;
}

std::shared_ptr<ui::UIView> card() {
    auto card = PatricianView::make();
    // The picture is drawn at 390 - 2 * 16 = 358 by 300 points, the size the constraints give the
    // card on a 390-point page, so it need not be stretched there.
    card->backgroundImageView()->setImage(nightScene({390 - 2 * margin, cardHeight}));
    card->configure({.name = localized("kitSample_cardTitle"), .field = localized("kitSample_cardSubtitle")});
    return card;
}

std::shared_ptr<ui::UIView> foldedComment() {
    auto label = ui::UILabel::make();
    const auto font = ui::UIFont::systemFont(15);
    const std::string comment = localized("kitSample_comment");
    label->setFont(font);
    label->setTextColor(Palette::text());
    label->setText(comment);
    // The line limit is worked out from the text and font, so both must be the ones the label was
    // given above.
    label->setNumberOfLines(
        static_cast<std::size_t>(HistoryCommentFolding::numberOfLines(comment, font, true)));
    return label;
}

}  // namespace

void buildCardsPage(const std::shared_ptr<ui::UIView>& view) {
    view->setOverrideUserInterfaceStyle(ui::UIUserInterfaceStyle::dark);
    auto greetings = GreetingsView::make({.componentsFactory = std::make_shared<ComponentsFactory>(),
                                          .isSignedOutOrAnonymous = [] { return true; }});
    greetings->configure({.greeting = localized("kitSample_greeting"), .showsGiftButton = true});
    auto choice = selector();
    auto walkthrough = card();
    auto comment = foldedComment();
    // The list type is spelled out because greetings has a different pointer type from the others.
    // All parts must be in the view before the constraints that link them are activated.
    for (const auto& part :
         std::initializer_list<std::shared_ptr<ui::UIView>>{greetings, choice, walkthrough, comment}) {
        part->setTranslatesAutoresizingMaskIntoConstraints(false);
        view->addSubview(part);
    }
    // Each part hangs from the one above: the greeting takes 0 to 180, the selector 196 to 236,
    // the card 252 to 552, and the comment starts at 568. The comment has no height constraint, so
    // its text and line limit decide it, and its sides are inset by 16 + 8 = 24.
    ui::NSLayoutConstraint::activate({
        greetings->topAnchor().constraintEqualTo(view->topAnchor()),
        greetings->leadingAnchor().constraintEqualTo(view->leadingAnchor()),
        greetings->trailingAnchor().constraintEqualTo(view->trailingAnchor()),
        greetings->heightAnchor().constraintEqualToConstant(180),
        choice->topAnchor().constraintEqualTo(greetings->bottomAnchor(), gap),
        choice->leadingAnchor().constraintEqualTo(view->leadingAnchor(), margin),
        choice->trailingAnchor().constraintEqualTo(view->trailingAnchor(), -margin),
        choice->heightAnchor().constraintEqualToConstant(selectorHeight),
        walkthrough->topAnchor().constraintEqualTo(choice->bottomAnchor(), gap),
        walkthrough->leadingAnchor().constraintEqualTo(view->leadingAnchor(), margin),
        walkthrough->trailingAnchor().constraintEqualTo(view->trailingAnchor(), -margin),
        walkthrough->heightAnchor().constraintEqualToConstant(cardHeight),
        comment->topAnchor().constraintEqualTo(walkthrough->bottomAnchor(), gap),
        comment->leadingAnchor().constraintEqualTo(view->leadingAnchor(), margin + 8),
        comment->trailingAnchor().constraintEqualTo(view->trailingAnchor(), -margin - 8),
    });
}

void presentSampleEmailVerifiedCard() {
    EmailVerifiedViewController::presentEntry(localized("kitSample_verifiedTitle"), "anna@example.com",
                                              ui::UIImage::named("icon_email_verified"), nullptr);
}

}  // namespace zova
