/*
 * Turns an error into short text for logs, quoting `text` just for the two kinds that carry one.
 */
#include "Core/Parsing/ParseError.hpp"

namespace zova {

std::string ParseError::description() const {
    switch (kind) {
        case Kind::undefinedOperator:
            return "undefinedOperator(\"" + text + "\")";
        case Kind::expectCharacter:
            return "expectCharacter(\"" + text + "\")";
        case Kind::unexpectToken:
            return "unexpectToken";
        case Kind::expectExpression:
            return "expectExpression";
        case Kind::expectArgumentList:
            return "expectArgumentList";
        case Kind::expectFunctionName:
            return "expectFunctionName";
        case Kind::nestingTooDeep:
            return "nestingTooDeep";
    }
    // Reached only by a value outside the enumerators; without a `default`, compilers can warn
    // about an unhandled new kind.
    return "unknown";
}

}  // namespace zova
