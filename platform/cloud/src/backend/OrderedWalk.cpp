#include "cloud/backend/OrderedWalk.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace cloud::backend {

namespace {

// Long texts, bytes and paths are cut to this many bytes; documents that agree so far are
// ranked by the full comparison.
constexpr std::size_t kTextPrefix = 48;

void appendBigEndian(std::string& out, std::uint64_t bits, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>((bits >> (i * 8)) & 0xff));
}

// Numbers of both kinds as doubles: rounding keeps the order (never reverses it), and values
// that compare equal (5 and 5.0, 0.0 and -0.0) meet in one key.
void appendNumber(std::string& out, const Value& value) {
    double number = value.integerValue() ? static_cast<double>(*value.integerValue()) : *value.doubleValue();
    if (std::isnan(number)) {
        out.push_back(0);  // NaN sorts before every other number
        return;
    }
    out.push_back(1);
    if (number == 0) number = 0;  // -0.0 equals 0.0
    auto bits = std::bit_cast<std::uint64_t>(number);
    bits = (bits >> 63) != 0 ? ~bits : bits | (std::uint64_t{1} << 63);
    appendBigEndian(out, bits, 8);
}

void appendText(std::string& out, std::string_view text) { out.append(text.substr(0, kTextPrefix)); }

}  // namespace

std::string orderKey(const Value& value) {
    std::string key(1, static_cast<char>(Value::typeRank(value.type())));
    switch (value.type()) {
        case Value::Type::boolean:
            key.push_back(*value.boolValue() ? 1 : 0);
            break;
        case Value::Type::integer:
        case Value::Type::doubleValue:
            appendNumber(key, value);
            break;
        case Value::Type::timestamp: {
            const auto time = *value.timestampValue();
            appendBigEndian(key, static_cast<std::uint64_t>(time.seconds()) ^ (std::uint64_t{1} << 63), 8);
            appendBigEndian(key, static_cast<std::uint32_t>(time.nanoseconds()), 4);
            break;
        }
        case Value::Type::string:
            appendText(key, *value.stringValue());
            break;
        case Value::Type::bytes: {
            const auto& bytes = *value.bytesValue();
            appendText(key, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
            break;
        }
        case Value::Type::reference:
            appendText(key, value.referenceValue()->path);
            break;
        default:
            break;  // null, arrays and maps: the rank alone
    }
    return key;
}

bool WalkPlan::inRange(std::string_view key) const {
    if (lower && key < std::string_view(*lower)) return false;
    if (upper) {
        const auto c = key.compare(*upper);
        if (c > 0 || (c == 0 && !upperInclusive)) return false;
    }
    return true;
}

namespace {

// Narrows the walk to the keys a filter on the walked field can match.
void narrow(WalkPlan& plan, const QuerySpec::Filter& filter) {
    using Op = QuerySpec::Operator;
    auto raiseLower = [&](std::string key) {
        if (!plan.lower || key > *plan.lower) plan.lower = std::move(key);
    };
    auto lowerUpper = [&](std::string key, bool inclusive) {
        if (!plan.upper || key < *plan.upper || (key == *plan.upper && !inclusive)) {
            plan.upper = std::move(key);
            plan.upperInclusive = inclusive;
        }
    };
    const std::string key = orderKey(filter.value);
    // Comparisons only match values of the filter's kind: keys of that rank.
    const std::string rank(1, key.front());
    const std::string nextRank(1, static_cast<char>(key.front() + 1));
    switch (filter.op) {
        case Op::equal:
            raiseLower(key);
            lowerUpper(key, true);
            break;
        case Op::greater:
        case Op::greaterOrEqual:
            raiseLower(key);
            lowerUpper(nextRank, false);
            break;
        case Op::less:
        case Op::lessOrEqual:
            raiseLower(rank);
            lowerUpper(key, true);
            break;
        default:
            break;
    }
}

}  // namespace

std::optional<WalkPlan> planWalk(const QuerySpec& query) {
    WalkPlan plan;
    if (!query.orders.empty()) {
        plan.field = query.orders.front().field;
        plan.descending = query.orders.front().descending;
        plan.stopsAtLimit = true;
    } else {
        const auto equality = std::ranges::find_if(
            query.filters, [](const QuerySpec::Filter& f) { return f.op == QuerySpec::Operator::equal; });
        if (equality == query.filters.end()) return std::nullopt;
        plan.field = equality->field;
    }
    for (const auto& filter : query.filters) {
        if (filter.field == plan.field) narrow(plan, filter);
    }
    return plan;
}

bool WalkCollector::wants(std::string_view key) const {
    if (!plan_.stopsAtLimit || !query_.limit) return true;
    const auto limit = *query_.limit;
    if (limit <= 0) return false;
    // Past the limit only documents tied with the last one kept can still rank above it.
    return kept_.size() < static_cast<std::size_t>(limit) || key == lastKeptKey_;
}

void WalkCollector::offer(std::string_view key, std::string path, std::shared_ptr<const DocumentData> data) {
    if (!data || !query_.matches(*data)) return;
    lastKeptKey_.assign(key);
    kept_.push_back(Entry{std::move(path), std::move(data)});
}

std::vector<WalkCollector::Entry> WalkCollector::finish() {
    std::vector<QuerySpec::CandidateView> views;
    views.reserve(kept_.size());
    for (const auto& entry : kept_) views.push_back({&entry.path, entry.data.get()});
    std::vector<Entry> answer;
    for (auto index : query_.rank(views)) answer.push_back(std::move(kept_[index]));
    kept_.clear();
    return answer;
}

}  // namespace cloud::backend
