#include "Presentation/SharedElements/BackgroundSounds/BackgroundSoundsSheetView.hpp"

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

constexpr double kIconSide = 24;
constexpr double kRowHeight = 52;
constexpr double kSidePadding = 20;
constexpr double kCornerRadius = 14;

Color sheetBackground() { return Color(0.11, 0.12, 0.26); }
Color rowBackground() { return Color(1, 1, 1, 0.06); }

View icon(const std::string& name) {
    return Image(name)
        .resizable()
        .renderingMode(Image::TemplateRenderingMode::template_)
        .scaledToFit()
        .frame(kIconSide, kIconSide);
}

}  // namespace

bool BackgroundSoundsSheetView::isSelected(int row) const {
    if (pickedRow.get()) return *pickedRow.get() == row;
    return sheet.rows[static_cast<std::size_t>(row)].isSelected;
}

View BackgroundSoundsSheetView::sliderRow() const {
    const auto& slider = *sheet.slider;
    // The slider works while a melody is chosen: the first row is "off".
    const bool enabled = pickedRow.get() ? *pickedRow.get() != 0 : slider.isEnabled;
    const double shown = volumeTouched.get() ? volume.get() : slider.value;
    auto value = Binding<double>(
        [shown] { return shown; },
        [volume = volume, touched = volumeTouched, changed = slider.valueChanged](double level) {
            touched.set(true);
            volume.set(level);
            if (changed) changed(static_cast<float>(level));
        });
    auto editing = [volume = volume, touched = volumeTouched, start = slider.value,
                    finished = slider.valueFinished](bool isEditing) {
        if (isEditing || !finished) return;
        finished(static_cast<float>(touched.get() ? volume.get() : start));
    };
    return HStack(12, {icon(slider.minimumImage), Slider(value, {0, 1}, editing), icon(slider.maximumImage)})
        .disabled(!enabled)
        .opacity(enabled ? 1 : 0.4)
        .padding(EdgeSet::horizontal, kSidePadding);
}

View BackgroundSoundsSheetView::row(int index) const {
    const auto& entry = sheet.rows[static_cast<std::size_t>(index)];
    std::vector<View> content;
    if (entry.image) content.push_back(icon(*entry.image));
    content.push_back(Text(entry.title).font(Font::system(17, Font::Weight::medium)).lineLimit(1));
    content.push_back(Spacer());
    if (isSelected(index)) content.push_back(icon(ActionSheetModel::kSelectedImage));
    auto pick = [picked = pickedRow, index, action = entry.action] {
        picked.set(index);
        if (action) action();
    };
    return HStack(14, std::move(content))
        .padding(EdgeSet::horizontal, 16)
        .frame(FlexibleFrame{.maxWidth = infinity, .minHeight = kRowHeight, .maxHeight = kRowHeight})
        .background(rowBackground(), RoundedRectangle(kCornerRadius))
        .contentShape(Rectangle())
        .onTapGesture(std::move(pick));
}

View BackgroundSoundsSheetView::body() const {
    std::vector<View> sections;
    sections.push_back(
        Text(sheet.title).font(Font::system(20, Font::Weight::bold)).padding(EdgeSet::top, 24));
    if (sheet.slider) sections.push_back(sliderRow());
    const int rows = static_cast<int>(sheet.rows.size());
    sections.push_back(ScrollView(VStack(8, {ForEach(0, rows, [this](int index) { return row(index); })})
                                      .padding(EdgeSet::horizontal, kSidePadding)));
    if (sheet.closeButton) {
        auto close = [action = sheet.closeButton->action, dismiss = dismiss] {
            if (action) action();
            if (dismiss) dismiss();
        };
        sections.push_back(
            Button(close, Text(sheet.closeButton->title)
                              .font(Font::system(17, Font::Weight::semibold))
                              .frame(FlexibleFrame{.maxWidth = infinity, .minHeight = 50, .maxHeight = 50})
                              .background(Color(1, 1, 1, 0.14), RoundedRectangle(kCornerRadius)))
                .tint(Color::white())
                .padding(EdgeSet::horizontal, kSidePadding)
                .padding(EdgeSet::bottom, 12));
    }
    return VStack(16, std::move(sections))
        .foregroundColor(Color::white())
        .frame(FlexibleFrame{.maxWidth = infinity, .maxHeight = infinity, .alignment = Alignment::top()})
        .background(sheetBackground());
}

}  // namespace zova
