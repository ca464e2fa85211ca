// Decoding a catalogue-sized card list: plain parsing into the JSON value versus the typed
// decode the content client does (snake-case keys, three date forms, lenient fields).

#include "foundation/DateFormatter.hpp"
#include "foundation/ISO8601DateFormatter.hpp"
#include "foundation/JSONDecoder.hpp"
#include "foundation/JSONEncoder.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

using namespace foundation;

namespace {

// Cards hold a cover and recordings, recordings hold an audio, and the whole nest sits in
// Envelope, with each type reading and writing itself through decode and encode. catalogue()
// builds one JSON text on first use, and the benchmarks all start from that string. One times a
// typed decode against a plain parse, one the plain parse alone, and one decodes the text once and
// then times writing it back. contentDecoder() supplies the key and date rules that the typed
// decodes depend on.
struct Media {
    std::int64_t id = 0;
    std::string documentId;
    std::string url;

    // Stops at the first field that fails and passes that error up unchanged. Keys are asked for
    // in camel case although the text has document_id, so this needs a decoder that converts snake
    // case.
    static std::expected<Media, DecodingError> decode(const Decoder& decoder) {
        auto c = decoder.container();
        if (!c) return std::unexpected(c.error());
        auto id = c->decode<std::int64_t>("id");
        if (!id) return std::unexpected(id.error());
        auto documentId = c->decode<std::string>("documentId");
        if (!documentId) return std::unexpected(documentId.error());
        auto url = c->decode<std::string>("url");
        if (!url) return std::unexpected(url.error());
        return Media{*id, std::move(*documentId), std::move(*url)};
    }
    void encode(Encoder& encoder) const {
        auto c = encoder.container();
        c.encode("id", id);
        c.encode("documentId", documentId);
        c.encode("url", url);
    }
};

struct Recording {
    std::int64_t id = 0;
    std::string documentId;
    std::string title;
    double duration = 0;
    Media audio;
    std::optional<Date> releasedAt;

    static std::expected<Recording, DecodingError> decode(const Decoder& decoder) {
        auto c = decoder.container();
        if (!c) return std::unexpected(c.error());
        Recording r;
        auto id = c->decode<std::int64_t>("id");
        if (!id) return std::unexpected(id.error());
        auto documentId = c->decode<std::string>("documentId");
        if (!documentId) return std::unexpected(documentId.error());
        auto title = c->decode<std::string>("title");
        if (!title) return std::unexpected(title.error());
        auto duration = c->decode<double>("duration");
        if (!duration) return std::unexpected(duration.error());
        auto audio = c->decode<Media>("audio");
        if (!audio) return std::unexpected(audio.error());
        // Two layers come back: the outer one carries an error, the inner one is empty when there
        // is no date. A recording may therefore lack a date, but an error in reading one fails the
        // recording.
        auto released = c->decodeIfPresent<Date>("releasedAt");
        if (!released) return std::unexpected(released.error());
        r.id = *id;
        r.documentId = std::move(*documentId);
        r.title = std::move(*title);
        r.duration = *duration;
        r.audio = std::move(*audio);
        r.releasedAt = *released;
        return r;
    }
    void encode(Encoder& encoder) const {
        auto c = encoder.container();
        c.encode("id", id);
        c.encode("documentId", documentId);
        c.encode("title", title);
        c.encode("duration", duration);
        c.encode("audio", audio);
        c.encodeIfPresent("releasedAt", releasedAt);
    }
};

struct Card {
    std::int64_t id = 0;
    std::string documentId;
    std::optional<std::string> itemLongId;
    std::optional<std::int64_t> itemLegacyId;
    std::string title;
    std::optional<std::string> subtitle;
    Media cover;
    std::optional<std::string> type;
    // Filled only when type is "session"; for other cards it stays empty and encode leaves the key
    // out.
    std::vector<Recording> recordings;
    bool ordered = false;
    bool comingSoon = false;
    std::optional<std::string> description;
    std::optional<Date> releasedAt;

    // Fields come in two tiers. The id, document id, title and cover are required and their errors
    // end the decode; the rest are lenient, except that a session must also have its recordings.
    static std::expected<Card, DecodingError> decode(const Decoder& decoder) {
        auto c = decoder.container();
        if (!c) return std::unexpected(c.error());
        Card card;
        auto id = c->decode<std::int64_t>("id");
        if (!id) return std::unexpected(id.error());
        auto documentId = c->decode<std::string>("documentId");
        if (!documentId) return std::unexpected(documentId.error());
        auto title = c->decode<std::string>("title");
        if (!title) return std::unexpected(title.error());
        auto cover = c->decode<Media>("cover");
        if (!cover) return std::unexpected(cover.error());
        card.id = *id;
        card.documentId = std::move(*documentId);
        card.title = std::move(*title);
        card.cover = std::move(*cover);
        // From here results go straight into the card with no error to check, so a bad optional
        // field costs that field and not the card.
        card.itemLongId = c->decodeLeniently<std::string>("itemLongId");
        card.itemLegacyId = c->decodeLeniently<std::int64_t>("itemLegacyId");
        card.subtitle = c->decodeLeniently<std::string>("subtitle");
        card.type = c->decodeLeniently<std::string>("type");
        // The flags have no third state: without a usable value they become false, and encode then
        // writes that false out explicitly.
        card.ordered = c->decodeLeniently<bool>("ordered").value_or(false);
        card.comingSoon = c->decodeLeniently<bool>("comingSoon").value_or(false);
        card.description = c->decodeLeniently<std::string>("description");
        card.releasedAt = c->decodeLeniently<Date>("releasedAt");
        // Must come after type is read. An empty optional never equals the literal, so a card
        // without a type skips this branch. For a session the list is decoded strictly, and its
        // error fails the whole card.
        if (card.type == "session") {
            auto recordings = c->decode<std::vector<Recording>>("recordings");
            if (!recordings) return std::unexpected(recordings.error());
            card.recordings = std::move(*recordings);
        }
        return card;
    }
    void encode(Encoder& encoder) const {
        auto c = encoder.container();
        c.encode("id", id);
        c.encode("documentId", documentId);
        c.encodeIfPresent("itemLongId", itemLongId);
        c.encodeIfPresent("itemLegacyId", itemLegacyId);
        c.encode("title", title);
        c.encodeIfPresent("subtitle", subtitle);
        c.encode("cover", cover);
        c.encodeIfPresent("type", type);
        c.encode("ordered", ordered);
        c.encode("comingSoon", comingSoon);
        c.encodeIfPresent("description", description);
        c.encodeIfPresent("releasedAt", releasedAt);
        // Same test as in decode. A session writes the key even when the list is empty, because
        // decode demands it when reading the card back.
        if (type == "session") c.encode("recordings", recordings);
    }
};

struct Envelope {
    std::vector<Card> data;
    static std::expected<Envelope, DecodingError> decode(const Decoder& decoder) {
        auto c = decoder.container();
        if (!c) return std::unexpected(c.error());
        // There is no recovery card by card here: an error from the list is returned in place of
        // the envelope.
        auto data = c->decode<std::vector<Card>>("data");
        if (!data) return std::unexpected(data.error());
        return Envelope{std::move(*data)};
    }
    void encode(Encoder& encoder) const { encoder.container().encode("data", data); }
};

JSONDecoder contentDecoder() {
    JSONDecoder decoder;
    // Turns document_id into documentId before lookup, which is the spelling the decode methods
    // use.
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    decoder.dateDecodingStrategy =
        DateDecodingStrategy::custom([](const Decoder& d) -> std::expected<Date, DecodingError> {
            // The formatters are static so that they are built on the first date and then reused.
            // One pass over the catalogue reads 16,000 dates (4,000 cards, each with its own date
            // and three in recordings), and building them per date would swamp the decode time.
            static const ISO8601DateFormatter fractional(
                {ISO8601DateFormatter::Options::withInternetDateTime,
                 ISO8601DateFormatter::Options::withFractionalSeconds});
            static const ISO8601DateFormatter plain(ISO8601DateFormatter::Options::withInternetDateTime);
            static const DateFormatter day = [] {
                DateFormatter formatter;
                // A fixed locale and GMT make a bare day such as 2024-05-01 mean the same instant
                // whatever the machine's settings.
                formatter.setLocale(Locale("en_US_POSIX"));
                formatter.setTimeZone(TimeZone::gmt());
                formatter.setDateFormat("yyyy-MM-dd");
                return formatter;
            }();
            auto text = d.decodeString();
            if (!text) return std::unexpected(text.error());
            // The first form that matches wins, so cost depends on the form:
            // 2024-05-01T10:00:00.123Z takes one try, the same time without a fraction two, and
            // 2024-05-01 three. The catalogue mixes them evenly, about two tries a date.
            if (auto date = fractional.date(*text)) return *date;
            if (auto date = plain.date(*text)) return *date;
            if (auto date = day.date(*text)) return *date;
            return std::unexpected(d.dataCorrupted("Invalid date format: " + *text));
        });
    return decoder;
}

// Card records as the content service sends them: snake-case keys, the three date forms.
const std::string& catalogue() {
    // Built once, on the first call. The benchmarks call this before their loops, so building is
    // not timed, and the returned reference stays valid until the program ends.
    static const std::string text = [] {
        const char* dates[] = {"2024-05-01T10:00:00.123Z", "2024-05-01T10:00:00Z", "2024-05-01"};
        std::string out = R"({"data":[)";
        for (int i = 0; i < 4000; ++i) {
            if (i) out += ',';
            const auto n = std::to_string(i);
            // Numbers go in bare and strings get their quotes from the raw pieces: card 7 starts
            // {"id":7,"document_id":"doc7". Every card is a session, so the strict recordings
            // branch runs each time.
            out +=
                R"({"id":)" + n + R"(,"document_id":"doc)" + n + R"(","item_long_id":"long-)" + n +
                R"(","item_legacy_id":)" + n + R"(,"title":"Evening calm )" + n +
                R"(","subtitle":"Ten minutes to settle","cover":{"id":)" + n + R"(,"document_id":"cover)" +
                n + R"(","url":"https://cdn.example.org/images/cover_)" + n +
                R"(.png"},"type":"session","ordered":false,"coming_soon":false,)"
                R"("description":"A guided practice for the end of the day, with breathing and a body scan.",)"
                R"("released_at":")" +
                dates[i % 3] + R"(","recordings":[)";
            for (int k = 0; k < 3; ++k) {
                if (k) out += ',';
                // Keeps recording ids unique across cards: card 2 gets 6, 7 and 8, and the last
                // card ends at 11999.
                const auto m = std::to_string(i * 3 + k);
                // Shifting by k gives each card all three date forms among its recordings; card 1
                // uses forms 1, 2, 0.
                out += R"({"id":)" + m + R"(,"document_id":"rec)" + m + R"(","title":"Part )" +
                       std::to_string(k + 1) + R"(","duration":612.5,"audio":{"id":)" + m +
                       R"(,"document_id":"audio)" + m + R"(","url":"https://cdn.example.org/media/rec_)" + m +
                       R"(.mp3"},"released_at":")" + dates[(i + k) % 3] + R"("})";
            }
            // Closes the recordings list and the card; the same two characters after the loop
            // close the data list and the envelope.
            out += "]}";
        }
        out += "]}";
        return out;
    }();
    return text;
}

using SteadyClock = std::chrono::steady_clock;

// Typed decode as MB/s; `ratio` is typed-decode time over plain-parse time of the same bytes.
void BM_DecodeCatalogue(benchmark::State& state) {
    const auto& text = catalogue();
    const auto decoder = contentDecoder();
    double typedSeconds = 0;
    double parseSeconds = 0;
    for (auto _ : state) {
        const auto t0 = SteadyClock::now();
        auto parsed = JSONValue::parse(text);
        benchmark::DoNotOptimize(parsed);
        // Ends the parse and starts the typed decode. Both results live until the end of the
        // iteration, so freeing them falls outside both spans.
        const auto t1 = SteadyClock::now();
        // Starts from the text and not from the parsed value, so its time includes reading the
        // JSON again.
        auto decoded = decoder.decode<Envelope>(text);
        benchmark::DoNotOptimize(decoded);
        const auto t2 = SteadyClock::now();
        if (!decoded) state.SkipWithError(decoded.error().description().c_str());
        const double typed = std::chrono::duration<double>(t2 - t1).count();
        parseSeconds += std::chrono::duration<double>(t1 - t0).count();
        typedSeconds += typed;
        // Only the typed span is reported, which works together with UseManualTime below; the
        // plain parse affects nothing but the ratio.
        state.SetIterationTime(typed);
    }
    // The text is read twice per iteration but counted once, to match the one span that is timed.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    // Divides the totals, so 3 means typed decoding took three times as long overall. The guard
    // covers a run with no measured parse.
    state.counters["ratio"] = parseSeconds > 0 ? typedSeconds / parseSeconds : 0;
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_DecodeCatalogue)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ParseCatalogue(benchmark::State& state) {
    const auto& text = catalogue();
    for (auto _ : state) {
        // Timed by the library's own clock, so freeing the parsed value counts here, unlike in the
        // decode benchmark.
        auto parsed = JSONValue::parse(text);
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseCatalogue)->Unit(benchmark::kMillisecond);

// The cache writer's encoding: snake-case keys, sorted, one date form.
void BM_EncodeCatalogueForCache(benchmark::State& state) {
    // Decoded before the loop, so that only encoding is timed.
    const auto envelope = *contentDecoder().decode<Envelope>(catalogue());
    JSONEncoder encoder;
    encoder.keyEncodingStrategy = KeyEncodingStrategy::convertToSnakeCase;
    // Output order no longer follows the encode calls: coming_soon leads each card although id is
    // encoded first. The cost of sorting is part of what is measured.
    encoder.outputFormatting.sortedKeys = true;
    encoder.dateEncodingStrategy =
        DateEncodingStrategy::custom([](Date date, Encoder& e) -> std::expected<void, EncodingError> {
            e.encodeString(
                ISO8601DateFormatter::string(date, TimeZone::gmt(),
                                             {ISO8601DateFormatter::Options::withInternetDateTime,
                                              ISO8601DateFormatter::Options::withFractionalSeconds}));
            return {};
        });
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto encoded = encoder.encode(envelope);
        benchmark::DoNotOptimize(encoded);
        // Counts the bytes really produced, because the output differs in length from the
        // catalogue: a bare day is written back as a full time with a fraction. A failed encode
        // adds nothing.
        bytes += encoded ? encoded->size() : 0;
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_EncodeCatalogueForCache)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
