/*
 * Reads and writes a person as JSON through one field table, so the strict decoder, the fast
 * reader and the encoder cannot drift apart in keys, order or strictness.
 */
#include "Services/ContentAPI/Domain/Person.hpp"

#include "Services/ContentAPI/Domain/RecordFields.hpp"

namespace zova::AppDomain {
namespace {

// The order decides the reported error: with both name and avatar missing, decode names name.
constexpr RecordFields kFields{
    fields::required("id", &Person::id),
    fields::required("documentId", &Person::documentId),
    fields::required("name", &Person::name),
    fields::optional("subtitle", &Person::subtitle),
    fields::required("avatar", &Person::avatar),
    fields::optional("gender", &Person::gender),
    fields::optional("description", &Person::description),
};

}  // namespace

std::expected<Person, foundation::DecodingError> Person::decode(const foundation::Decoder& decoder) {
    return kFields.decode(decoder);
}

bool Person::readFast(const foundation::JSONView& json, Person& out) { return kFields.readFast(json, out); }

void Person::encode(foundation::Encoder& encoder) const { kFields.encode(encoder, *this); }

}  // namespace zova::AppDomain
