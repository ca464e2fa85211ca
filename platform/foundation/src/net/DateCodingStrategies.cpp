/*
 * Builds the date strategies that carry something with them: a formatter or a caller's function.
 * Each factory sets the kind first and then fills the one member that this kind uses.
 */
#include "foundation/DateDecodingStrategy.hpp"
#include "foundation/DateEncodingStrategy.hpp"

namespace foundation {

DateDecodingStrategy DateDecodingStrategy::formatted(DateFormatter formatter) {
    DateDecodingStrategy strategy(Kind::formatted);
    // Held as a shared constant, so the formatter cannot be altered through the strategy.
    strategy.formatter_ = std::make_shared<const DateFormatter>(std::move(formatter));
    return strategy;
}

DateDecodingStrategy DateDecodingStrategy::custom(Custom read) {
    DateDecodingStrategy strategy(Kind::custom);
    strategy.custom_ = std::move(read);
    return strategy;
}

DateEncodingStrategy DateEncodingStrategy::formatted(DateFormatter formatter) {
    DateEncodingStrategy strategy(Kind::formatted);
    strategy.formatter_ = std::make_shared<const DateFormatter>(std::move(formatter));
    return strategy;
}

DateEncodingStrategy DateEncodingStrategy::custom(Custom write) {
    DateEncodingStrategy strategy(Kind::custom);
    strategy.custom_ = std::move(write);
    return strategy;
}

}  // namespace foundation
