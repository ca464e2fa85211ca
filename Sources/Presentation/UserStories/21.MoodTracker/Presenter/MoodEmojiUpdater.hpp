#pragma once

#include <memory>
#include <vector>

#include "reactive/AnyCancellable.hpp"
#include "reactive/CurrentValueSubject.hpp"

namespace zova {

class TagView;

// Keeps the habit mark of a mood chip in step with whether a harmful-habit tag is ticked: every
// value of `isHarmfulTagSelected` reaches the bound chip's indicator while the chip exists.
class MoodEmojiUpdater {
public:
    reactive::CurrentValueSubject<bool> isHarmfulTagSelected{false};

    // The chip is held weakly; several chips may be bound.
    void bind(const std::shared_ptr<TagView>& chip);

private:
    std::vector<reactive::AnyCancellable> cancelables_;
};

}  // namespace zova
