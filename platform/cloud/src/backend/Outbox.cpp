/*
 * Writes outgoing mail and phone codes to files below directory_ and reads them back. sendMail
 * puts each message in a Maildir tree: it writes a file in mail/tmp and then renames it into
 * mail/new, while mails lists new and cur and splits each file back into recipient, subject and
 * body. sendText appends one tab-separated line to phone-codes.txt, which lastCode scans for the
 * latest code of a number. The two sides share nothing but the file formats, so a change to a
 * header, a separator or the field order has to be made in both the writer and its reader.
 */
#include "cloud/backend/Outbox.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "Crypto.hpp"
#include "foundation/Clock.hpp"
#include "foundation/ISO8601DateFormatter.hpp"

namespace cloud::backend {

namespace {

foundation::Error writeError(const std::filesystem::path& file) {
    return foundation::Error{foundation::kPOSIXErrorDomain,
                             errno,
                             fmt::format("cannot write {}: {}", file.string(), std::strerror(errno)),
                             {}};
}

std::string isoNow() {
    foundation::ISO8601DateFormatter formatter;
    return formatter.string(foundation::Clock::shared()->date());
}

// Formats the current time for the Date header. gmtime_r yields UTC, which is why the offset can
// be the fixed text +0000; second 0 becomes "Thu, 01 Jan 1970 00:00:00 +0000".
std::string rfc5322Date() {
    const auto seconds = static_cast<std::time_t>(foundation::Clock::shared()->date().timeIntervalSince1970);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char buffer[64];
    std::strftime(buffer, sizeof buffer, "%a, %d %b %Y %H:%M:%S +0000", &utc);
    return buffer;
}

// Header values come from checked addresses and fixed subjects; line breaks are dropped anyway
// so no value can start a header of its own.
std::string headerValue(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c != '\r' && c != '\n') out += c;
    }
    return out;
}

}  // namespace

std::expected<void, foundation::Error> Outbox::sendMail(std::string_view to, std::string_view subject,
                                                        std::string_view body) const {
    const auto maildir = directory_ / "mail";
    std::error_code ignored;
    // Creating directories that already exist is no error. If one could not be created, the open
    // below fails and reports it.
    for (const char* sub : {"tmp", "new", "cur"}) std::filesystem::create_directories(maildir / sub, ignored);
    const auto seconds = static_cast<long long>(foundation::Clock::shared()->date().timeIntervalSince1970);
    // Seconds, then a counter of this process, so names sort in sending order (Maildir names
    // only need to be unique; the random part keeps processes apart).
    static std::atomic<unsigned> sequence{0};
    // The zero padding makes text order equal to number order, which mails relies on when it sorts
    // by file name: second 1700000000 with counter 3 starts "001700000000.00000003P".
    const std::string name =
        fmt::format("{:012}.{:08}P{}_{}.zova", seconds, sequence++, ::getpid(), crypto::randomToken(9));
    const auto temporary = maildir / "tmp" / name;
    // The empty line after Content-Type ends the headers; mails looks for exactly that CRLF pair
    // to find the body. The body follows unchanged, so it may contain line breaks.
    const std::string message = fmt::format(
        "From: Zova <noreply@zova.app>\r\nTo: {}\r\nSubject: {}\r\nDate: {}\r\nMIME-Version: 1.0\r\n"
        "Content-Type: text/plain; charset=UTF-8\r\n\r\n{}",
        headerValue(to), headerValue(subject), rfc5322Date(), body);
    // O_EXCL makes a clash of names fail instead of overwriting a message, and mode 0600 lets
    // nobody but the owner read it.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return std::unexpected(writeError(temporary));
    // The data is flushed with fsync before the rename, so that the message is not published in
    // new ahead of its contents.
    const auto written = ::write(fd, message.data(), message.size());
    ::fsync(fd);
    ::close(fd);
    if (written != static_cast<ssize_t>(message.size())) return std::unexpected(writeError(temporary));
    // The rename publishes the message in one step. Since mails does not look into tmp, it cannot
    // list a message that is still being written.
    std::filesystem::rename(temporary, maildir / "new" / name, ignored);
    if (ignored) return std::unexpected(writeError(maildir / "new" / name));
    return {};
}

std::expected<void, foundation::Error> Outbox::sendText(std::string_view phoneNumber,
                                                        std::string_view code) const {
    std::error_code ignored;
    std::filesystem::create_directories(directory_, ignored);
    const auto file = directory_ / "phone-codes.txt";
    // Time, number and code, separated by tabs and ended by a line feed. lastCode depends on this
    // order and on there being one record per line.
    const std::string line = fmt::format("{}\t{}\t{}\n", isoNow(), headerValue(phoneNumber), code);
    // O_APPEND keeps lines of several processes whole.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return std::unexpected(writeError(file));
    const auto written = ::write(fd, line.data(), line.size());
    ::close(fd);
    if (written != static_cast<ssize_t>(line.size())) return std::unexpected(writeError(file));
    return {};
}

std::vector<Outbox::Mail> Outbox::mails() const {
    std::vector<std::filesystem::path> files;
    for (const char* sub : {"new", "cur"}) {
        // With an error code the iterator of a missing directory is simply empty, so a mailbox
        // that was never used gives no mails instead of an exception.
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(directory_ / "mail" / sub, error)) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
    }
    // Sorted by name alone, without the directory, so messages from new and cur mix in sending
    // order.
    std::ranges::sort(files, [](const auto& a, const auto& b) { return a.filename() < b.filename(); });
    std::vector<Mail> mails;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        const std::string text = buffer.str();
        // Without an empty line the whole text counts as headers and the body stays empty, because
        // substr(0, npos) takes everything.
        const auto split = text.find("\r\n\r\n");
        Mail mail;
        mail.file = file;
        mail.body = split == std::string::npos ? std::string() : text.substr(split + 4);
        std::istringstream headers(text.substr(0, split));
        std::string line;
        while (std::getline(headers, line)) {
            // getline cuts at the line feed and leaves the carriage return of each CRLF at the
            // end, where it would become part of the address or subject.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.starts_with("To: ")) mail.to = line.substr(4);
            if (line.starts_with("Subject: ")) mail.subject = line.substr(9);
        }
        mails.push_back(std::move(mail));
    }
    return mails;
}

// Lines are appended, so the last match is the newest code and the loop must run to the end of the
// file. A missing file yields no lines and therefore nullopt.
std::optional<std::string> Outbox::lastCode(std::string_view phoneNumber) const {
    std::ifstream in(directory_ / "phone-codes.txt");
    std::string line;
    std::optional<std::string> code;
    while (std::getline(in, line)) {
        const auto first = line.find('\t');
        // When there is no first tab, first + 1 wraps to 0 and this search finds nothing either;
        // the line is then skipped below.
        const auto second = line.find('\t', first + 1);
        if (first == std::string::npos || second == std::string::npos) continue;
        // For "T\t+1555\t123456" the tabs are at 1 and 7: five characters from position 2 give the
        // number, and the code starts at 8.
        if (line.substr(first + 1, second - first - 1) == phoneNumber) code = line.substr(second + 1);
    }
    return code;
}

}  // namespace cloud::backend
