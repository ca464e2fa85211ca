/*
 * Lays out the background-sounds sheet from its model: title, optional volume slider, scrolling
 * choices and optional closing button. The model supplies the starting selection and volume, and
 * the view's State values override them once the user picks a row or moves the slider. Each
 * interaction updates that State first and then calls the model's action, so the display doesn't
 * wait for the owner to answer. Selection also decides whether the slider is enabled.
 */
#include "Presentation/SharedElements/BackgroundSounds/BackgroundSoundsSheetView.hpp"

#include "Core/Theme/SheetTheme.hpp"
#include "declarative/Button.hpp"
#include "declarative/Color.hpp"
#include "declarative/Controls.hpp"
#include "declarative/Font.hpp"
#include "declarative/ForEach.hpp"
#include "declarative/Image.hpp"
#include "declarative/ScrollView.hpp"
#include "declarative/Shape.hpp"
#include "declarative/Stacks.hpp"
#include "declarative/Text.hpp"

namespace zova {
namespace {

using namespace declarative;

// Template rendering drops the image's own colours, so icons take the content colour set on the
// outer stack in body().
View icon(const std::string& name) {
    return Image(name)
        .resizable()
        .renderingMode(Image::TemplateRenderingMode::template_)
        .scaledToFit()
        .frame(SheetTheme::iconSide, SheetTheme::iconSide);
}

}  // namespace

bool BackgroundSoundsSheetView::isSelected(int row) const {
    // Once a row is picked, the model's marks are ignored altogether; otherwise the old row would
    // keep its checkmark beside the new one. `row` must be a valid index into the sheet's rows.
    if (pickedRow.get()) return *pickedRow.get() == row;
    return sheet.rows[static_cast<std::size_t>(row)].isSelected;
}

View BackgroundSoundsSheetView::sliderRow() const {
    // Dereferenced without a check, so body() calls this only when the sheet has a slider. Before
    // a pick the model's isEnabled decides below; afterwards picking row 0 disables the slider and
    // picking row 2 enables it.
    const auto& slider = *sheet.slider;
    // The slider works while a melody is chosen: the first row is "off".
    const bool enabled = pickedRow.get() ? *pickedRow.get() != 0 : slider.isEnabled;
    // `volume` starts at 0, which is also a level the user can choose, so a separate flag tells
    // whether it has been set. With a model value of 0.4, the slider shows 0.4 until the first
    // move, and then whatever was set, 0 included.
    const double shown = volumeTouched.get() ? volume.get() : slider.value;
    // The getter returns the level read for this build of the body, while the setter stores the
    // new level and reports every change. The closures capture copies of the State values and the
    // callback, not a pointer to this view.
    auto value = Binding<double>(
        [shown] { return shown; },
        [volume = volume, touched = volumeTouched, changed = slider.valueChanged](double level) {
            touched.set(true);
            volume.set(level);
            if (changed) changed(static_cast<float>(level));
        });
    auto editing = [volume = volume, touched = volumeTouched, start = slider.value,
                    finished = slider.valueFinished](bool isEditing) {
        // Editing is signalled at its start and its end; only the end is reported, giving one
        // final level per drag.
        if (isEditing || !finished) return;
        // If the slider is released without having changed, the model's starting level is reported
        // instead of the initial 0 in `volume`.
        finished(static_cast<float>(touched.get() ? volume.get() : start));
    };
    return HStack(SheetTheme::sliderSpacing,
                  {icon(slider.minimumImage), Slider(value, {0, 1}, editing), icon(slider.maximumImage)})
        .disabled(!enabled)
        .opacity(enabled ? 1 : SheetTheme::disabledOpacity)
        .padding(EdgeSet::horizontal, SheetTheme::sidePadding);
}

View BackgroundSoundsSheetView::row(int index) const {
    const auto& entry = sheet.rows[static_cast<std::size_t>(index)];
    std::vector<View> content;
    if (entry.image) content.push_back(icon(*entry.image));
    content.push_back(
        Text(entry.title).font(Font::system(SheetTheme::rowFontSize, Font::Weight::medium)).lineLimit(1));
    // The spacer takes up the free width, pushing the checkmark to the trailing edge and keeping
    // the title at the leading one.
    content.push_back(Spacer());
    if (isSelected(index)) content.push_back(icon(SoundsSheetModel::kSelectedImage));
    // The pick is stored before the action runs, so the checkmark moves whatever the action does.
    // Tapping the row that is already selected calls its action again.
    auto pick = [picked = pickedRow, index, action = entry.action] {
        picked.set(index);
        if (action) action();
    };
    // Equal minimum and maximum heights fix the row's height. The rectangular content shape makes
    // the empty stretch between title and checkmark tappable as well.
    return HStack(SheetTheme::rowContentSpacing, std::move(content))
        .padding(EdgeSet::horizontal, SheetTheme::rowInnerPadding)
        .frame(FlexibleFrame{
            .maxWidth = infinity, .minHeight = SheetTheme::rowHeight, .maxHeight = SheetTheme::rowHeight})
        .background(Color(SheetTheme::rowColor()), RoundedRectangle(SheetTheme::cornerRadius))
        .contentShape(Rectangle())
        .onTapGesture(std::move(pick));
}

View BackgroundSoundsSheetView::body() const {
    std::vector<View> sections;
    sections.push_back(Text(sheet.title)
                           .font(Font::system(SheetTheme::titleFontSize, Font::Weight::bold))
                           .padding(EdgeSet::top, SheetTheme::titleTopPadding));
    if (sheet.slider) sections.push_back(sliderRow());
    const int rows = static_cast<int>(sheet.rows.size());
    // Only the rows scroll; the title, slider and closing button stay in place however many
    // choices there are.
    sections.push_back(ScrollView(
        VStack(SheetTheme::rowSpacing, {ForEach(0, rows, [this](int index) { return row(index); })})
            .padding(EdgeSet::horizontal, SheetTheme::sidePadding)));
    if (sheet.closeButton) {
        // The button's own action runs before the sheet is dismissed, and either may be unset.
        // Both are captured as copies.
        auto close = [action = sheet.closeButton->action, dismiss = dismiss] {
            if (action) action();
            if (dismiss) dismiss();
        };
        sections.push_back(
            Button(close, Text(sheet.closeButton->title)
                              .font(Font::system(SheetTheme::buttonFontSize, Font::Weight::semibold))
                              .frame(FlexibleFrame{.maxWidth = infinity,
                                                   .minHeight = SheetTheme::buttonHeight,
                                                   .maxHeight = SheetTheme::buttonHeight})
                              .background(Color(SheetTheme::buttonColor()),
                                          RoundedRectangle(SheetTheme::cornerRadius)))
                .tint(Color(SheetTheme::contentColor()))
                .padding(EdgeSet::horizontal, SheetTheme::sidePadding)
                .padding(EdgeSet::bottom, SheetTheme::bottomPadding));
    }
    // The content colour set here reaches the title, row texts and template icons together; the
    // closing button sets its own tint above.
    return VStack(SheetTheme::sectionSpacing, std::move(sections))
        .foregroundColor(Color(SheetTheme::contentColor()))
        .frame(FlexibleFrame{.maxWidth = infinity, .maxHeight = infinity, .alignment = Alignment::top()})
        .background(Color(SheetTheme::backgroundColor()));
}

}  // namespace zova
