/*
 * Turns touch positions and raw ratings into the values the rating view shows, reports and reads
 * aloud. Touches and spoken values both go through the same rounding, so they agree on the fill
 * mode and the star limit. The step functions return amounts, not new ratings; the caller adds or
 * subtracts them.
 */
#include "Presentation/SharedElements/Views/Rating/RatingValue.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <utility>

#include "foundation/Locale.hpp"

namespace zova {

namespace {

double roundedToTenths(double value) { return std::round(value * 10) / 10; }

}  // namespace

double RatingValue::rounded(double value, StarFillMode mode, int maximum) {
    if (!std::isfinite(value)) return 0;
    const double whole = std::floor(value);
    double fraction = std::clamp(value - whole, 0.0, 1.0);
    if (mode == StarFillMode::full) fraction = std::round(fraction);
    // Doubling makes half stars whole numbers for the rounding: 3.3 gives 0.6, then 1, then 0.5,
    // so 3.5, while 3.2 falls back to 3.
    if (mode == StarFillMode::half) fraction = std::round(fraction * 2) / 2;
    // Clamping comes last because rounding can carry the value past the maximum, and a negative
    // value is still negative here.
    return std::max(std::min(whole + fraction, static_cast<double>(maximum)), 0.0);
}

double ratingForTouch(double x, const RatingViewSettings& settings) {
    double precise = 0;
    const double step = settings.starSize + settings.starMargin;
    if (!std::isfinite(x) || step <= 0) {
        precise = 0;
    } else if (x >= 0) {
        const double whole = std::trunc(x / step);
        if (whole > settings.totalStars) {
            precise = settings.totalStars;
        } else {
            const double remainder = x - whole * step;
            // With stars of 20 and a margin of 5, x = 60 is two steps plus 10, so 2.5; x = 47 lies
            // in the gap after the second star and counts as 2.
            precise = remainder > settings.starSize ? whole + 1 : whole + remainder / settings.starSize;
        }
    }
    // The bias makes a star count soon after the finger enters it: 2.1 becomes 2.55 and rounds to
    // 3. It stays under one half, so a touch before the first star still gives 0.
    if (settings.fillMode == StarFillMode::full) precise += 0.45;
    // Here a half star counts from about 0.05 of its width and the whole star from about 0.55.
    if (settings.fillMode == StarFillMode::half) precise += 0.2;
    const double rating = RatingValue::rounded(precise, settings.fillMode, settings.totalStars);
    // The minimum is applied after rounding, so it is not itself rounded to the fill mode.
    return std::max(rating, settings.minTouchRating);
}

std::string ratingAccessibilityValue(double rating, const RatingViewSettings& settings) {
    const double value = RatingValue::rounded(rating, settings.fillMode, settings.totalStars);
    char text[32];
    // Tenths decide the format: 3 gives 30, with no remainder, and prints "3"; 3.5 gives 35,
    // remainder 5, and prints "3.5".
    if (std::fmod(value * 10, 10) == 0)
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
    else
        std::snprintf(text, sizeof text, "%.1f", roundedToTenths(value));
    return text;
}

double ratingAccessibilityIncrement(double rating, const RatingViewSettings& settings) {
    if (!std::isfinite(rating) || rating >= settings.totalStars) return 0;
    double amount = 0;
    if (settings.fillMode == StarFillMode::full) {
        amount = std::ceil(rating) - rating;
        if (amount == 0) amount = 1;
    } else {
        // Half and precise modes both step to the next half star: 3.2 doubles to 6.4, is 0.6 short
        // of 7, and so gains 0.3. A rating already on a half star would gain nothing, hence the
        // fixed 0.5 below.
        amount = (std::ceil(2 * rating) - 2 * rating) / 2;
        if (amount == 0) amount = 0.5;
    }
    return roundedToTenths(amount);
}

double ratingAccessibilityDecrement(double rating, const RatingViewSettings& settings) {
    if (!std::isfinite(rating) || rating <= settings.minTouchRating) return 0;
    double amount = 0;
    if (settings.fillMode == StarFillMode::full) {
        amount = rating - std::floor(rating);
        if (amount == 0) amount = 1;
    } else {
        // The mirror of the increment: 3.2 loses 0.2 and lands on 3.
        amount = (2 * rating - std::floor(2 * rating)) / 2;
        if (amount == 0) amount = 0.5;
    }
    return roundedToTenths(amount);
}

std::string localizedRatingWord() {
    // Keyed by two-letter language code.
    static constexpr std::pair<std::string_view, std::string_view> words[] = {
        {"en", "Rating"},      {"de", "Bewertung"},  {"fr", "Note"},        {"es", "Valoración"},
        {"it", "Valutazione"}, {"pt", "Avaliação"},  {"nl", "Beoordeling"}, {"ru", "Оценка"},
        {"ja", "評価"},        {"zh", "评分"},       {"ko", "평점"},        {"sv", "Betyg"},
        {"da", "Bedømmelse"},  {"nb", "Vurdering"},  {"fi", "Arvio"},       {"pl", "Ocena"},
        {"cs", "Hodnocení"},   {"sk", "Hodnotenie"}, {"hu", "Értékelés"},   {"ro", "Evaluare"},
        {"tr", "Puan"},        {"el", "Βαθμολογία"}, {"he", "דירוג"},       {"ar", "التقييم"},
        {"hi", "रेटिंग"},        {"th", "คะแนน"},      {"vi", "Xếp hạng"},    {"id", "Peringkat"},
        {"ms", "Penilaian"},   {"uk", "Оцінка"},     {"hr", "Ocjena"},      {"ca", "Valoració"},
        {"bg", "Оценка"},      {"sl", "Ocena"},      {"lt", "Įvertinimas"}, {"et", "Hinnang"},
    };
    // The user's languages form the outer loop, so their order wins over the order of the table.
    for (const auto& tag : foundation::Locale::preferredLanguages()) {
        const auto cut = tag.find('-') != std::string::npos ? tag.find('-') : tag.find('_');
        // "pt-BR" is cut to "pt"; a tag with no separator is kept whole, as the cut is then npos.
        const std::string_view language = std::string_view(tag).substr(0, cut);
        for (const auto& [code, word] : words)
            if (code == language) return std::string(word);
    }
    return "Rating";
}

}  // namespace zova
