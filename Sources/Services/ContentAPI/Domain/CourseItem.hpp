#pragma once

#include <expected>
#include <optional>
#include <string_view>
#include <variant>

#include "Services/ContentAPI/Domain/CourseArticle.hpp"
#include "Services/ContentAPI/Domain/CourseSession.hpp"
#include "Services/ContentAPI/Domain/HashBuilder.hpp"
#include "foundation/JSONView.hpp"

namespace zova::AppDomain {

// One element of a course: a session, an article, or an element of a kind this app does not
// know (kept in place; consumers skip it). JSON: one flat object whose "__component" names the
// kind ("set.session" or "set.article") beside the session's or article's own keys. A missing
// or unknown component gives `unknown`; a known one whose record fails fails the item.
class CourseItem {
public:
    enum class ComponentType { session, article };
    struct Unknown {
        friend bool operator==(const Unknown&, const Unknown&) = default;
    };
    enum class Case { session = 0, article = 1, unknown = 2 };

    static std::string_view rawValue(ComponentType type);
    static std::optional<ComponentType> componentTypeFromRawValue(std::string_view text);

    CourseItem() : value_(Unknown{}) {}
    static CourseItem session(CourseSession session) { return CourseItem(std::move(session)); }
    static CourseItem article(CourseArticle article) { return CourseItem(std::move(article)); }
    static CourseItem unknown() { return CourseItem(); }

    Case itemCase() const { return static_cast<Case>(value_.index()); }
    const CourseSession* asSession() const { return std::get_if<CourseSession>(&value_); }
    const CourseArticle* asArticle() const { return std::get_if<CourseArticle>(&value_); }

    static std::expected<CourseItem, foundation::DecodingError> decode(const foundation::Decoder& decoder);
    // The same rules on a parsed view, into `out`; false on any failure.
    static bool readFast(const foundation::JSONView& json, CourseItem& out);
    void encode(foundation::Encoder& encoder) const;

    friend bool operator==(const CourseItem&, const CourseItem&) = default;

private:
    explicit CourseItem(std::variant<CourseSession, CourseArticle, Unknown> value)
        : value_(std::move(value)) {}
    std::variant<CourseSession, CourseArticle, Unknown> value_;
};

}  // namespace zova::AppDomain

template <>
struct std::hash<zova::AppDomain::CourseItem> {
    std::size_t operator()(const zova::AppDomain::CourseItem& item) const noexcept {
        zova::AppDomain::HashBuilder hash;
        hash.add(static_cast<int>(item.itemCase()));
        if (const auto* session = item.asSession()) hash.add(*session);
        if (const auto* article = item.asArticle()) hash.add(*article);
        return hash.value();
    }
};
