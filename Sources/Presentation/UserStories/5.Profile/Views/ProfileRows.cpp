#include "Presentation/UserStories/5.Profile/Views/ProfileRows.hpp"

#include "Core/Theme/Palette.hpp"
#include "Presentation/SharedElements/PressEffects/DeclarativePressFeedback.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "declarative/Button.hpp"
#include "declarative/Color.hpp"
#include "declarative/Controls.hpp"
#include "declarative/ForEach.hpp"
#include "declarative/Image.hpp"
#include "declarative/ScrollView.hpp"
#include "declarative/Shape.hpp"
#include "declarative/Stacks.hpp"
#include "declarative/Text.hpp"

namespace zova {

using namespace declarative;

namespace {

constexpr double kPressedOpacity = 0.75;
constexpr ui::CGFloat kBodySize = 15;
constexpr ui::CGFloat kSubtitleSize = 12;
constexpr ui::CGFloat kFigureSize = 32;
constexpr ui::CGFloat kCardTextTop = 18;
// The pager's side margins leave a quarter of what a 206-point card does not fill.
constexpr ui::CGFloat kCardWidth = 206;
constexpr ui::CGFloat kMarginShare = 0.25;
// The pressed-row wrapper takes the list's row insets away; the row puts the usual ones back.
constexpr EdgeInsets kChevronRowPadding{11, 20, 11, 16};

View iconTitle(const ProfileRowModel& model, const Font& font) {
    std::vector<View> parts;
    if (model.image) parts.push_back(ProfileRowIcon{*model.image, model.imageRendering});
    parts.push_back(Text(model.title).font(font).foregroundColor(Color(Palette::text())));
    return HStack(VerticalAlignment::center, 8, std::move(parts));
}

}  // namespace

View ProfileRowIcon::body() const {
    using Mode = Image::TemplateRenderingMode;
    const auto mode =
        rendering == ProfileRowModel::ImageRendering::original ? Mode::original : Mode::template_;
    return Image(image)
        .renderingMode(mode)
        .resizable()
        .scaledToFit()
        .frame(side, side)
        .foregroundColor(Color(Palette::tint()));
}

View ProfileChevronRow::body() const {
    std::vector<View> lines{iconTitle(model, titleFont)};
    if (model.subtitle)
        lines.push_back(
            Text(*model.subtitle).font(Font::system(kSubtitleSize)).foregroundColor(Color(subtitleColor)));
    std::vector<View> row{VStack(HorizontalAlignment::leading, 5, std::move(lines)), Spacer()};
    if (model.description)
        row.push_back(Text(*model.description)
                          .font(Font::system(kBodySize))
                          .foregroundColor(Color(Palette::muted()))
                          .padding(EdgeSet::horizontal, 8));
    row.push_back(Image::system("chevron.right")
                      .imageScale(ImageScale::small)
                      .foregroundColor(Color(Palette::muted())));
    auto run = action;
    return SelectableRow{Button(
                             [run] {
                                 if (run) run();
                             },
                             HStack(VerticalAlignment::center, std::nullopt, std::move(row))
                                 .padding(kChevronRowPadding)
                                 .contentShape(Rectangle()))
                             .buttonStyle(ButtonStyle::plain())
                             .tint(Color(Palette::white()))};
}

View ProfileToggleRow::body() const {
    auto state = isOn;
    auto action = model.onButtonTap;
    ProfileRowModel label;
    label.title = model.title;
    label.image = model.image;
    return Toggle(Binding<bool>([state] { return state.get(); },
                                [state, action](bool value) {
                                    if (state.get() == value) return;
                                    state.set(value);
                                    if (action) action(value);
                                }),
                  iconTitle(label, Font::system(kBodySize)))
        .tint(Color(Palette::tag()))
        .disabled(!model.enabled);
}

// The award picture behind, the figure and its label in front of it.
View ProfileStatCard::body() const {
    return ZStack({Image("stat_card_award"), VStack(HorizontalAlignment::center, 2,
                                                    {Text(model.score)
                                                         .font(Font::system(kFigureSize, Font::Weight::heavy))
                                                         .foregroundColor(Color(Palette::text())),
                                                     Text(model.label)
                                                         .font(Font::system(kBodySize))
                                                         .foregroundColor(Color(Palette::text()))
                                                         .multilineTextAlignment(TextAlignment::center)})
                                                 .padding(EdgeSet::top, kCardTextTop)});
}

View ProfileStatsPager::body() const {
    const auto count = static_cast<int>(items.size());
    const auto current = currentIndex.get();
    auto cards = ForEach(0, count, [this](int index) {
        return View(ProfileStatCard{items[static_cast<std::size_t>(index)]})
            .containerRelativeFrame(AxisSet::horizontal)
            .id(AnyHashable(index));
    });
    auto dots = HStack(VerticalAlignment::center, dotSpacing,
                       {ForEach(0, count,
                                [current](int index) {
                                    const auto colour =
                                        isDotLit(current, index) ? Palette::tint() : Palette::rowPressed();
                                    return Circle().fill(Color(colour)).frame(dotSide, dotSide);
                                })})
                    .animation(Animation::easeInOut(dotAnimation), current);
    const ui::CGFloat margin = std::max<ui::CGFloat>(0, (screenWidth - kCardWidth) * kMarginShare);
    return VStack(HorizontalAlignment::center, 16,
                  {ScrollView(AxisSet::horizontal, false, HStack(0, {cards}).scrollTargetLayout())
                       .scrollIndicators(ScrollIndicatorVisibility::hidden)
                       .contentMargins(EdgeSet::horizontal, margin, ContentMarginPlacement::scrollContent)
                       .scrollTargetBehavior(ScrollTargetBehavior::viewAligned())
                       .scrollClipDisabled()
                       .scrollPosition(currentIndex.binding()),
                   dots});
}

View ProfileFooterLink::body() const {
    auto run = action;
    return Button(
               [run] {
                   if (run) run();
               },
               Text(model.title)
                   .font(Font::system(kBodySize))
                   .foregroundColor(Color(Palette::muted()))
                   .padding(EdgeSet::leading, KitDevice::isSystem26OrLater() ? 24 : 44)
                   .padding(EdgeSet::vertical, 5)
                   .contentShape(Rectangle()))
        .buttonStyle(ButtonStyle::plain())
        .frame(FlexibleFrame{.minHeight = height, .maxHeight = height});
}

}  // namespace zova
