#pragma once

#include <expected>
#include <string_view>
#include <variant>
#include <vector>

#include "Services/ContentAPI/Domain/Article.hpp"
#include "Services/ContentAPI/Domain/CourseItem.hpp"
#include "Services/ContentAPI/Domain/HashBuilder.hpp"
#include "Services/ContentAPI/Domain/Recording.hpp"
#include "Services/ContentAPI/Domain/Sound.hpp"
#include "Services/ContentAPI/Domain/SoundSetItem.hpp"

namespace zova::AppDomain {

// What a card holds: a course's items, the recordings of a session or bedtime story, a sound
// set's items, one sound, an article, or nothing for a breathing exercise. A card decodes its
// content from its own keys; on its own, content reads as {"<case>": {"_0": payload}}.
class Content {
public:
    enum class Kind {
        course = 0,
        session = 1,
        article = 2,
        bedtimeStory = 3,
        soundSet = 4,
        sound = 5,
        breathing = 6
    };

    static Content course(std::vector<CourseItem> items) { return Content(Kind::course, std::move(items)); }
    static Content session(std::vector<Recording> recordings) {
        return Content(Kind::session, std::move(recordings));
    }
    static Content article(Article article) { return Content(Kind::article, std::move(article)); }
    static Content bedtimeStory(std::vector<Recording> recordings) {
        return Content(Kind::bedtimeStory, std::move(recordings));
    }
    static Content soundSet(std::vector<SoundSetItem> items) {
        return Content(Kind::soundSet, std::move(items));
    }
    static Content sound(Sound sound) { return Content(Kind::sound, std::move(sound)); }
    static Content breathing() { return Content(Kind::breathing, std::monostate{}); }

    Kind kind() const { return kind_; }
    // The payload of the matching kinds; null for the others.
    const std::vector<CourseItem>* courseItems() const {
        return std::get_if<std::vector<CourseItem>>(&payload_);
    }
    // Session and bedtime story.
    const std::vector<Recording>* recordings() const {
        return std::get_if<std::vector<Recording>>(&payload_);
    }
    const Article* asArticle() const { return std::get_if<Article>(&payload_); }
    const std::vector<SoundSetItem>* soundSetItems() const {
        return std::get_if<std::vector<SoundSetItem>>(&payload_);
    }
    const Sound* asSound() const { return std::get_if<Sound>(&payload_); }

    static std::expected<Content, foundation::DecodingError> decode(const foundation::Decoder& decoder);

    friend bool operator==(const Content&, const Content&) = default;

private:
    using Payload = std::variant<std::monostate, std::vector<CourseItem>, std::vector<Recording>, Article,
                                 std::vector<SoundSetItem>, Sound>;
    Content(Kind kind, Payload payload) : kind_(kind), payload_(std::move(payload)) {}

    Kind kind_;
    Payload payload_;

    friend struct std::hash<Content>;
};

}  // namespace zova::AppDomain

template <>
struct std::hash<zova::AppDomain::Content> {
    std::size_t operator()(const zova::AppDomain::Content& content) const noexcept {
        zova::AppDomain::HashBuilder hash;
        hash.add(static_cast<int>(content.kind()));
        std::visit(
            [&hash](const auto& payload) {
                if constexpr (!std::is_same_v<std::decay_t<decltype(payload)>, std::monostate>)
                    hash.add(payload);
            },
            content.payload_);
        return hash.value();
    }
};
