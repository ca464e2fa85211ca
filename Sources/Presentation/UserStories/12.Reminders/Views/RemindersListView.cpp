#include "Presentation/UserStories/12.Reminders/Views/RemindersListView.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Palette.hpp"
#include "Core/Theme/TextFonts.hpp"
#include "Presentation/UserStories/12.Reminders/Views/RemindersListRows.hpp"
#include "declarative/Color.hpp"
#include "declarative/Font.hpp"
#include "declarative/List.hpp"
#include "declarative/Stacks.hpp"
#include "declarative/Text.hpp"

namespace zova {

using namespace declarative;
using State = RemindersListViewModel::State;

namespace {

// The two rows of settings share their look: the row colour and faint separators.
View styledSection(std::vector<View> rows, bool newBarMetrics) {
    const double separator = newBarMetrics ? 0.05 : 0.12;
    for (auto& row : rows) {
        row = row.listRowBackground(Color(Palette::rowBackground()))
                  .listRowSeparatorTint(
                      Color(Palette::fixed(Palette::listSeparator()).withAlphaComponent(separator)),
                      {VerticalEdge::top, VerticalEdge::bottom});
    }
    return Section(std::move(rows));
}

}  // namespace

double RemindersListView::titleTopPadding() const {
    const double notch = metrics.newBarMetrics && metrics.isPhone ? 8 : 0;
    return notch + metrics.statusBarHeight + (metrics.isPhone ? 20 : 48);
}

double RemindersListView::topContentMargin() const {
    const double notch = metrics.newBarMetrics && metrics.isPhone ? 8 : 0;
    const double bar = metrics.newBarMetrics ? 54 : 44;
    if (viewModel->state() == State::selectMeditationTime) return titleTopPadding() + 70;
    return notch + metrics.statusBarHeight + bar + (metrics.isPhone ? 32 : 48);
}

View RemindersListView::meditationSection() const {
    auto model = viewModel;
    const bool off = !model->remindersIsOn();
    return styledSection(
        {ToggleRow{Binding<bool>([model] { return model->remindersIsOn(); },
                                 [model](bool value) { model->setRemindersIsOn(value); }),
                   localized("reminders_dailyMeditation"), localized("reminders_dailyMeditation_subtitle"),
                   false},
         DatePickerRow{Binding<foundation::Date>(
                           [model] { return model->remindersTriggerTime(); },
                           [model](foundation::Date value) { model->setRemindersTriggerTime(value); }),
                       localized("reminders_timeForMeditation"), off},
         ToggleRow{Binding<bool>([model] { return model->remindersCalendarIsOn(); },
                                 [model](bool value) { model->setRemindersCalendarIsOn(value); }),
                   localized("reminders_addToCalendar"), std::nullopt, off}},
        metrics.newBarMetrics);
}

View RemindersListView::affirmationSection() const {
    auto model = viewModel;
    const bool off = !model->affirmationsIsOn();
    const auto perDay = static_cast<int>(model->affirmationsPerDay());
    return styledSection(
        {ToggleRow{Binding<bool>([model] { return model->affirmationsIsOn(); },
                                 [model](bool value) { model->setAffirmationsIsOn(value); }),
                   localized("reminders_affirmations"), localized("reminders_affirmations_subtitle"), false},
         StepperRow{Binding<int>([model] { return static_cast<int>(model->affirmationsPerDay()); },
                                 [model](int value) { model->setAffirmationsPerDay(value); }),
                    localized("reminders_perDay", perDay), 1, 10, off},
         DatePickerRow{Binding<foundation::Date>(
                           [model] { return model->affirmationsFromTime(); },
                           [model](foundation::Date value) { model->setAffirmationsFromTime(value); }),
                       localized("reminders_start"), off},
         DatePickerRow{Binding<foundation::Date>(
                           [model] { return model->affirmationsToTime(); },
                           [model](foundation::Date value) { model->setAffirmationsToTime(value); }),
                       localized("reminders_finish"), off}},
        metrics.newBarMetrics);
}

View RemindersListView::title() const {
    return Text(localized("aftersession_reminders_title"))
        .font(TextFonts::bold(25))
        .foregroundColor(Color(Palette::text()))
        .padding(EdgeSet::top, titleTopPadding())
        .padding(EdgeSet::horizontal, metrics.isPhone ? 24 : 36);
}

View RemindersListView::body() const {
    const bool proposing = viewModel->state() == State::selectMeditationTime;
    auto list = List({meditationSection(), affirmationSection()})
                    .preferredColorScheme(ColorScheme::dark)
                    .listStyle(ListStyle::insetGrouped)
                    .scrollContentBackground(Visibility::hidden)
                    .background(Color(Palette::screenBackground()), EdgeSet::all)
                    .scrollDisabled(proposing)
                    .contentMargins(EdgeSet::top, topContentMargin(), ContentMarginPlacement::scrollContent);
    std::vector<View> layers{list};
    if (proposing) layers.push_back(title());
    return ZStack(Alignment::topLeading(), std::move(layers)).ignoresSafeArea(EdgeSet::top);
}

}  // namespace zova
