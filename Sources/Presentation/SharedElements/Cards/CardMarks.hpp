#pragma once

#include <optional>
#include <string>

#include "Presentation/SharedElements/Cards/CardStatusModel.hpp"
#include "Services/ContentStore/CardNoveltyStatus.hpp"

namespace zova {

class CardViewModel;

// What a card view shows beyond the card itself, read from its view model at one moment: the
// status badge with the course progress, the novelty badge and the narrator's name.
struct CardMarks {
    std::optional<CardStatusModel> status;
    std::optional<CardNoveltyStatus> novelty;
    std::optional<std::string> narrator;

    static CardMarks of(const CardViewModel& model);

    friend bool operator==(const CardMarks&, const CardMarks&) = default;
};

}  // namespace zova
