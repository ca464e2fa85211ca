#pragma once

#include <variant>

#include "Services/ContentItems/ArticleReaderItem.hpp"
#include "Services/ContentItems/PlayerItem.hpp"

namespace zova {

// What opening one piece of content leads to: the article reader or the player. Built when the
// user opens something and switched on at once; never stored or compared.
class PlayableContent {
public:
    enum class Case { articleItem, playerItem };

    static PlayableContent articleItem(ArticleReaderItem item) { return PlayableContent(std::move(item)); }
    static PlayableContent playerItem(PlayerItem item) { return PlayableContent(std::move(item)); }

    Case contentCase() const { return static_cast<Case>(value_.index()); }
    const ArticleReaderItem* asArticleItem() const { return std::get_if<ArticleReaderItem>(&value_); }
    const PlayerItem* asPlayerItem() const { return std::get_if<PlayerItem>(&value_); }

private:
    explicit PlayableContent(std::variant<ArticleReaderItem, PlayerItem> value) : value_(std::move(value)) {}
    std::variant<ArticleReaderItem, PlayerItem> value_;
};

}  // namespace zova
