/*
 * Answers named calls from app clients with JSON, on top of the SQL database and the document
 * store. A call turns the optional ID token into a uid, looks the name up in a table and runs the
 * free function found there, which does its own sign-in and argument checks and returns either a
 * JSON value or an error with a functions code. Shared content is read from documents under
 * "var/", which provisionSharedDocuments fills in when they are absent. The handlers keep no state
 * of their own: they work through the server's database and document store and the context built
 * for that one call.
 */
#include "cloud/backend/FunctionsServer.hpp"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "cloud/FunctionsErrorCode.hpp"
#include "cloud/Value.hpp"
#include "cloud/backend/DocumentServer.hpp"
#include "cloud/backend/SecurityRules.hpp"
#include "foundation/Date.hpp"
#include "foundation/TimeZone.hpp"

namespace cloud::backend {

namespace {

// The language whose picture a caller gets when the day has none in the caller's.
constexpr std::string_view dailyQuoteFallbackLanguage = "en";
constexpr double secondsPerDay = 86'400;

using foundation::JSONValue;
using Result = std::expected<JSONValue, foundation::Error>;

foundation::Error error(FunctionsErrorCode code, std::string description) {
    return makeFunctionsError(code, std::move(description));
}

// Gives storage failures a functions error code, so a handler can return them like its own errors,
// with the cause's text kept in the description.
foundation::Error internalError(const foundation::Error& cause) {
    return error(FunctionsErrorCode::internal,
                 "The back end could not answer: " + cause.localizedDescription);
}

// Returns null alike when the data is no object, when the key is absent and when the member is no
// text, so callers need one check. The pointer leads into `data` and is good only as long as that
// lives.
const std::string* stringMember(const JSONValue& data, std::string_view key) {
    const auto* object = data.objectValue();
    if (!object) return nullptr;
    const auto* member = object->find(key);
    return member ? member->stringValue() : nullptr;
}

// The value of one field of a shared back-end document, read as the back end itself.
std::expected<std::optional<Value>, foundation::Error> sharedField(DocumentServer& documents,
                                                                   const std::string& path,
                                                                   const std::string& field) {
    auto document = documents.get(Caller::backend(), path);
    if (!document) return std::unexpected(internalError(document.error()));
    // A missing document and a missing field both come back as an empty optional, not as an error.
    // Each caller decides what that means: recommendations answers with an empty list,
    // dailyPractice with notFound.
    if (!*document) return std::optional<Value>{};
    const auto found = (*document)->data.find(field);
    if (found == (*document)->data.end()) return std::optional<Value>{};
    return std::optional<Value>{found->second};
}

// Skips elements that are not text and gives an empty list for a value that is no array, so the
// size of the result can be smaller than that of the stored array.
std::vector<std::string> stringsOf(const Value& value) {
    std::vector<std::string> strings;
    if (const auto* array = value.arrayValue()) {
        for (const auto& element : *array) {
            if (const auto* text = element.stringValue()) strings.push_back(*text);
        }
    }
    return strings;
}

Result userExists(FunctionsServer& server, const FunctionsServer::CallContext&, const JSONValue& data) {
    const std::string* email = stringMember(data, "email");
    const std::string* phone = stringMember(data, "phoneNumber");
    // The first comparison is true when both members are missing or both are present. A member of
    // another type counts as missing here, because stringMember returns null for it.
    if ((email == nullptr) == (phone == nullptr) || (email && email->empty()) || (phone && phone->empty())) {
        return std::unexpected(
            error(FunctionsErrorCode::invalidArgument, "Give exactly one of \"email\" and \"phoneNumber\""));
    }
    auto statement =
        email ? server.database().sql().prepare("SELECT 1 FROM users WHERE email = ? COLLATE NOCASE")
              : server.database().sql().prepare("SELECT 1 FROM users WHERE phone_number = ?");
    if (!statement) return std::unexpected(internalError(statement.error()));
    statement->bind(1, email ? *email : *phone);
    auto row = statement->step();
    if (!row) return std::unexpected(internalError(row.error()));
    // The query selects a constant, since only the existence of a row matters: step tells whether
    // there was one, and that is the answer.
    return JSONValue(*row);
}

Result onAuthUserUpdate(FunctionsServer&, const FunctionsServer::CallContext& context,
                        const JSONValue& data) {
    if (!context.uid) return std::unexpected(error(FunctionsErrorCode::unauthenticated, "Sign in first"));
    const auto* object = data.objectValue();
    const auto* previous = object ? object->find("previousEmail") : nullptr;
    // A missing member, a null and a text all pass, and so does data that is no object; only a
    // member of another type is refused.
    if (previous && !previous->isNull() && !previous->isString()) {
        return std::unexpected(
            error(FunctionsErrorCode::invalidArgument, "\"previousEmail\" must be a text or null"));
    }
    // Nothing else keeps a copy of the user's address on this back end: the record is current.
    return JSONValue(nullptr);
}

// Moves every document under "users/<from>" to "users/<to>" (the target's own documents win),
// then removes the anonymous user, in one transaction.
std::expected<void, foundation::Error> moveUserDocuments(SqliteDatabase& sql, const std::string& from,
                                                         const std::string& to) {
    auto transaction = sql.begin(true);
    if (!transaction) return std::unexpected(transaction.error());
    const std::string fromRoot = "users/" + from;
    const std::string toRoot = "users/" + to;
    // Prefix comparison with substr: ids never act as patterns.
    auto select = sql.prepare(
        "SELECT path, parent, data, create_s, create_ns, update_s, update_ns FROM documents "
        "WHERE path = ?1 OR substr(path, 1, length(?1) + 1) = ?1 || '/'");
    if (!select) return std::unexpected(select.error());
    select->bind(1, fromRoot);
    struct Row {
        std::string path, parent, data;
        std::int64_t cs, cns, us, uns;
    };
    // All rows are read before the first insert. The inserts go into the same table, and SQLite
    // does not define whether a running SELECT sees rows added meanwhile.
    std::vector<Row> rows;
    while (true) {
        auto more = select->step();
        if (!more) return std::unexpected(more.error());
        if (!*more) break;
        // The values must stand in the order of both the SELECT's columns and Row's fields. Four
        // of them are plain integers, so a swap would compile and mix up the create and update
        // times.
        rows.push_back({select->columnText(0), select->columnText(1), select->columnText(2),
                        select->columnInt64(3), select->columnInt64(4), select->columnInt64(5),
                        select->columnInt64(6)});
    }
    // With `from` "a1" and `to` "b2", "users/a1/notes/n1" becomes "users/b2/notes/n1". A parent
    // such as "users" is shorter than the root and stays as it is, which the root document's own
    // row relies on.
    auto rebase = [&](const std::string& path) {
        return path.size() >= fromRoot.size() && path.compare(0, fromRoot.size(), fromRoot) == 0
                   ? toRoot + path.substr(fromRoot.size())
                   : path;
    };
    // OR IGNORE is what lets the target win: a row whose path is already taken is skipped without
    // an error. The times are carried over, so a moved document keeps its create and update times.
    auto insert = sql.prepare(
        "INSERT OR IGNORE INTO documents(path, parent, data, create_s, create_ns, update_s, update_ns) "
        "VALUES(?, ?, ?, ?, ?, ?, ?)");
    if (!insert) return std::unexpected(insert.error());
    for (const auto& row : rows) {
        // The one prepared statement serves every row, and SQLite refuses new bindings on a
        // statement that has been stepped until it is reset.
        insert->reset();
        insert->bind(1, rebase(row.path)).bind(2, rebase(row.parent)).bind(3, row.data).bind(4, row.cs);
        insert->bind(5, row.cns).bind(6, row.us).bind(7, row.uns);
        if (auto ran = insert->run(); !ran) return std::unexpected(ran.error());
    }
    // This must come after the inserts. It also removes the source documents that lost to one of
    // the target's, so nothing stays under the old root.
    auto remove =
        sql.prepare("DELETE FROM documents WHERE path = ?1 OR substr(path, 1, length(?1) + 1) = ?1 || '/'");
    if (!remove) return std::unexpected(remove.error());
    remove->bind(1, fromRoot);
    if (auto ran = remove->run(); !ran) return std::unexpected(ran.error());
    // Both roots are affected, as documents left one and joined the other. It happens before the
    // commit, so the indexes and the documents change together.
    for (const auto& root : {fromRoot, toRoot}) {
        if (auto dropped = DocumentServer::dropIndexesUnder(sql, root); !dropped)
            return std::unexpected(dropped.error());
    }
    auto removeUser = sql.prepare("DELETE FROM users WHERE uid = ? AND is_anonymous = 1");
    if (!removeUser) return std::unexpected(removeUser.error());
    removeUser->bind(1, from);
    if (auto ran = removeUser->run(); !ran) return std::unexpected(ran.error());
    return transaction->commit();
}

Result mergeAnonymousAfterSignIn(FunctionsServer& server, const FunctionsServer::CallContext& context,
                                 const JSONValue& data) {
    if (!context.uid) return std::unexpected(error(FunctionsErrorCode::unauthenticated, "Sign in first"));
    const std::string* token = stringMember(data, "anonymousIdToken");
    if (!token || token->empty()) {
        return std::unexpected(error(FunctionsErrorCode::invalidArgument, "\"anonymousIdToken\" is missing"));
    }
    // The token proves the caller held the anonymous account; without that nobody can pull
    // another user's documents into their own.
    auto anonymous = server.database().verifyIdToken(*token);
    if (!anonymous) {
        return std::unexpected(
            error(FunctionsErrorCode::permissionDenied, "The anonymous account's token is not valid"));
    }
    // This check protects the caller's data. With equal ids, moveUserDocuments would ignore every
    // insert because the paths exist, and then delete those same documents.
    if (*anonymous == *context.uid) return JSONValue(nullptr);
    auto statement = server.database().sql().prepare("SELECT is_anonymous FROM users WHERE uid = ?");
    if (!statement) return std::unexpected(internalError(statement.error()));
    statement->bind(1, *anonymous);
    auto row = statement->step();
    if (!row) return std::unexpected(internalError(row.error()));
    // The row must be tested first, as there is no column to read without one. A completed merge
    // has deleted the user's row, so its uid does not pass here a second time.
    if (!*row || statement->columnInt64(0) == 0) {
        return std::unexpected(
            error(FunctionsErrorCode::failedPrecondition, "Only an anonymous account can be merged"));
    }
    if (auto moved = moveUserDocuments(server.database().sql(), *anonymous, *context.uid); !moved) {
        return std::unexpected(internalError(moved.error()));
    }
    return JSONValue(nullptr);
}

Result recommendations(FunctionsServer& server, const FunctionsServer::CallContext& context,
                       const JSONValue&) {
    if (!context.uid) return std::unexpected(error(FunctionsErrorCode::unauthenticated, "Sign in first"));
    auto field = sharedField(server.documents(), "var/recommendations", "items");
    if (!field) return std::unexpected(field.error());
    JSONValue::Array ids;
    if (*field) {
        for (auto& id : stringsOf(**field)) ids.emplace_back(std::move(id));
    }
    return JSONValue(std::move(ids));
}

Result dailyPractice(FunctionsServer& server, const FunctionsServer::CallContext& context,
                     const JSONValue& data) {
    if (!context.uid) return std::unexpected(error(FunctionsErrorCode::unauthenticated, "Sign in first"));
    const auto* object = data.objectValue();
    const auto* offsetValue = object ? object->find("timeZoneOffsetSeconds") : nullptr;
    // An absent member and one that is no whole number both end as an empty optional, which the
    // next check refuses.
    const auto offset = offsetValue ? offsetValue->int64Value() : std::nullopt;
    // Real offsets lie within a day either side.
    if (!offset || *offset < -86'400 || *offset > 86'400) {
        return std::unexpected(error(FunctionsErrorCode::invalidArgument,
                                     "\"timeZoneOffsetSeconds\" must be a whole number of seconds"));
    }
    auto field = sharedField(server.documents(), "var/dailyPractice", "items");
    if (!field) return std::unexpected(field.error());
    const auto ids = *field ? stringsOf(**field) : std::vector<std::string>{};
    // Besides reporting the missing content, this keeps `count` below from being zero, which the
    // remainder could not take.
    if (ids.empty()) return std::unexpected(error(FunctionsErrorCode::notFound, "No daily practice is set"));
    // The same item all day long in the caller's time zone, the next one the next day.
    const double local = foundation::Date::now().timeIntervalSince1970 + static_cast<double>(*offset);
    // Floor, not a plain cast, because a cast rounds towards zero: -3600 seconds belongs to day
    // -1, where a cast would give day 0.
    const auto day = static_cast<std::int64_t>(std::floor(local / 86'400));
    const auto count = static_cast<std::int64_t>(ids.size());
    // In C++ the remainder takes the sign of the dividend. For day -1 and three items, -1 % 3 is
    // -1, adding 3 gives 2, and the last remainder leaves 2; for day 7 the steps give 1, 4 and 1.
    const auto index = static_cast<std::size_t>(((day % count) + count) % count);
    return JSONValue(JSONValue::Object{{"itemLongId", JSONValue(ids[index])}});
}

Result linkTrackerResolve(FunctionsServer&, const FunctionsServer::CallContext&, const JSONValue&) {
    return JSONValue(JSONValue::Object{});
}

// A language tag as the back end compares them: "-" between its parts, lower case ("pt_BR" and
// "PT-br" are "pt-br").
std::string normalizedTag(std::string_view tag) {
    // The cast to unsigned char below is needed because tolower is undefined for negative values,
    // which a plain char can hold for bytes outside ASCII.
    std::string normal;
    for (const char c : tag)
        normal.push_back(c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return normal;
}

// Expects a tag from normalizedTag, since it cuts at "-" only: "pt-br" gives "pt". Without a "-",
// find returns npos and the whole tag is kept. The result is a view into the argument, which must
// outlive it.
std::string_view primarySubtag(std::string_view tag) { return tag.substr(0, tag.find('-')); }

// The address `day` gives for the caller's language: the one for exactly that tag, else for its
// language alone ("de-AT" takes "de", "pt" takes "pt-BR"), else the English one.
const std::string* pictureInLanguage(const Value& day, const std::optional<std::string>& locale) {
    const auto* pictures = day.mapValue();
    if (!pictures) return nullptr;
    const std::string wanted = normalizedTag(locale.value_or(std::string(dailyQuoteFallbackLanguage)));
    // Runs one pass over the day's languages and returns the first match in the map's order.
    // Entries with an empty address or one that is no text are passed over, so a blank exact match
    // still lets a related language step in.
    const auto matching = [&](auto&& matches) -> const std::string* {
        for (const auto& [language, address] : *pictures) {
            const auto* text = address.stringValue();
            if (text && !text->empty() && matches(normalizedTag(language))) return text;
        }
        return nullptr;
    };
    // The passes run from strictest to loosest over the whole map. Joined into one, they could
    // return "pt-BR" for a caller who wants "pt-PT" just because it comes first.
    if (const auto* exact = matching([&](const std::string& tag) { return tag == wanted; })) return exact;
    const auto language = primarySubtag(wanted);
    if (const auto* near = matching([&](const std::string& tag) { return primarySubtag(tag) == language; }))
        return near;
    return matching([](const std::string& tag) { return tag == dailyQuoteFallbackLanguage; });
}

// Which of `count` entries is today's: the day in the back end's own time zone, so the entry
// changes at local midnight and comes round again after `count` days.
std::size_t todaysIndex(std::size_t count) {
    const auto now = foundation::Date::now();
    const double local =
        now.timeIntervalSince1970 + static_cast<double>(foundation::TimeZone::current().secondsFromGMT(now));
    const auto day = static_cast<std::int64_t>(std::floor(local / secondsPerDay));
    const auto days = static_cast<std::int64_t>(count);
    return static_cast<std::size_t>(((day % days) + days) % days);
}

Result dailyQuoteUrl(FunctionsServer& server, const FunctionsServer::CallContext& context, const JSONValue&) {
    if (!context.uid) return std::unexpected(error(FunctionsErrorCode::unauthenticated, "Sign in first"));
    // One address for everybody, when the document names one.
    auto field = sharedField(server.documents(), "var/dailyQuote", "url");
    if (!field) return std::unexpected(field.error());
    // A url that is missing, empty or no text does not end the call; the per-day items are tried
    // next.
    if (const std::string* url = *field ? (*field)->stringValue() : nullptr; url && !url->empty())
        return JSONValue(*url);
    auto items = sharedField(server.documents(), "var/dailyQuote", "items");
    if (!items) return std::unexpected(items.error());
    const auto* days = *items ? (*items)->arrayValue() : nullptr;
    // The day is chosen before the language, so a day without a usable picture leads to notFound
    // even if other days have one. The pointer leads into `items`, which stays alive until the
    // address is copied into the answer.
    const std::string* picture = days && !days->empty()
                                     ? pictureInLanguage((*days)[todaysIndex(days->size())], context.locale)
                                     : nullptr;
    if (!picture) return std::unexpected(error(FunctionsErrorCode::notFound, "No quote of the day is set"));
    return JSONValue(*picture);
}

}  // namespace

// documents_ is built from the member, because the parameter is empty once moved from. Members are
// initialised in the order of their declaration, so database_ has to be declared before
// documents_.
FunctionsServer::FunctionsServer(std::shared_ptr<BackendDatabase> database)
    : database_(std::move(database)), documents_(database_) {
    // The keys are the exact names that call looks up. A new function needs an entry here and the
    // same three parameters as the others.
    handlers_ = {
        {"User_exists", userExists},
        {"User_onAuthUserUpdate", onAuthUserUpdate},
        {"User_mergeAnonymousAfterSignIn", mergeAnonymousAfterSignIn},
        {"mainTab_recommendations", recommendations},
        {"mainTab_dailyPractice", dailyPractice},
        {"linkTracker_resolve", linkTrackerResolve},
        {"dailyQuote_getUrl", dailyQuoteUrl},
    };
}

std::expected<void, foundation::Error> FunctionsServer::provisionSharedDocuments(
    const std::vector<std::pair<std::string, cloud::DocumentData>>& documents) {
    // Writes are gathered first and committed together, so a path outside "var/" anywhere in the
    // list means that nothing is written.
    std::vector<Write> writes;
    for (const auto& [path, data] : documents) {
        if (!path.starts_with("var/"))
            return std::unexpected(
                error(FunctionsErrorCode::invalidArgument, "Only shared documents are provisioned"));
        auto existing = documents_.get(Caller::backend(), path);
        if (!existing) return std::unexpected(internalError(existing.error()));
        // A document that exists is left alone, whatever its content. Running this again therefore
        // keeps later edits, but changed defaults do not reach a store that already has the
        // document.
        if (*existing) continue;
        Write write;
        write.path = path;
        write.data = data;
        writes.push_back(std::move(write));
    }
    if (writes.empty()) return {};
    if (auto committed = documents_.commit(Caller::backend(), writes); !committed)
        return std::unexpected(internalError(committed.error()));
    return {};
}

std::expected<JSONValue, foundation::Error> FunctionsServer::call(const std::string& name,
                                                                  const JSONValue& data,
                                                                  const std::optional<std::string>& idToken,
                                                                  const std::optional<std::string>& locale) {
    CallContext context;
    context.locale = locale;
    // No token is not an error here: uid stays empty and the handler decides whether it needs one.
    // A token that fails verification ends the call before the name is looked up, even for
    // functions that need no sign-in.
    if (idToken) {
        auto uid = database_->verifyIdToken(*idToken);
        if (!uid)
            return std::unexpected(
                error(FunctionsErrorCode::unauthenticated, "The caller's token is not valid"));
        context.uid = std::move(*uid);
    }
    const auto handler = handlers_.find(name);
    if (handler == handlers_.end())
        return std::unexpected(error(FunctionsErrorCode::notFound, "No function is named " + name));
    return handler->second(*this, context, data);
}

}  // namespace cloud::backend
