#pragma once

#include <optional>
#include <string>

#include "Presentation/SharedElements/Cards/CardStatusModel.hpp"
#include "Services/ContentStore/CardNoveltyStatus.hpp"
#include "declarative/View.hpp"
#include "ui/CGGeometry.hpp"

namespace zova {

// A small rounded bubble on a card's cover: a symbol and a text on a dark veil.
struct CardStatusBubleView {
    static constexpr ui::CGFloat fontSize = 12;
    static constexpr ui::CGFloat spacing = 6;
    static constexpr ui::CGFloat horizontalPadding = 8;
    static constexpr ui::CGFloat verticalPadding = 4;
    static constexpr ui::CGFloat cornerRadius = 11;

    std::optional<std::string> icon;
    std::optional<std::string> text;

    declarative::View body() const;
};

// The status badge in a cover's bottom leading corner.
struct CardStatusView {
    static constexpr ui::CGFloat spacing = 4;

    CardStatusModel model;

    declarative::View body() const;
};

// The novelty badge in a cover's top trailing corner: a date, coming soon, or a new-mark.
struct CardNoveltyStatusView {
    static constexpr ui::CGFloat fontSize = 11;
    static constexpr ui::CGFloat horizontalPadding = 8;
    static constexpr ui::CGFloat verticalPadding = 5;
    static constexpr ui::CGFloat cornerRadius = 11;

    CardNoveltyStatus status;

    declarative::View body() const;
    // The badge's text: the day and full month name for a date ("7 March"), else its key's text.
    static std::string text(const CardNoveltyStatus& status);
};

}  // namespace zova
