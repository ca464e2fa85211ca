#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "Core/Settings/AppConfiguration.hpp"
#include "Core/Settings/Language.hpp"
#include "Services/ContentAPI/Client/DataResponse.hpp"
#include "Services/ContentAPI/Domain/ContentCoding.hpp"
#include "Services/ContentAPI/Domain/ContentDiagnostics.hpp"
#include "foundation/Actor.hpp"
#include "foundation/Data.hpp"
#include "foundation/JSONDecoder.hpp"
#include "foundation/JSONEncoder.hpp"
#include "foundation/JSONView.hpp"

namespace zova {

// The last list of each kind the server delivered, per language, on disk:
//   <caches>/strapi-cache/<language code>/<file name>     e.g. strapi-cache/de/cards.json
// A file holds the content encoder's bytes of {"data": [...]} (snake-case keys, sorted, no
// white space, UTF-8). Files are replaced whole (written aside, then renamed), never expired.
// Nothing is reported: an unreadable file (among them one that is not a regular file, or larger
// than the largest list's size limit) reads as nothing, an undecodable one as nothing after
// the diagnostic "StrapiCache parsing error: …", and failed writes are dropped.
class StrapiCache final : public foundation::Actor {
public:
    StrapiCache();

    const std::filesystem::path& baseDirectory() const { return baseDirectory_; }
    // The language's folder, made when missing.
    std::filesystem::path languageDirectory(Language language) const;
    std::filesystem::path currentLanguageDirectory() const;

    foundation::Task<std::optional<foundation::Data>> storedData(std::string fileName, Language language);

    template <class List>
    foundation::Task<std::optional<List>> load(std::string fileName, Language language) {
        co_await hop();
        auto bytes = readFile(fileName, language);
        if (!bytes) co_return std::nullopt;
        if (!decoder_) decoder_ = ContentCoding::makeDecoder();
        auto list = DataResponse<List>::decodeData(*bytes, *decoder_, parsers_);
        if (!list) {
            ContentDiagnostics::write("StrapiCache parsing error: " + list.error().description());
            co_return std::nullopt;
        }
        co_return std::move(*list);
    }

    // Writes the list. With a `generation`, a write is dropped when a load of a later generation
    // already wrote this file, so an older load that finishes last never replaces newer content.
    // `list` must outlive the task (await it at once).
    template <class List>
    foundation::Task<void> save(const List& list, std::string fileName, Language language,
                                std::optional<std::uint64_t> generation = std::nullopt) {
        co_await hop();
        if (!encoder_) encoder_ = ContentCoding::makeEncoder();
        auto bytes = encoder_->encode(DataWrapper<List>{list});
        if (!bytes) co_return;
        write(*bytes, fileName, language, generation);
    }

    // The same in the current app language, read at the call.
    foundation::Task<std::optional<foundation::Data>> storedData(std::string fileName) {
        return storedData(std::move(fileName), AppConfiguration::currentLanguage());
    }
    template <class List>
    foundation::Task<std::optional<List>> load(std::string fileName) {
        return load<List>(std::move(fileName), AppConfiguration::currentLanguage());
    }
    template <class List>
    foundation::Task<void> save(const List& list, std::string fileName) {
        return save(list, std::move(fileName), AppConfiguration::currentLanguage());
    }

private:
    std::optional<foundation::Data> readFile(const std::string& fileName, Language language) const;
    void write(const foundation::Data& bytes, const std::string& fileName, Language language,
               std::optional<std::uint64_t> generation);

    std::filesystem::path baseDirectory_;
    std::optional<foundation::JSONDecoder> decoder_;
    std::optional<foundation::JSONEncoder> encoder_;
    foundation::JSONParserPool parsers_;
};

}  // namespace zova
