/*
 * Draws the status and novelty badges of a card. `CardStatusView` passes its model's icon and text
 * to `CardStatusBubleView`, which draws the bubble. `CardNoveltyStatusView` draws its own, taking
 * the colours from `look` and the words from `text`, which turns to `dayAndMonth` for dates. That
 * function keeps a formatter and the language it was made for between calls; the two must change
 * together.
 */
#include "Presentation/SharedElements/Cards/CardBadgeViews.hpp"

#include <vector>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Runtime/NoDestructor.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Core/Theme/CardBadgeColors.hpp"
#include "Core/Theme/TextFonts.hpp"
#include "declarative/Color.hpp"
#include "declarative/Font.hpp"
#include "declarative/Image.hpp"
#include "declarative/Shape.hpp"
#include "declarative/Stacks.hpp"
#include "declarative/Text.hpp"
#include "foundation/DateFormatter.hpp"

namespace zova {
namespace {

using namespace declarative;

// "d MMMM" ("7 March"), unless the language's month names are numbers ("3月"): the day written
// before one would read as another month ("73月"), so there the language's own order of day
// and month holds ("3月7日").
void setDayAndMonthFormat(foundation::DateFormatter& formatter) {
    // A trial format: the current month is written out just to see whether its name starts with a
    // digit. Both branches below replace it.
    formatter.setDateFormat("MMMM");
    const auto month = formatter.string(foundation::Date::now());
    if (!month.empty() && month.front() >= '0' && month.front() <= '9')
        formatter.setLocalizedDateFormatFromTemplate("dMMMM");
    else
        formatter.setDateFormat("d MMMM");
}

// The day and full month name in the app's language. One formatter for the process, made anew
// only when the app's language has changed since (a badge never speaks the old language).
std::string dayAndMonth(foundation::Date date) {
    // Empty until the first call, so that call always sets the formatter up.
    static std::optional<Language> madeFor;
    static NoDestructor<foundation::DateFormatter> formatter;
    const auto language = AppConfiguration::currentLanguage();
    if (madeFor != language) {
        *formatter = foundation::DateFormatter();
        // The locale has to be set before the format is chosen, because both the trial month name
        // and the order taken from the template depend on it.
        formatter->setLocale(AppConfiguration::locale(language));
        setDayAndMonthFormat(*formatter);
        // Recorded last, once the formatter is fully set up for this language.
        madeFor = language;
    }
    return formatter->string(date);
}

struct NoveltyLook {
    ui::UIColor text;
    ui::UIColor background;
};

// Dates and the white new-mark share the light look after the switch; coming soon and the red
// new-mark share a text colour and differ in background.
NoveltyLook look(CardNoveltyStatus::Case kind) {
    switch (kind) {
        case CardNoveltyStatus::Case::soon:
            return {CardBadgeColors::darkBadgeText(), CardBadgeColors::soonBackground()};
        case CardNoveltyStatus::Case::redNew:
            return {CardBadgeColors::darkBadgeText(), CardBadgeColors::redNewBackground()};
        case CardNoveltyStatus::Case::date:
        case CardNoveltyStatus::Case::whiteNew:
            break;
    }
    return {CardBadgeColors::lightBadgeText(), CardBadgeColors::lightBadgeBackground()};
}

}  // namespace

// An absent icon or text adds no part to the stack, so the 6 points of spacing appear only when
// both are there.
View CardStatusBubleView::body() const {
    std::vector<View> parts;
    if (icon) parts.push_back(Image::system(*icon).font(TextFonts::rounded(fontSize)));
    if (text) parts.push_back(Text(*text).font(TextFonts::regular(fontSize)));
    // The order of the modifiers matters: padding first, so the background reaches past the
    // content, and the clip last, so it rounds that background.
    return HStack(VerticalAlignment::center, spacing, std::move(parts))
        .padding(EdgeInsets{verticalPadding, horizontalPadding, verticalPadding, horizontalPadding})
        .background(Color(CardBadgeColors::statusBackground()))
        .clipShape(RoundedRectangle(cornerRadius, RoundedCornerStyle::continuous));
}

View CardStatusView::body() const {
    return HStack(VerticalAlignment::center, spacing,
                  {View(CardStatusBubleView{model.icon(), model.text()})});
}

std::string CardNoveltyStatusView::text(const CardNoveltyStatus& status) {
    switch (status.kind) {
        case CardNoveltyStatus::Case::date:
            return dayAndMonth(status.date);
        case CardNoveltyStatus::Case::soon:
            return localized("base_comingSoon");
        case CardNoveltyStatus::Case::redNew:
        case CardNoveltyStatus::Case::whiteNew:
            break;
    }
    // Both new-marks read the same; only their colours tell them apart.
    return localized("base_new");
}

View CardNoveltyStatusView::body() const {
    const auto colours = look(status.kind);
    return Text(text(status))
        .font(TextFonts::bold(fontSize))
        .foregroundColor(Color(colours.text))
        .padding(EdgeInsets{verticalPadding, horizontalPadding, verticalPadding, horizontalPadding})
        .background(Color(colours.background))
        .clipShape(RoundedRectangle(cornerRadius, RoundedCornerStyle::continuous));
}

}  // namespace zova
