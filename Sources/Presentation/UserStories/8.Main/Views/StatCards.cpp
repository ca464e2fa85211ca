/*
 * Builds the rows of a settings-like list: a button row with a chevron, a switch row and padded
 * trailing text. Both rows copy their callbacks into the closures they hand out, so a tap or a
 * change does not need the row value itself, and an empty callback is allowed.
 */
#include "Presentation/UserStories/8.Main/Views/StatCards.hpp"

#include "Core/Theme/Palette.hpp"
#include "Core/Theme/TextFonts.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "declarative/Button.hpp"
#include "declarative/Color.hpp"
#include "declarative/Controls.hpp"
#include "declarative/Font.hpp"
#include "declarative/Image.hpp"
#include "declarative/Stacks.hpp"
#include "declarative/Text.hpp"

namespace zova {

using namespace declarative;

View RowWithChevron::body() const {
    std::vector<View> lines{Text(title).font(TextFonts::body()).foregroundColor(Color::white())};
    // A present but empty subtitle still adds its line; leaving it out takes a missing value.
    // Without a colour of its own it uses the link colour.
    if (subtitle)
        lines.push_back(Text(*subtitle)
                            .font(TextFonts::subheadline())
                            .foregroundColor(Color(subtitleColor.value_or(Palette::link()))));
    auto run = action;
    return Button(
               [run] {
                   if (run) run();
               },
               HStack(VerticalAlignment::center, 8,
                      {VStack(HorizontalAlignment::leading, 2, std::move(lines)), Spacer(),
                       Image::system("chevron.right").foregroundColor(Color::white())}))
        .buttonStyle(ButtonStyle::plain())
        .opacity(dimmed.get() ? 0.75 : 1);
}

View RowWithToggle::body() const {
    std::vector<View> label;
    if (icon) label.push_back(Image::system(*icon).foregroundColor(Color::white()));
    label.push_back(Text(title).foregroundColor(Color::white()));
    auto change = onChange;
    auto bound = isOn;
    return Toggle(Binding<bool>([bound] { return bound.get(); },
                                [bound, change](bool value) {
                                    // The value is stored before the callback runs, so a callback
                                    // that reads the bound state already finds the new value.
                                    // Changing the state elsewhere does not go through here and so
                                    // does not call it.
                                    bound.set(value);
                                    if (change) change(value);
                                }),
                  HStack(VerticalAlignment::center, 8, std::move(label)))
        .padding(EdgeSet::top, 18);
}

View trailingText(View text) {
    // The two paddings add up because each wraps the result of the one before.
    return text.padding(EdgeSet::leading, KitDevice::isSystem26OrLater() ? 24 : 44)
        .padding(EdgeSet::vertical, 5);
}

}  // namespace zova
