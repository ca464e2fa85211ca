#pragma once

#include <expected>

#include "foundation/Data.hpp"
#include "foundation/Error.hpp"
#include "foundation/PropertyList.hpp"

namespace foundation {

// Converts property lists to and from the platform's XML property-list format
// (<plist version="1.0"> with <dict>, <array>, <string>, <integer>, <real>, <true/>, <false/>,
// <date> as UTC "yyyy-MM-ddTHH:mm:ssZ" and <data> as base64). Failures are
// `kCocoaErrorDomain` errors: `CocoaError::propertyListReadCorrupt` for text that is not such a
// document.
class PropertyListSerialization {
public:
    static std::expected<PropertyList, Error> propertyList(const Data& data);
    static Data xmlData(const PropertyList& value);
};

}  // namespace foundation
