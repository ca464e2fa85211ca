#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace ui::solver {

// An unknown of a linear constraint system. A handle: copies name the same unknown, and two
// variables are equal when they are the same unknown. The solver writes the value back in
// `Solver::updateVariables`.
class Variable {
public:
    explicit Variable(std::string name = {});

    const std::string& name() const { return data_->name; }
    double value() const { return data_->value; }
    void setValue(double value) { data_->value = value; }

    // Equality is identity; `==` is left to build constraints with.
    bool isSame(const Variable& other) const { return data_ == other.data_; }
    friend bool operator<(const Variable& a, const Variable& b) { return a.data_ < b.data_; }
    std::size_t identity() const { return std::hash<const void*>{}(data_.get()); }

private:
    struct Data {
        std::string name;
        double value = 0;
    };
    std::shared_ptr<Data> data_;
};

}  // namespace ui::solver

template <>
struct std::hash<ui::solver::Variable> {
    std::size_t operator()(const ui::solver::Variable& v) const noexcept { return v.identity(); }
};

template <>
struct std::equal_to<ui::solver::Variable> {
    bool operator()(const ui::solver::Variable& a, const ui::solver::Variable& b) const noexcept {
        return a.isSame(b);
    }
};
