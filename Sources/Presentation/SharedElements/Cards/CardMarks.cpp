/*
 * Copies a view model's status, novelty and narrator into one value that can be compared later.
 */
#include "Presentation/SharedElements/Cards/CardMarks.hpp"

#include "Presentation/SharedElements/Cards/CardViewModel.hpp"

namespace zova {

CardMarks CardMarks::of(const CardViewModel& model) {
    return {model.statusModel(), model.noveltyStatus(), model.narratorSubtitle()};
}

}  // namespace zova
