/*
 * Gives store countries their identity: codes compare and hash without regard to letter case, and
 * an absent code is a value of its own. The same 175 codes appear twice, as named constants and as
 * the list from all(), and nothing ties the two together. A code added to or removed from one must
 * be changed in the other by hand. Equality and hashing must also stay in step, since hashed
 * containers rely on both.
 */
#include "Services/AppStoreLookup/AppStoreCountry.hpp"

#include <cctype>

namespace zova {
namespace {

// Works on a copy, so the stored code keeps the case it was given in. std::toupper follows the
// current C locale; in the default one only a to z change.
std::string upperCased(const std::string& text) {
    std::string upper = text;
    // The cast to unsigned char is needed because std::toupper is undefined for negative values,
    // which a plain char can hold for bytes above 127.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

}  // namespace

bool operator==(const AppStoreCountry& lhs, const AppStoreCountry& rhs) {
    // Two absent codes are equal, and an absent code differs from any present one. This test must
    // come first, as the next line dereferences both.
    if (!lhs.code_ || !rhs.code_) return !lhs.code_ && !rhs.code_;
    // "us" equals "US", but no translation between code forms takes place: "GEO" equals "geo" and
    // not "GE".
    return upperCased(*lhs.code_) == upperCased(*rhs.code_);
}

// Each constant holds its own name as text. These are objects with static storage, so a static
// initialiser in another source file must not count on them being ready; all() builds its own
// values and does not depend on them.
const AppStoreCountry AppStoreCountry::AFG{"AFG"};
const AppStoreCountry AppStoreCountry::AE{"AE"};
const AppStoreCountry AppStoreCountry::AG{"AG"};
const AppStoreCountry AppStoreCountry::AI{"AI"};
const AppStoreCountry AppStoreCountry::AL{"AL"};
const AppStoreCountry AppStoreCountry::AM{"AM"};
const AppStoreCountry AppStoreCountry::AO{"AO"};
const AppStoreCountry AppStoreCountry::AR{"AR"};
const AppStoreCountry AppStoreCountry::AT{"AT"};
const AppStoreCountry AppStoreCountry::AU{"AU"};
const AppStoreCountry AppStoreCountry::AZ{"AZ"};
const AppStoreCountry AppStoreCountry::BB{"BB"};
const AppStoreCountry AppStoreCountry::BE{"BE"};
// Two-letter and three-letter codes are mixed throughout, so code that handles them must not
// assume a fixed length.
const AppStoreCountry AppStoreCountry::BIH{"BIH"};
const AppStoreCountry AppStoreCountry::BF{"BF"};
const AppStoreCountry AppStoreCountry::BG{"BG"};
const AppStoreCountry AppStoreCountry::BH{"BH"};
const AppStoreCountry AppStoreCountry::BJ{"BJ"};
const AppStoreCountry AppStoreCountry::BM{"BM"};
const AppStoreCountry AppStoreCountry::BN{"BN"};
const AppStoreCountry AppStoreCountry::BO{"BO"};
const AppStoreCountry AppStoreCountry::BR{"BR"};
const AppStoreCountry AppStoreCountry::BS{"BS"};
const AppStoreCountry AppStoreCountry::BT{"BT"};
const AppStoreCountry AppStoreCountry::BW{"BW"};
const AppStoreCountry AppStoreCountry::BY{"BY"};
const AppStoreCountry AppStoreCountry::BZ{"BZ"};
// The order is not plain alphabetical: CMR stands before CA, just as AFG stands before AE. A
// binary search by code would miss entries.
const AppStoreCountry AppStoreCountry::CMR{"CMR"};
const AppStoreCountry AppStoreCountry::CA{"CA"};
const AppStoreCountry AppStoreCountry::CG{"CG"};
const AppStoreCountry AppStoreCountry::CH{"CH"};
const AppStoreCountry AppStoreCountry::CIV{"CIV"};
const AppStoreCountry AppStoreCountry::CL{"CL"};
const AppStoreCountry AppStoreCountry::CN{"CN"};
const AppStoreCountry AppStoreCountry::CO{"CO"};
// COD begins with the whole of CO, so codes must be compared in full; matching by prefix would
// confuse the two.
const AppStoreCountry AppStoreCountry::COD{"COD"};
const AppStoreCountry AppStoreCountry::CR{"CR"};
const AppStoreCountry AppStoreCountry::CV{"CV"};
const AppStoreCountry AppStoreCountry::CY{"CY"};
const AppStoreCountry AppStoreCountry::CZ{"CZ"};
const AppStoreCountry AppStoreCountry::DE{"DE"};
const AppStoreCountry AppStoreCountry::DK{"DK"};
const AppStoreCountry AppStoreCountry::DM{"DM"};
// Upper case keeps this name apart from the C++ keyword do.
const AppStoreCountry AppStoreCountry::DO{"DO"};
const AppStoreCountry AppStoreCountry::DZ{"DZ"};
const AppStoreCountry AppStoreCountry::EC{"EC"};
const AppStoreCountry AppStoreCountry::EE{"EE"};
const AppStoreCountry AppStoreCountry::EG{"EG"};
const AppStoreCountry AppStoreCountry::ES{"ES"};
const AppStoreCountry AppStoreCountry::FI{"FI"};
const AppStoreCountry AppStoreCountry::FJ{"FJ"};
const AppStoreCountry AppStoreCountry::FM{"FM"};
const AppStoreCountry AppStoreCountry::FR{"FR"};
const AppStoreCountry AppStoreCountry::GAB{"GAB"};
const AppStoreCountry AppStoreCountry::GB{"GB"};
const AppStoreCountry AppStoreCountry::GD{"GD"};
const AppStoreCountry AppStoreCountry::GEO{"GEO"};
const AppStoreCountry AppStoreCountry::GH{"GH"};
const AppStoreCountry AppStoreCountry::GM{"GM"};
const AppStoreCountry AppStoreCountry::GR{"GR"};
const AppStoreCountry AppStoreCountry::GT{"GT"};
const AppStoreCountry AppStoreCountry::GW{"GW"};
const AppStoreCountry AppStoreCountry::GY{"GY"};
const AppStoreCountry AppStoreCountry::HK{"HK"};
const AppStoreCountry AppStoreCountry::HN{"HN"};
const AppStoreCountry AppStoreCountry::HR{"HR"};
const AppStoreCountry AppStoreCountry::HU{"HU"};
const AppStoreCountry AppStoreCountry::ID{"ID"};
const AppStoreCountry AppStoreCountry::IE{"IE"};
const AppStoreCountry AppStoreCountry::IL{"IL"};
const AppStoreCountry AppStoreCountry::IN{"IN"};
const AppStoreCountry AppStoreCountry::IRQ{"IRQ"};
const AppStoreCountry AppStoreCountry::IS{"IS"};
const AppStoreCountry AppStoreCountry::IT{"IT"};
const AppStoreCountry AppStoreCountry::JM{"JM"};
const AppStoreCountry AppStoreCountry::JO{"JO"};
const AppStoreCountry AppStoreCountry::JP{"JP"};
const AppStoreCountry AppStoreCountry::KE{"KE"};
const AppStoreCountry AppStoreCountry::KG{"KG"};
const AppStoreCountry AppStoreCountry::KH{"KH"};
const AppStoreCountry AppStoreCountry::KN{"KN"};
const AppStoreCountry AppStoreCountry::KR{"KR"};
const AppStoreCountry AppStoreCountry::KW{"KW"};
const AppStoreCountry AppStoreCountry::KY{"KY"};
const AppStoreCountry AppStoreCountry::KZ{"KZ"};
const AppStoreCountry AppStoreCountry::LA{"LA"};
const AppStoreCountry AppStoreCountry::LB{"LB"};
// LBY and LB are another pair where one code is the start of the other.
const AppStoreCountry AppStoreCountry::LBY{"LBY"};
const AppStoreCountry AppStoreCountry::LC{"LC"};
const AppStoreCountry AppStoreCountry::LK{"LK"};
const AppStoreCountry AppStoreCountry::LR{"LR"};
const AppStoreCountry AppStoreCountry::LT{"LT"};
const AppStoreCountry AppStoreCountry::LU{"LU"};
const AppStoreCountry AppStoreCountry::LV{"LV"};
const AppStoreCountry AppStoreCountry::MAR{"MAR"};
const AppStoreCountry AppStoreCountry::MD{"MD"};
// Cutting this code to two letters would give MD, which is a different constant.
const AppStoreCountry AppStoreCountry::MDV{"MDV"};
const AppStoreCountry AppStoreCountry::MG{"MG"};
const AppStoreCountry AppStoreCountry::MK{"MK"};
const AppStoreCountry AppStoreCountry::ML{"ML"};
const AppStoreCountry AppStoreCountry::MMR{"MMR"};
const AppStoreCountry AppStoreCountry::MN{"MN"};
// Likewise, MNE cut to two letters would become MN.
const AppStoreCountry AppStoreCountry::MNE{"MNE"};
const AppStoreCountry AppStoreCountry::MO{"MO"};
const AppStoreCountry AppStoreCountry::MR{"MR"};
const AppStoreCountry AppStoreCountry::MS{"MS"};
const AppStoreCountry AppStoreCountry::MT{"MT"};
const AppStoreCountry AppStoreCountry::MU{"MU"};
const AppStoreCountry AppStoreCountry::MW{"MW"};
const AppStoreCountry AppStoreCountry::MX{"MX"};
const AppStoreCountry AppStoreCountry::MY{"MY"};
const AppStoreCountry AppStoreCountry::MZ{"MZ"};
const AppStoreCountry AppStoreCountry::NA{"NA"};
const AppStoreCountry AppStoreCountry::NE{"NE"};
const AppStoreCountry AppStoreCountry::NG{"NG"};
const AppStoreCountry AppStoreCountry::NI{"NI"};
const AppStoreCountry AppStoreCountry::NL{"NL"};
const AppStoreCountry AppStoreCountry::NO{"NO"};
const AppStoreCountry AppStoreCountry::NP{"NP"};
const AppStoreCountry AppStoreCountry::NRU{"NRU"};
const AppStoreCountry AppStoreCountry::NZ{"NZ"};
const AppStoreCountry AppStoreCountry::OM{"OM"};
const AppStoreCountry AppStoreCountry::PA{"PA"};
const AppStoreCountry AppStoreCountry::PE{"PE"};
const AppStoreCountry AppStoreCountry::PG{"PG"};
const AppStoreCountry AppStoreCountry::PH{"PH"};
const AppStoreCountry AppStoreCountry::PK{"PK"};
const AppStoreCountry AppStoreCountry::PL{"PL"};
const AppStoreCountry AppStoreCountry::PT{"PT"};
const AppStoreCountry AppStoreCountry::PW{"PW"};
const AppStoreCountry AppStoreCountry::PY{"PY"};
const AppStoreCountry AppStoreCountry::QA{"QA"};
const AppStoreCountry AppStoreCountry::RO{"RO"};
const AppStoreCountry AppStoreCountry::RU{"RU"};
const AppStoreCountry AppStoreCountry::RWA{"RWA"};
const AppStoreCountry AppStoreCountry::SA{"SA"};
const AppStoreCountry AppStoreCountry::SB{"SB"};
const AppStoreCountry AppStoreCountry::SC{"SC"};
const AppStoreCountry AppStoreCountry::SE{"SE"};
const AppStoreCountry AppStoreCountry::SG{"SG"};
const AppStoreCountry AppStoreCountry::SI{"SI"};
const AppStoreCountry AppStoreCountry::SK{"SK"};
const AppStoreCountry AppStoreCountry::SL{"SL"};
const AppStoreCountry AppStoreCountry::SN{"SN"};
const AppStoreCountry AppStoreCountry::SR{"SR"};
// SRB and SR are separate entries too; both equality and the hash use every letter.
const AppStoreCountry AppStoreCountry::SRB{"SRB"};
const AppStoreCountry AppStoreCountry::ST{"ST"};
const AppStoreCountry AppStoreCountry::SV{"SV"};
const AppStoreCountry AppStoreCountry::SZ{"SZ"};
const AppStoreCountry AppStoreCountry::TC{"TC"};
const AppStoreCountry AppStoreCountry::TD{"TD"};
const AppStoreCountry AppStoreCountry::TH{"TH"};
const AppStoreCountry AppStoreCountry::TJ{"TJ"};
const AppStoreCountry AppStoreCountry::TM{"TM"};
const AppStoreCountry AppStoreCountry::TN{"TN"};
const AppStoreCountry AppStoreCountry::TON{"TON"};
const AppStoreCountry AppStoreCountry::TR{"TR"};
const AppStoreCountry AppStoreCountry::TT{"TT"};
const AppStoreCountry AppStoreCountry::TW{"TW"};
const AppStoreCountry AppStoreCountry::TZ{"TZ"};
const AppStoreCountry AppStoreCountry::UA{"UA"};
const AppStoreCountry AppStoreCountry::UG{"UG"};
const AppStoreCountry AppStoreCountry::US{"US"};
const AppStoreCountry AppStoreCountry::UY{"UY"};
const AppStoreCountry AppStoreCountry::UZ{"UZ"};
const AppStoreCountry AppStoreCountry::VC{"VC"};
const AppStoreCountry AppStoreCountry::VE{"VE"};
const AppStoreCountry AppStoreCountry::VG{"VG"};
const AppStoreCountry AppStoreCountry::VN{"VN"};
const AppStoreCountry AppStoreCountry::VUT{"VUT"};
// Written with three letters here and in all(); a two-letter spelling would compare as a different
// country.
const AppStoreCountry AppStoreCountry::XKS{"XKS"};
const AppStoreCountry AppStoreCountry::YE{"YE"};
const AppStoreCountry AppStoreCountry::ZA{"ZA"};
const AppStoreCountry AppStoreCountry::ZMB{"ZMB"};
// The last of the 175 constants, in the same order as the list below.
const AppStoreCountry AppStoreCountry::ZW{"ZW"};

// Hands out a reference to one shared list that lasts until the program ends, so callers need no
// copy. The size is part of the return type: changing the number of codes means changing 175 in
// the declaration as well as here.
const std::array<AppStoreCountry, 175>& AppStoreCountry::all() {
    // Built on the first call, and the language guarantees that this happens once even if several
    // threads arrive together. The texts convert implicitly to countries, so the constructor they
    // use must not become explicit. A text beyond the 175th would not compile.
    static const std::array<AppStoreCountry, 175> countries{
        "AFG", "AE",  "AG", "AI", "AL",  "AM",  "AO",  "AR", "AT",  "AU", "AZ",  "BB",  "BE",  "BIH", "BF",
        "BG",  "BH",  "BJ", "BM", "BN",  "BO",  "BR",  "BS", "BT",  "BW", "BY",  "BZ",  "CMR", "CA",  "CG",
        "CH",  "CIV", "CL", "CN", "CO",  "COD", "CR",  "CV", "CY",  "CZ", "DE",  "DK",  "DM",  "DO",  "DZ",
        "EC",  "EE",  "EG", "ES", "FI",  "FJ",  "FM",  "FR", "GAB", "GB", "GD",  "GEO", "GH",  "GM",  "GR",
        "GT",  "GW",  "GY", "HK", "HN",  "HR",  "HU",  "ID", "IE",  "IL", "IN",  "IRQ", "IS",  "IT",  "JM",
        "JO",  "JP",  "KE", "KG", "KH",  "KN",  "KR",  "KW", "KY",  "KZ", "LA",  "LB",  "LBY", "LC",  "LK",
        "LR",  "LT",  "LU", "LV", "MAR", "MD",  "MDV", "MG", "MK",  "ML", "MMR", "MN",  "MNE", "MO",  "MR",
        "MS",  "MT",  "MU", "MW", "MX",  "MY",  "MZ",  "NA", "NE",  "NG", "NI",  "NL",  "NO",  "NP",  "NRU",
        "NZ",  "OM",  "PA", "PE", "PG",  "PH",  "PK",  "PL", "PT",  "PW", "PY",  "QA",  "RO",  "RU",  "RWA",
        "SA",  "SB",  "SC", "SE", "SG",  "SI",  "SK",  "SL", "SN",  "SR", "SRB", "ST",  "SV",  "SZ",  "TC",
        "TD",  "TH",  "TJ", "TM", "TN",  "TON", "TR",  "TT", "TW",  "TZ", "UA",  "UG",  "US",  "UY",  "UZ",
        "VC",  "VE",  "VG", "VN", "VUT", "XKS", "YE",  "ZA", "ZMB", "ZW"};
    return countries;
}

}  // namespace zova

// Lets countries serve as keys in unordered containers. Countries that compare equal must hash
// equal, so this follows the same two rules as operator==: absent codes form one group, and letter
// case is ignored.
std::size_t std::hash<zova::AppStoreCountry>::operator()(
    const zova::AppStoreCountry& country) const noexcept {
    // Zero is kept for the absent code; the last line makes sure no present code yields it.
    if (!country.code()) return 0;
    std::string upper = *country.code();
    // The same folding as upperCased, and the two must change together. Without it "us" and "US"
    // would be equal yet could land in different buckets, and a lookup would miss the entry.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Setting the lowest bit makes the result odd and so never 0: a text hash of 6 becomes 7, and
    // 7 stays 7. The cost is that such neighbours collide, which equality then sorts out.
    return std::hash<std::string>{}(upper) | 1;
}
