#pragma once

namespace zova {

// Where and how an action of a sheet is shown.
enum class ActionStyle {
    // A separate rounded button below the card; closes the sheet.
    cancel,
    // A full-width button at the bottom of the card, red text.
    destructive,
    // A full-width button at the card's bottom edge, blue text; commits the header's picker.
    preferred,
    // A row of the scrolling list.
    normal,
};

}  // namespace zova
