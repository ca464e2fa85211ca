#pragma once

#include <concepts>
#include <functional>
#include <utility>
#include <vector>

#include "declarative/View.hpp"

namespace declarative {

// One view per element of `data`, identified by `id(element)`: when the data changes, views
// whose id stays keep their state, views and animations; the others come and go.
View ForEachIdentified(std::vector<std::pair<AnyHashable, View>> items);

template <class Data, class Id, class Content>
View ForEach(const Data& data, Id&& id, Content&& content) {
    std::vector<std::pair<AnyHashable, View>> items;
    for (const auto& element : data) items.emplace_back(AnyHashable(id(element)), View(content(element)));
    return ForEachIdentified(std::move(items));
}

// Over the integers [from, to), identified by the integer.
template <class Content>
requires std::invocable<Content, int> View ForEach(int from, int to, Content&& content) {
    std::vector<std::pair<AnyHashable, View>> items;
    for (int index = from; index < to; ++index) items.emplace_back(AnyHashable(index), View(content(index)));
    return ForEachIdentified(std::move(items));
}

}  // namespace declarative
