/*
 * Starts a variable with its name and zero in shared `Data`.
 */
#include "ui/solver/Variable.hpp"

namespace ui::solver {

Variable::Variable(std::string name) : data_(std::make_shared<Data>(Data{std::move(name), 0})) {}

}  // namespace ui::solver
