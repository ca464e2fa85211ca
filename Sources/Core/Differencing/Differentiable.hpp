#pragma once

#include "Core/Differencing/ContentEquatable.hpp"
#include "Core/Differencing/ContentIdentifiable.hpp"

namespace differencing {

// A value the differencing can compare: it has an identity and content equality.
template <class T>
concept Differentiable = ContentIdentifiable<T> && ContentEquatable<T>;

}  // namespace differencing
