#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace foundation {

// HTTP header fields: names match without regard to case, the first spelling and the order
// of fields are kept.
class HTTPHeaderFields {
public:
    using Field = std::pair<std::string, std::string>;

    HTTPHeaderFields() = default;
    HTTPHeaderFields(std::initializer_list<Field> fields);

    std::optional<std::string> value(std::string_view name) const;
    bool contains(std::string_view name) const { return value(name).has_value(); }
    // Replaces the field's value (nothing removes the field).
    void set(std::string_view name, std::optional<std::string_view> value);
    // Adds to the field: an existing value gets ", " and `value` appended.
    void add(std::string_view name, std::string_view value);

    std::size_t size() const { return fields_.size(); }
    bool empty() const { return fields_.empty(); }
    const std::vector<Field>& fields() const { return fields_; }
    auto begin() const { return fields_.begin(); }
    auto end() const { return fields_.end(); }

    // Same names (in any case and order) with the same values.
    friend bool operator==(const HTTPHeaderFields& lhs, const HTTPHeaderFields& rhs);

private:
    std::vector<Field> fields_;
};

// Whether two header names are the same field.
bool equalHeaderNames(std::string_view lhs, std::string_view rhs);

}  // namespace foundation
