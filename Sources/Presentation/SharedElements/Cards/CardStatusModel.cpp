/*
 * Turns the alternative held in `status` into what a badge draws: a symbol, a text and a progress
 * fraction. The methods only read the model and do not depend on one another, so they may be
 * called in any order.
 */
#include "Presentation/SharedElements/Cards/CardStatusModel.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "foundation/StringFormat.hpp"

namespace zova {
namespace {

constexpr std::string_view kPlaySymbol = "play.fill";
constexpr std::string_view kBookSymbol = "book.fill";

std::string minutes(std::int64_t duration) {
    // Zero gives an empty string, so `text()` then returns a present but empty value, not nullopt.
    return duration == 0 ? std::string() : localized("base_meditationLength", duration);
}

}  // namespace

std::optional<std::string> CardStatusModel::icon() const {
    if (std::holds_alternative<Session>(status) || std::holds_alternative<Sound>(status))
        return std::string(kPlaySymbol);
    if (std::holds_alternative<Article>(status)) return std::string(kBookSymbol);
    return std::nullopt;
}

std::optional<std::string> CardStatusModel::text() const {
    if (const auto* course = std::get_if<Course>(&status)) {
        if (course->listened <= 0) return localized("day_plural", course->meditationsCount);
        return foundation::formatString(localized("main_progress"), course->listened,
                                        course->meditationsCount);
    }
    if (const auto* session = std::get_if<Session>(&status)) return session->durationText;
    if (const auto* set = std::get_if<SoundSet>(&status)) return localized("track_plural", set->tracksCount);
    if (const auto* sound = std::get_if<Sound>(&status)) return minutes(sound->duration);
    // The tests above leave only `Article`; a new alternative without its own test would make this
    // `std::get` throw.
    return minutes(std::get<Article>(status).duration);
}

std::optional<double> CardStatusModel::courseProgress() const {
    const auto* course = std::get_if<Course>(&status);
    // Refusing counts below 1 also keeps zero out of the divisor; 3 listened of 12 gives 0.25.
    if (!course || course->listened < 1 || course->meditationsCount < 1) return std::nullopt;
    return static_cast<double>(course->listened) / static_cast<double>(course->meditationsCount);
}

}  // namespace zova
