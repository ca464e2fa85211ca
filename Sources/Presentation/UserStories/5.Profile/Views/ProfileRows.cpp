/*
 * Draws the icon, the tappable chevron row, the health switch and the footer link of the profile
 * list. iconTitle() is shared by the chevron row and the switch, so their icon and title keep the
 * same spacing and colours. Each body copies the callbacks it needs into its closures instead of
 * capturing this, and checks them before calling, since calling an empty std::function throws.
 */
#include "Presentation/UserStories/5.Profile/Views/ProfileRows.hpp"

#include "Core/Theme/Palette.hpp"
#include "Core/Theme/TextFonts.hpp"
#include "Presentation/SharedElements/PressEffects/DeclarativePressFeedback.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "declarative/Button.hpp"
#include "declarative/Color.hpp"
#include "declarative/Controls.hpp"
#include "declarative/Image.hpp"
#include "declarative/Shape.hpp"
#include "declarative/Stacks.hpp"
#include "declarative/Text.hpp"

namespace zova {

using namespace declarative;

namespace {

constexpr double kPressedOpacity = 0.75;
constexpr ui::CGFloat kBodySize = 15;
constexpr ui::CGFloat kSubtitleSize = 12;
// The pressed-row wrapper takes the list's row insets away; the row puts the usual ones back.
constexpr EdgeInsets kChevronRowPadding{11, 20, 11, 16};

// A model without an image adds no placeholder, so its title starts at the leading edge where an
// icon would otherwise sit.
View iconTitle(const ProfileRowModel& model, const Font& font) {
    std::vector<View> parts;
    if (model.image) parts.push_back(ProfileRowIcon{*model.image, model.imageRendering});
    parts.push_back(Text(model.title).font(font).foregroundColor(Color(Palette::text())));
    return HStack(VerticalAlignment::center, 8, std::move(parts));
}

}  // namespace

View ProfileRowIcon::body() const {
    using Mode = Image::TemplateRenderingMode;
    // Only a template image takes on the tint colour set below; an original one keeps its own
    // colours.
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
        lines.push_back(Text(*model.subtitle)
                            .font(TextFonts::regular(kSubtitleSize))
                            .foregroundColor(Color(subtitleColor)));
    // The spacer takes up the free width, which pushes the description and the chevron to the
    // trailing edge.
    std::vector<View> row{VStack(HorizontalAlignment::leading, 5, std::move(lines)), Spacer()};
    if (model.description)
        row.push_back(Text(*model.description)
                          .font(TextFonts::regular(kBodySize))
                          .foregroundColor(Color(Palette::muted()))
                          .padding(EdgeSet::horizontal, 8));
    row.push_back(Image::system("chevron.right")
                      .imageScale(ImageScale::small)
                      .foregroundColor(Color(Palette::muted())));
    auto run = action;
    // The padding sits inside the button's label and the rectangular content shape covers it, so
    // taps on the insets and on the empty middle of the row count too. The plain style keeps the
    // button from restyling the label.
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
    // A temporary row model lets the switch reuse iconTitle(). Its image rendering stays at the
    // default, template_, so the icon is tinted.
    ProfileRowModel label;
    label.title = model.title;
    label.image = model.image;
    // Whether the switch can be used follows the model's enabled flag, the same one that
    // ProfileFeedItem compares and writes into its description.
    return Toggle(Binding<bool>([state] { return state.get(); },
                                [state, action](bool value) {
                                    // A write of the value already held is dropped, so the action
                                    // runs only on a real change: with the state on, setting true
                                    // does nothing, while setting false stores it and calls
                                    // action(false).
                                    if (state.get() == value) return;
                                    // The state is stored before the action runs, so anything the
                                    // action causes to read the switch finds the new position.
                                    state.set(value);
                                    if (action) action(value);
                                }),
                  iconTitle(label, TextFonts::regular(kBodySize)))
        .tint(Color(Palette::tag()))
        .disabled(!model.enabled);
}

View ProfileFooterLink::body() const {
    auto run = action;
    // The vertical padding and content shape make the tap area larger than the text. Equal minimum
    // and maximum heights then fix the link's height, so stacked links stay evenly spaced. The
    // leading padding is 24 from system 26 on and 44 before it.
    return Button(
               [run] {
                   if (run) run();
               },
               Text(model.title)
                   .font(TextFonts::regular(kBodySize))
                   .foregroundColor(Color(Palette::muted()))
                   .padding(EdgeSet::leading, KitDevice::isSystem26OrLater() ? 24 : 44)
                   .padding(EdgeSet::vertical, 5)
                   .contentShape(Rectangle()))
        .buttonStyle(ButtonStyle::plain())
        .frame(FlexibleFrame{.minHeight = height, .maxHeight = height});
}

}  // namespace zova
