#pragma once

#include <functional>
#include <memory>
#include <string>

#include "declarative/View.hpp"
#include "widgets/TimelineProvider.hpp"

namespace widgets {

// A widget without user-editable options: its kind, the provider of its timelines and the view
// of each entry, with the name and description the widget gallery shows.
template <class Entry>
struct StaticConfiguration {
    std::string kind;
    std::shared_ptr<const TimelineProvider<Entry>> provider;
    std::function<declarative::View(const Entry&)> content;
    std::string displayName;
    std::string description;

    StaticConfiguration configurationDisplayName(std::string name) && {
        displayName = std::move(name);
        return std::move(*this);
    }
    StaticConfiguration withDescription(std::string text) && {
        description = std::move(text);
        return std::move(*this);
    }
};

}  // namespace widgets
