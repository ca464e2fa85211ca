/*
 * Builds the opened set's screen from the model's current state: a cover at the back and, over it,
 * a column of title, about block and programme, both inside one scroll view. The model decides the
 * order of the sections, the button's wording and what a tap does, while this code handles layout.
 * The transition values held by the model shape the cover and fade the column and background, so
 * the same views serve both the opening animation and the screen at rest. Tap closures hold the
 * model by shared pointer and not this struct, which may be gone by the time they run.
 */
#include "Views/CardSetViews/CardSetContentView.hpp"

#include <cmath>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/TextFonts.hpp"
#include "Core/Theme/ThemeManager.hpp"
#include "Presentation/SharedElements/Views/ActionButtons/ActionButtons.hpp"
#include "Presentation/SharedElements/Views/Images/URLCoverView.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "declarative/Color.hpp"
#include "declarative/Font.hpp"
#include "declarative/Image.hpp"
#include "declarative/LinearGradient.hpp"
#include "declarative/ScrollView.hpp"
#include "declarative/Shape.hpp"
#include "declarative/Stacks.hpp"
#include "declarative/Text.hpp"

namespace zova {

using namespace declarative;

namespace {

constexpr Theme theme = Theme::dark;
constexpr auto infinity = ui::CGFloat(INFINITY);

Color textColor() { return Color(ThemeManager::listTextColor(theme)); }

// Stretches the view to the offered width and keeps its content at the leading edge, so short
// texts don't shrink to their own size.
View fullWidth(View view) {
    return view.frame(FlexibleFrame{.maxWidth = infinity, .alignment = Alignment::leading()});
}

}  // namespace

// The programme leads just for a course whose first entry has been listened to. A course with a
// single entry keeps the about block first, because isContinuing needs at least two entries.
bool CardSetContentView::isAboutFirst() const {
    return viewModel->card().type != AppDomain::CardType::course || !viewModel->isContinuing();
}

View CardSetContentView::body() const {
    const bool pad = KitDevice::isPad();
    const auto inset = pad ? padInset : phoneInset;
    std::vector<View> rows;
    // The index passed on is the entry's position in setItems, the same one that the model's play,
    // isAvailable and isShowingTip take.
    for (std::size_t index = 0; index < viewModel->setItems().size(); ++index)
        rows.push_back(trackRow(viewModel->setItems()[index], index));
    auto tracks = VStack(HorizontalAlignment::leading, 0, {tracksTitle(), VStack(0, std::move(rows))});
    std::vector<View> sections{topSection()};
    // The tracks stack is moved from, so exactly one branch may use it.
    if (isAboutFirst()) {
        sections.push_back(aboutSection());
        sections.push_back(std::move(tracks));
    } else {
        sections.push_back(std::move(tracks));
        sections.push_back(aboutSection());
    }
    // While the screen grows out of its card (or shrinks onto it) only the cover shows at first.
    const auto contentAlpha = viewModel->cardTransition.contentAlpha.get();
    // The fade covers the column and, below, the screen's background with the same alpha, but not
    // the cover. At 0 the cover stands alone with whatever is behind the screen visible around it.
    auto column = VStack(HorizontalAlignment::leading, 0, std::move(sections))
                      .padding(EdgeInsets{0, inset, pad ? padBottomPadding : phoneBottomPadding, inset})
                      .opacity(contentAlpha);
    // The cover scrolls with the column; the title block overlaps its faded lower edge.
    return ScrollView(AxisSet::vertical, false, ZStack(Alignment::top(), {cover(), std::move(column)}))
        .ignoresSafeArea()
        .background(Color(ThemeManager::setBackgroundColor(theme)).opacity(contentAlpha));
}

// The height follows the transition's aspect: a width of 390 gives 390 at rest, and 585 while the
// aspect is 1.5. The dark shade and the fade are both scaled by headerOverlayAlpha, so at 0 the
// picture is bare and at 0.5 the shade is 0.15 * 0.5 = 0.075.
View CardSetContentView::cover() const {
    const auto& url = viewModel->card().cover.url;
    const Color background(ThemeManager::setBackgroundColor(theme));
    // Fades the cover into the screen's background over its lower half.
    const LinearGradient fade({GradientStop{background.opacity(0), 0},
                               GradientStop{background.opacity(0), 0.5}, GradientStop{background, 1}},
                              UnitPoint::top(), UnitPoint::bottom());
    const auto& transition = viewModel->cardTransition;
    const auto shading = transition.headerOverlayAlpha.get();
    // The picture is clipped to its frame before the overlays go on, and the rounded clip comes
    // last so that it cuts the picture and its shading alike.
    auto shown = View(URLCoverView{foundation::URL::make(url)})
                     .frame(coverWidth, coverWidth * transition.coverAspect.get())
                     .clipped()
                     .overlay(Color::black().opacity(coverShade * shading))
                     .overlay(Rectangle().fill(fade).opacity(shading));
    // Shaped as the card while it stands for the card: its corners read as the card's when shrunk.
    // Square otherwise, under the same clip: the cover stays the same view as it grows out of the
    // card, so its shading fades in with the reveal instead of showing whole on a new cover.
    const ui::CGFloat radius = transition.coverIsCard.get() ? transition.cornerRadius.get() : 0;
    return shown.clipShape(RoundedRectangle(radius, RoundedCornerStyle::continuous));
}

View CardSetContentView::topSection() const {
    const auto& card = viewModel->card();
    std::vector<View> stack{Text(card.title)
                                .font(TextFonts::heavy(titleSize))
                                .foregroundColor(textColor())
                                .multilineTextAlignment(TextAlignment::center)};
    if (card.subtitle)
        stack.push_back(Text(*card.subtitle)
                            .font(TextFonts::regular(bodySize))
                            .foregroundColor(textColor())
                            .multilineTextAlignment(TextAlignment::center));
    // The button's action keeps its own shared pointer, so the model stays alive as long as the
    // button can be pressed.
    auto model = viewModel;
    stack.push_back(View(PurpleActionButton{.title = localized(model->playButtonTitleKey()),
                                            .isDisabled = card.comingSoon,
                                            .isStretched = true,
                                            .isWhite = false,
                                            .image = std::nullopt,
                                            .sfImageName = std::string(model->playButtonSymbol()),
                                            .action = [model] { model->playMainAction(); }})
                        .padding(EdgeInsets{topSpacing, 0, 0, 0}));
    // Starts the title 64 points above the resting cover's lower edge: a width of 390 gives 326.
    // It uses the width and not the transition's aspect, so the title stays put while the cover
    // changes height. The maximum keeps the padding from going negative while coverWidth is below
    // 64, as with its default of 0.
    return VStack(HorizontalAlignment::center, topSpacing, std::move(stack))
        .frame(FlexibleFrame{.maxWidth = infinity})
        .padding(EdgeInsets{std::max<ui::CGFloat>(0, coverWidth - 64), 0, 0, 0});
}

View CardSetContentView::aboutSection() const {
    std::vector<View> about{fullWidth(Text(localized("set_aboutMeditationSetSection"))
                                          .font(TextFonts::bold(sectionTitleSize))
                                          .foregroundColor(textColor()))
                                .padding(EdgeInsets{sectionsSpacing, 0, 0, 0})};
    if (const auto& description = viewModel->card().description)
        about.push_back(fullWidth(
            Text(*description).font(TextFonts::regular(descriptionSize)).foregroundColor(textColor())));
    // The heading and description have their own stack for the 16-point gap between them. Narrator
    // rows bring their own top padding, so the outer stack adds no spacing.
    std::vector<View> stack{VStack(HorizontalAlignment::leading, topSpacing, std::move(about))};
    for (const auto& person : narrators) stack.push_back(narratorRow(person));
    return VStack(HorizontalAlignment::leading, 0, std::move(stack));
}

View CardSetContentView::narratorRow(const AppDomain::Person& person) const {
    std::vector<View> texts{
        fullWidth(Text(person.name).font(TextFonts::bold(descriptionSize)).foregroundColor(textColor())),
        fullWidth(Text(localized("set_courseAuthor"))
                      .font(TextFonts::regular(smallSize))
                      .foregroundColor(textColor()))};
    if (person.subtitle)
        texts.push_back(fullWidth(Text(*person.subtitle)
                                      .font(TextFonts::regular(smallSize))
                                      .foregroundColor(textColor())
                                      .opacity(0.5)));
    auto model = viewModel;
    // The text column is at least as tall as the avatar. The rectangular content shape is set
    // after the padding and before the gesture, so blank parts of the row and the gap above it
    // take taps too. The person is captured by value, since the closure outlives the reference
    // passed in.
    return HStack(VerticalAlignment::top, 12,
                  {View(URLCoverView{foundation::URL::make(person.avatar.url)})
                       .frame(avatarSide, avatarSide)
                       .clipShape(Circle()),
                   VStack(HorizontalAlignment::leading, 4, std::move(texts))
                       .frame(FlexibleFrame{.maxWidth = infinity, .minHeight = avatarSide})})
        .padding(EdgeInsets{narratorTopPadding, 0, 0, 0})
        .contentShape(Rectangle())
        .onTapGesture([model, person] { model->openNarrator(person); });
}

View CardSetContentView::tracksTitle() const {
    // The pointer refers into the model's own card, so nothing is copied. A card without content
    // falls through to the programme title.
    const auto* content = viewModel->card().content ? &*viewModel->card().content : nullptr;
    const bool sounds = content && (content->kind() == AppDomain::Content::Kind::soundSet ||
                                    content->kind() == AppDomain::Content::Kind::sound);
    return fullWidth(Text(localized(sounds ? "set_tracksSectionTitle" : "set_meditationSetProgrammeSection"))
                         .font(TextFonts::bold(sectionTitleSize))
                         .foregroundColor(textColor()))
        .padding(EdgeInsets{sectionsSpacing, 0, 8, 0});
}

}  // namespace zova
