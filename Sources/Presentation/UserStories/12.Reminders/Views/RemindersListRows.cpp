#include "Presentation/UserStories/12.Reminders/Views/RemindersListRows.hpp"

#include "Core/Theme/Palette.hpp"
#include "Core/Theme/TextFonts.hpp"
#include "declarative/Color.hpp"
#include "declarative/Controls.hpp"
#include "declarative/Font.hpp"
#include "declarative/Stacks.hpp"
#include "declarative/Text.hpp"

namespace zova {

using namespace declarative;

namespace {

constexpr double kDimmed = 0.5;
// Pickers sit 8 points into the row above and below, so the row is 16 points shorter.
constexpr CGFloat kPickerInset = -8;

}  // namespace

View RowNormalText::body() const {
    return Text(text).font(TextFonts::regular(15)).foregroundColor(Color(Palette::text()));
}

View RowSubText::body() const {
    return Text(text).font(TextFonts::regular(12)).foregroundColor(Color(Palette::muted()));
}

View ToggleRow::body() const {
    std::vector<View> lines{RowNormalText{title}};
    if (subtitle) lines.push_back(RowSubText{*subtitle});
    return Toggle(isOn,
                  VStack(HorizontalAlignment::leading, 5, std::move(lines)).opacity(disabled ? kDimmed : 1))
        .tint(Color(Palette::tag()))
        .disabled(disabled);
}

View DatePickerRow::body() const {
    return DatePicker(RowNormalText{title}, date, DatePickerComponents::hourAndMinute)
        .tint(Color(Palette::accent()))
        .opacity(disabled ? kDimmed : 1)
        .padding(EdgeSet::vertical, kPickerInset)
        .disabled(disabled);
}

View StepperRow::body() const {
    return Stepper(RowNormalText{title}, value, lowest, highest, 1)
        .tint(Color(Palette::accent()))
        .opacity(disabled ? kDimmed : 1)
        .disabled(disabled);
}

}  // namespace zova
