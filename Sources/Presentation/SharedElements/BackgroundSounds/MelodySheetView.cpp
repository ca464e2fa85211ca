/*
 * Builds the sheet from a shared view model: `body` gives the glass sheet a closure that stacks
 * `volumeRow` above `list`, and `list` turns the model's `rows()` into one `row` apiece. The
 * chosen sound and the volume live in the model alone. The views read them while being built and
 * write back through its setters, which also report the change to the model's owner. The closures
 * behind the controls hold the model weakly, while the content closure in `body` shares ownership
 * of it.
 */
#include "Presentation/SharedElements/BackgroundSounds/MelodySheetView.hpp"

#include <map>
#include <string>

#include "Core/Theme/Palette.hpp"
#include "Core/Theme/PaletteColor.hpp"
#include "Core/Theme/TextFonts.hpp"
#include "Core/Theme/ThemeManager.hpp"
#include "Presentation/SharedElements/GlassSheet/GlassActionSheet.hpp"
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

using namespace declarative;

namespace {

using Model = std::shared_ptr<MelodySheetViewModel>;

// The sheet's icons are template images: they take the sheet's (light) text colour.
View icon(const std::string& name) {
    return Image(name)
        .renderingMode(Image::TemplateRenderingMode::template_)
        .foregroundStyle(Color::primary());
}

// The slider keeps no value of its own: the binding reads the model's volume and sends each new
// value to `setSoundVolume`, which stores and reports it. If the model is gone, reading gives 0
// and writing does nothing.
View volumeRow(const Model& model) {
    std::weak_ptr<MelodySheetViewModel> weak = model;
    auto volume = Binding<double>(
        [weak] {
            auto held = weak.lock();
            return held ? static_cast<double>(held->soundVolume()) : 0.0;
        },
        [weak](double value) {
            if (auto held = weak.lock()) held->setSoundVolume(static_cast<float>(value));
        });
    // Only the end of editing matters here. In a drag from 0.5 to 0.8 the binding's setter reports
    // the values on the way, and the call with `isEditing` false then reports the stored 0.8 once
    // as final.
    auto editing = [weak](bool isEditing) {
        if (auto held = weak.lock(); held && !isEditing) held->finishVolumeChange();
    };
    auto slider =
        Slider(volume, {0, 1}, editing).tint(Color(Palette::tag())).disabled(model->sliderDisabled());
    return HStack(VerticalAlignment::center, MelodySheetView::sliderSpacing,
                  {icon("icon_sound_off"), std::move(slider), icon("icon_sound_on")})
        .padding(EdgeSet::top, MelodySheetView::sliderTopPadding)
        .padding(EdgeSet::horizontal, MelodySheetView::sliderSidePadding);
}

// The label is collected as a list because two of its parts are optional: the icon is left out
// when the melody names no image, the checkmark when the row isn't chosen.
View row(const Model& model, const MelodyFile& melody) {
    std::vector<View> label;
    if (!melody.imageName.empty()) label.push_back(icon(melody.imageName));
    label.push_back(Text(melody.title)
                        .font(TextFonts::regular(MelodySheetView::rowFontSize))
                        .foregroundStyle(Color::primary())
                        .lineLimit(1));
    // Takes up the free width, so the title stays at the leading edge and the checkmark at the
    // trailing one.
    label.push_back(Spacer());
    if (model->isSelected(melody))
        label.push_back(Image::system("checkmark")
                            .font(TextFonts::semibold(MelodySheetView::checkmarkFontSize))
                            .foregroundColor(Color::white()));
    std::weak_ptr<MelodySheetViewModel> weak = model;
    // The closure keeps its own copy of the melody, since `rows()` returns a temporary list that
    // is gone by the time the row is pressed.
    auto choose = [weak, melody] {
        if (auto held = weak.lock()) held->setSelectedMelody(melody);
    };
    // The rectangular content shape makes the whole row pressable, including the empty stretch
    // between title and checkmark. The fixed height comes after the vertical padding, so the
    // padding is part of the 42 points and not added to them.
    return Button(std::move(choose),
                  HStack(VerticalAlignment::center, MelodySheetView::rowContentSpacing, std::move(label))
                      .padding(EdgeSet::vertical, MelodySheetView::rowVerticalPadding)
                      .padding(EdgeSet::horizontal, MelodySheetView::rowSidePadding)
                      .frame(FixedFrame{.height = MelodySheetView::rowHeight})
                      .contentShape(Rectangle()))
        .buttonStyle(ButtonStyle::plain());
}

View list(const Model& model) {
    // A row is known by its title; a repeated title (the same sound under two keys, say) is
    // told apart by how often it came before, so every row shows.
    std::vector<std::pair<AnyHashable, View>> rows;
    std::map<std::string, int> seen;
    for (const auto& melody : model->rows()) {
        const int repeat = seen[melody.title]++;
        // Three rows titled "Rain" get the ids "Rain", "Rain#1" and "Rain#2". The ids follow list
        // order, so reordering equal titles swaps their identities.
        auto id = repeat == 0 ? melody.title : melody.title + "#" + std::to_string(repeat);
        rows.emplace_back(AnyHashable(std::move(id)), row(model, melody));
    }
    // The 14 points of vertical padding sit inside the scrolled stack and move with the rows,
    // while the bottom margin of 16 applies to the scroll indicator only.
    return ScrollView(AxisSet::vertical, true,
                      VStack(HorizontalAlignment::center, MelodySheetView::rowSpacing,
                             {ForEachIdentified(std::move(rows))})
                          .padding(EdgeSet::vertical, MelodySheetView::listVerticalPadding))
        .scrollIndicators(ScrollIndicatorVisibility::visible)
        .contentMargins(EdgeSet::bottom, MelodySheetView::indicatorBottomMargin,
                        ContentMarginPlacement::scrollIndicators)
        .background(Color::black().opacity(MelodySheetView::listShade));
}

}  // namespace

View MelodySheetView::body() const {
    auto model = viewModel;
    std::weak_ptr<MelodySheetViewModel> weak = model;
    // The rows are made inside the closure, so each call reads the model's current choice, volume
    // and slider state.
    auto content = [model] {
        return VStack(HorizontalAlignment::leading, contentSpacing, {volumeRow(model), list(model)})
            .frame(FlexibleFrame{.maxWidth = infinity});
    };
    // The tap outside reads the model's closure when it happens.
    auto tapOutside = [weak] {
        if (auto held = weak.lock(); held && held->onTapOutside()) held->onTapOutside()();
    };
    return View(GlassActionSheet{content, tapOutside, false});
}

}  // namespace zova
