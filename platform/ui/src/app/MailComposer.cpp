/*
 * Hands a message to the desktop's mail program through a helper process, and falls back to
 * writing it as an .eml file. `send` refuses bad recipients, writes each attachment to disk, since
 * the helper takes paths, then runs the helper and reads its exit status. If an attachment can't
 * be written or the helper doesn't report success, `saveDraft` builds the whole message with
 * `draftText` and stores it in the outbox. Both paths get their file names from `writeFresh`,
 * which never replaces an existing file.
 */
#include "ui/MailComposer.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <ctime>

#include "foundation/CocoaError.hpp"
#include "foundation/FileManager.hpp"
#include "ui/UIActivityViewController.hpp"

// POSIX leaves this declaration to the program; `runProgram` passes it on so the helper gets this
// process's environment.
extern char** environ;

namespace ui {
namespace {

// Counts the plain name too, so the last name tried ends in " (1000)".
constexpr int maximumNameTries = 1000;
constexpr std::size_t base64LineLength = 76;
// The helper's exit status once the mail program has the message.
constexpr int helperSucceeded = 0;

// Takes three bytes at a time as a 24-bit number and emits four 6-bit digits, with '=' for digits
// that have no input byte. "M" (0x4D) gives the chunk 0x4D0000, whose top digits are 19 and 16,
// hence "TQ==". The casts to unsigned char keep bytes above 0x7F from sign-extending into the rest
// of the chunk.
std::string base64(std::string_view bytes) {
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        std::uint32_t chunk = std::uint32_t(static_cast<unsigned char>(bytes[i])) << 16;
        if (left > 1) chunk |= std::uint32_t(static_cast<unsigned char>(bytes[i + 1])) << 8;
        if (left > 2) chunk |= std::uint32_t(static_cast<unsigned char>(bytes[i + 2]));
        out.push_back(alphabet[(chunk >> 18) & 63]);
        out.push_back(alphabet[(chunk >> 12) & 63]);
        out.push_back(left > 1 ? alphabet[(chunk >> 6) & 63] : '=');
        out.push_back(left > 2 ? alphabet[chunk & 63] : '=');
    }
    return out;
}

// Ends every line, the last included, with CRLF, so a boundary can follow directly. 60 bytes
// encode to 80 characters: one line of 76 and one of 4. Empty input gives no line at all.
std::string wrappedBase64(std::string_view bytes) {
    const std::string encoded = base64(bytes);
    std::string out;
    for (std::size_t i = 0; i < encoded.size(); i += base64LineLength)
        out.append(encoded, i, base64LineLength).append("\r\n");
    return out;
}

// RFC 5322 dates use English names whatever the process's locale.
std::string headerDate(foundation::Date date) {
    static constexpr const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The cast drops the fraction of a second; the fields below are UTC, which the fixed "+0000"
    // relies on.
    const std::time_t seconds = static_cast<std::time_t>(date.timeIntervalSince1970);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return fmt::format("{}, {:02} {} {} {:02}:{:02}:{:02} +0000", days[utc.tm_wday], utc.tm_mday,
                       months[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
}

// A file name fit for a MIME parameter: plain ASCII letters, digits, dots, dashes, underscores.
std::string headerFileName(std::string_view name) {
    // Works byte by byte, so a two-byte UTF-8 letter becomes two underscores. Quotes and line
    // breaks are replaced too, so a name can't close its quoted parameter or start a new header.
    std::string out;
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '.' || c == '-' || c == '_';
        out.push_back(plain ? c : '_');
    }
    return out.empty() ? "attachment" : out;
}

foundation::Error mailError(MailComposer::ErrorCode code, std::string description) {
    return {MailComposer::errorDomain, static_cast<long>(code), std::move(description), {}};
}

// Writes `data` as `name` in `folder`, or as "stem (2).ext" and so on when that is taken.
std::expected<std::filesystem::path, foundation::Error> writeFresh(const std::filesystem::path& folder,
                                                                   const std::string& stem,
                                                                   const std::string& extension,
                                                                   const foundation::Data& data) {
    auto& files = foundation::FileManager::defaultManager();
    if (auto made = files.createDirectory(folder, true); !made) return std::unexpected(made.error());
    // The write itself reports a taken name, so there is no gap between checking and creating.
    // Only that error moves on to the next number; any other, such as a full disk, would repeat
    // and is returned at once.
    for (int n = 1; n <= maximumNameTries; ++n) {
        const auto name = n == 1 ? stem + extension : fmt::format("{} ({}){}", stem, n, extension);
        auto written = files.write(data, folder / name, foundation::WritingOptions::withoutOverwriting);
        if (written) return folder / name;
        if (written.error().code != foundation::CocoaError::fileWriteFileExists)
            return std::unexpected(written.error());
    }
    return std::unexpected(mailError(MailComposer::ErrorCode::notSaved, "No free file name is left"));
}

}  // namespace

MailComposer::MailComposer(Options options) : options_(std::move(options)) {
    // An empty `run` gets the real launcher here, so `send` can call it without a check.
    if (!options_.run) options_.run = runProgram;
}

// Requires exactly one '@' with something on both sides: "a@b" passes, while "@b", "a@" and
// "a@b@c" fail. A leading '-' is refused because `send` passes addresses as bare arguments, where
// one could be read as an option. Spaces, control characters and commas would break the "To:" list
// in `draftText`.
bool MailComposer::isAcceptableAddress(std::string_view address) {
    const auto at = address.find('@');
    if (address.empty() || address.front() == '-' || at == 0 || at == std::string_view::npos ||
        at + 1 == address.size() || address.find('@', at + 1) != std::string_view::npos)
        return false;
    return std::none_of(address.begin(), address.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f || c == '"' || c == '<' || c == '>' || c == ',' || c == ';' ||
               c == '\\' || c == '(' || c == ')';
    });
}

std::string MailComposer::draftText(const MailMessage& message, foundation::Date date,
                                    std::string_view boundary) {
    std::string to;
    for (const auto& address : message.toRecipients) {
        // Skips a bad address instead of failing, so the header stays well formed even for a
        // caller that hasn't checked the list as `send` does.
        if (!isAcceptableAddress(address)) continue;
        if (!to.empty()) to += ", ";
        to += address;
    }
    std::string text = "To: " + to + "\r\n";
    // The subject travels as an encoded word, so no line break in it can start a header.
    if (message.subject) text += "Subject: =?UTF-8?B?" + base64(*message.subject) + "?=\r\n";
    text += "Date: " + headerDate(date) + "\r\n";
    text += "X-Unsent: 1\r\nMIME-Version: 1.0\r\n";
    text += fmt::format("Content-Type: multipart/mixed; boundary=\"{}\"\r\n\r\n", boundary);
    text += fmt::format(
        "--{}\r\nContent-Type: text/plain; charset=utf-8\r\n"
        "Content-Transfer-Encoding: base64\r\n\r\n",
        boundary);
    // Base64 has no '-', so no line of the body or of an attachment can be mistaken for a
    // boundary.
    text += wrappedBase64(message.body);
    for (const auto& attachment : message.attachments) {
        const auto name = headerFileName(attachment.fileName);
        text += fmt::format(
            "--{}\r\nContent-Type: {}; name=\"{}\"\r\nContent-Disposition: attachment; "
            "filename=\"{}\"\r\nContent-Transfer-Encoding: base64\r\n\r\n",
            boundary,
            headerFileName(attachment.mimeType.empty() ? "application/octet-stream" : attachment.mimeType),
            name, name);
        text += wrappedBase64(foundation::stringFromData(attachment.data));
    }
    // The trailing "--" marks the end of the last part.
    text += fmt::format("--{}--\r\n", boundary);
    return text;
}

std::expected<MailOutcome, foundation::Error> MailComposer::send(const MailMessage& message) const {
    if (!std::all_of(message.toRecipients.begin(), message.toRecipients.end(), isAcceptableAddress))
        return std::unexpected(mailError(ErrorCode::invalidRecipient, "A recipient is not a plain address"));
    std::vector<std::string> argv{"xdg-email", "--utf8"};
    if (message.subject) argv.insert(argv.end(), {"--subject", *message.subject});
    argv.insert(argv.end(), {"--body", message.body});
    for (const auto& attachment : message.attachments) {
        const auto file = UIActivityViewController::safeFileName(attachment.fileName, "attachment");
        const auto dot = file.rfind('.');
        // A name that only starts with a dot, like ".profile", counts as all stem. "a.tar.gz"
        // splits at the last dot, so a second copy becomes "a.tar (2).gz".
        const bool hasExtension = dot != std::string::npos && dot > 0;
        auto written = writeFresh(options_.attachmentsFolder, hasExtension ? file.substr(0, dot) : file,
                                  hasExtension ? file.substr(dot) : "", attachment.data);
        // The draft carries attachments inside its own text, so it doesn't need the file that
        // failed.
        if (!written) return saveDraft(message);
        argv.insert(argv.end(), {"--attach", written->string()});
    }
    argv.insert(argv.end(), message.toRecipients.begin(), message.toRecipients.end());
    const auto status = options_.run(argv);
    // No status (not started, or ended by a signal) and a nonzero status both lead to the draft.
    if (status && *status == helperSucceeded) return MailOutcome{MailOutcome::Delivery::mailProgram, {}};
    return saveDraft(message);
}

std::expected<MailOutcome, foundation::Error> MailComposer::saveDraft(const MailMessage& message) const {
    const auto now = foundation::Date::now();
    const std::string boundary =
        fmt::format("zova-{}", static_cast<long long>(now.timeIntervalSince1970 * 1000));
    const auto text = draftText(message, now, boundary);
    const std::time_t seconds = static_cast<std::time_t>(now.timeIntervalSince1970);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    // The time is UTC and to the second; two drafts within one second share a stem, and
    // `writeFresh` numbers the later one.
    const auto stem = fmt::format("Message {:04}-{:02}-{:02} {:02}.{:02}.{:02}", utc.tm_year + 1900,
                                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    auto saved = writeFresh(options_.outbox, stem, ".eml", foundation::dataFromString(text));
    if (!saved) return std::unexpected(saved.error());
    return MailOutcome{MailOutcome::Delivery::savedFile, *saved};
}

std::optional<int> MailComposer::runProgram(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return std::nullopt;
    // posix_spawnp wants mutable char pointers; they point into these copies, which must stay
    // unchanged until the spawn. No shell is involved, so spaces and quotes in a subject or body
    // arrive as they are.
    std::vector<std::string> copies = arguments;
    std::vector<char*> argv;
    for (auto& argument : copies) argv.push_back(argument.data());
    argv.push_back(nullptr);
    // The helper's own complaints (no browser, no mail program) stay off the app's terminal.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return std::nullopt;
    int status = 0;
    // Blocks until the helper exits; a signal that interrupts the wait only restarts it.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return std::nullopt;
    }
    if (!WIFEXITED(status)) return std::nullopt;
    return WEXITSTATUS(status);
}

}  // namespace ui
