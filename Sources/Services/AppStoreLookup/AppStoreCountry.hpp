#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zova {

// A storefront country whose code the version check may send with its lookup. Codes compare
// without regard to case; an absent code equals only an absent code. One constant per
// storefront, named by its code (two- and three-letter codes, as the store uses them).
class AppStoreCountry {
public:
    AppStoreCountry() = default;
    AppStoreCountry(const char* code)
        : code_(code ? std::optional<std::string>(code) : std::nullopt) {}  // NOLINT: literal
    explicit AppStoreCountry(std::optional<std::string> code) : code_(std::move(code)) {}

    const std::optional<std::string>& code() const { return code_; }

    friend bool operator==(const AppStoreCountry& lhs, const AppStoreCountry& rhs);

    // Every storefront, in the declared order.
    static const std::array<AppStoreCountry, 175>& all();

    static const AppStoreCountry AFG;
    static const AppStoreCountry AE;
    static const AppStoreCountry AG;
    static const AppStoreCountry AI;
    static const AppStoreCountry AL;
    static const AppStoreCountry AM;
    static const AppStoreCountry AO;
    static const AppStoreCountry AR;
    static const AppStoreCountry AT;
    static const AppStoreCountry AU;
    static const AppStoreCountry AZ;
    static const AppStoreCountry BB;
    static const AppStoreCountry BE;
    static const AppStoreCountry BIH;
    static const AppStoreCountry BF;
    static const AppStoreCountry BG;
    static const AppStoreCountry BH;
    static const AppStoreCountry BJ;
    static const AppStoreCountry BM;
    static const AppStoreCountry BN;
    static const AppStoreCountry BO;
    static const AppStoreCountry BR;
    static const AppStoreCountry BS;
    static const AppStoreCountry BT;
    static const AppStoreCountry BW;
    static const AppStoreCountry BY;
    static const AppStoreCountry BZ;
    static const AppStoreCountry CMR;
    static const AppStoreCountry CA;
    static const AppStoreCountry CG;
    static const AppStoreCountry CH;
    static const AppStoreCountry CIV;
    static const AppStoreCountry CL;
    static const AppStoreCountry CN;
    static const AppStoreCountry CO;
    static const AppStoreCountry COD;
    static const AppStoreCountry CR;
    static const AppStoreCountry CV;
    static const AppStoreCountry CY;
    static const AppStoreCountry CZ;
    static const AppStoreCountry DE;
    static const AppStoreCountry DK;
    static const AppStoreCountry DM;
    static const AppStoreCountry DO;
    static const AppStoreCountry DZ;
    static const AppStoreCountry EC;
    static const AppStoreCountry EE;
    static const AppStoreCountry EG;
    static const AppStoreCountry ES;
    static const AppStoreCountry FI;
    static const AppStoreCountry FJ;
    static const AppStoreCountry FM;
    static const AppStoreCountry FR;
    static const AppStoreCountry GAB;
    static const AppStoreCountry GB;
    static const AppStoreCountry GD;
    static const AppStoreCountry GEO;
    static const AppStoreCountry GH;
    static const AppStoreCountry GM;
    static const AppStoreCountry GR;
    static const AppStoreCountry GT;
    static const AppStoreCountry GW;
    static const AppStoreCountry GY;
    static const AppStoreCountry HK;
    static const AppStoreCountry HN;
    static const AppStoreCountry HR;
    static const AppStoreCountry HU;
    static const AppStoreCountry ID;
    static const AppStoreCountry IE;
    static const AppStoreCountry IL;
    static const AppStoreCountry IN;
    static const AppStoreCountry IRQ;
    static const AppStoreCountry IS;
    static const AppStoreCountry IT;
    static const AppStoreCountry JM;
    static const AppStoreCountry JO;
    static const AppStoreCountry JP;
    static const AppStoreCountry KE;
    static const AppStoreCountry KG;
    static const AppStoreCountry KH;
    static const AppStoreCountry KN;
    static const AppStoreCountry KR;
    static const AppStoreCountry KW;
    static const AppStoreCountry KY;
    static const AppStoreCountry KZ;
    static const AppStoreCountry LA;
    static const AppStoreCountry LB;
    static const AppStoreCountry LBY;
    static const AppStoreCountry LC;
    static const AppStoreCountry LK;
    static const AppStoreCountry LR;
    static const AppStoreCountry LT;
    static const AppStoreCountry LU;
    static const AppStoreCountry LV;
    static const AppStoreCountry MAR;
    static const AppStoreCountry MD;
    static const AppStoreCountry MDV;
    static const AppStoreCountry MG;
    static const AppStoreCountry MK;
    static const AppStoreCountry ML;
    static const AppStoreCountry MMR;
    static const AppStoreCountry MN;
    static const AppStoreCountry MNE;
    static const AppStoreCountry MO;
    static const AppStoreCountry MR;
    static const AppStoreCountry MS;
    static const AppStoreCountry MT;
    static const AppStoreCountry MU;
    static const AppStoreCountry MW;
    static const AppStoreCountry MX;
    static const AppStoreCountry MY;
    static const AppStoreCountry MZ;
    static const AppStoreCountry NA;
    static const AppStoreCountry NE;
    static const AppStoreCountry NG;
    static const AppStoreCountry NI;
    static const AppStoreCountry NL;
    static const AppStoreCountry NO;
    static const AppStoreCountry NP;
    static const AppStoreCountry NRU;
    static const AppStoreCountry NZ;
    static const AppStoreCountry OM;
    static const AppStoreCountry PA;
    static const AppStoreCountry PE;
    static const AppStoreCountry PG;
    static const AppStoreCountry PH;
    static const AppStoreCountry PK;
    static const AppStoreCountry PL;
    static const AppStoreCountry PT;
    static const AppStoreCountry PW;
    static const AppStoreCountry PY;
    static const AppStoreCountry QA;
    static const AppStoreCountry RO;
    static const AppStoreCountry RU;
    static const AppStoreCountry RWA;
    static const AppStoreCountry SA;
    static const AppStoreCountry SB;
    static const AppStoreCountry SC;
    static const AppStoreCountry SE;
    static const AppStoreCountry SG;
    static const AppStoreCountry SI;
    static const AppStoreCountry SK;
    static const AppStoreCountry SL;
    static const AppStoreCountry SN;
    static const AppStoreCountry SR;
    static const AppStoreCountry SRB;
    static const AppStoreCountry ST;
    static const AppStoreCountry SV;
    static const AppStoreCountry SZ;
    static const AppStoreCountry TC;
    static const AppStoreCountry TD;
    static const AppStoreCountry TH;
    static const AppStoreCountry TJ;
    static const AppStoreCountry TM;
    static const AppStoreCountry TN;
    static const AppStoreCountry TON;
    static const AppStoreCountry TR;
    static const AppStoreCountry TT;
    static const AppStoreCountry TW;
    static const AppStoreCountry TZ;
    static const AppStoreCountry UA;
    static const AppStoreCountry UG;
    static const AppStoreCountry US;
    static const AppStoreCountry UY;
    static const AppStoreCountry UZ;
    static const AppStoreCountry VC;
    static const AppStoreCountry VE;
    static const AppStoreCountry VG;
    static const AppStoreCountry VN;
    static const AppStoreCountry VUT;
    static const AppStoreCountry XKS;
    static const AppStoreCountry YE;
    static const AppStoreCountry ZA;
    static const AppStoreCountry ZMB;
    static const AppStoreCountry ZW;

private:
    std::optional<std::string> code_;
};

}  // namespace zova

template <>
struct std::hash<zova::AppStoreCountry> {
    std::size_t operator()(const zova::AppStoreCountry& country) const noexcept;
};
