#pragma once

#include "foundation/Date.hpp"

namespace zova {

// What a card's novelty badge shows: the date of a daily practice, coming soon, a red new-mark
// (new and not opened yet) or a white one (among the latest cards).
struct CardNoveltyStatus {
    enum class Case { date, soon, redNew, whiteNew };

    Case kind = Case::soon;
    // With `date` only.
    foundation::Date date{};

    static CardNoveltyStatus dated(foundation::Date day) { return {Case::date, day}; }
    static CardNoveltyStatus soon() { return {Case::soon, {}}; }
    static CardNoveltyStatus redNew() { return {Case::redNew, {}}; }
    static CardNoveltyStatus whiteNew() { return {Case::whiteNew, {}}; }

    friend bool operator==(const CardNoveltyStatus&, const CardNoveltyStatus&) = default;
};

}  // namespace zova
