/*
 * Stops a prove request with Fatal before it can damage files or change the problem. The driver
 * runs the file and stream checks and then takes the lock, all ahead of its first clean-up; the
 * file checks compare against what stands in the directory, so after a removal a link to a working
 * file would no longer be recognised. The symbol check comes later, when Problem has read the
 * system for the provers but not yet encoded it. That check and the quoting in its message walk
 * names through the same character decoder, which also copes with invalid UTF-8.
 */
#include "zarvo/prove/guards.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <optional>
#include <unistd.h>

#include <utf8proc.h>

#include "zarvo/encoder.h"
#include "zarvo/fatal.h"
#include "zarvo/prove/files.h"
#include "zarvo/sys/files.h"

namespace zarvo::prove {

namespace {

const std::string kWhere = "one of prove mode's working files in the current directory";

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is returned;
// "./srs" gives "srs".
std::string lastComponent(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Unicode's white space, and U+180E, which the plain reader also takes for a blank.
bool isWhiteSpace(char32_t c) {
    constexpr char32_t kSingles[] = {0x09,   0x0A,   0x0B,   0x0C,   0x0D,   0x20,   0x85,  0xA0,
                                     0x1680, 0x180E, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
    return std::find(std::begin(kSingles), std::end(kSingles), c) != std::end(kSingles) || (c >= 0x2000 && c <= 0x200A);
}

// Calls f(code point, bytes) for each character; an invalid byte counts as itself.
template <class F>
void eachCharacter(std::string_view text, F&& f) {
    for (std::size_t pos = 0; pos < text.size();) {
        utf8proc_int32_t c;
        utf8proc_ssize_t n = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + pos),
                                              static_cast<utf8proc_ssize_t>(text.size() - pos), &c);
        // Stepping one byte after a decoding error keeps the loop advancing; -1 matches no real
        // character, so callers can tell such a byte apart.
        if (n <= 0) {
            c = -1;
            n = 1;
        }
        f(c, text.substr(pos, static_cast<std::size_t>(n)));
        pos += static_cast<std::size_t>(n);
    }
}

bool unwritable(std::string_view name) {
    // The arrow spans two characters, so it is searched for in the whole name; a lone "-" or ">"
    // is accepted.
    if (name.find("->") != std::string_view::npos) return true;
    bool bad = false;
    eachCharacter(name, [&](utf8proc_int32_t c, std::string_view) {
        if (c == ',' || c == '(' || c == ')' || (c >= 0 && isWhiteSpace(static_cast<char32_t>(c)))) bad = true;
    });
    return bad;
}

}  // namespace

void refuseWorkingFiles(const TOOL& tool, const std::vector<encoding::Encoding>& encs, const std::string& input) {
    if (std::optional<std::string> clash = workingFileOf(input)) {
        // An input "./srs" is simply called a working file, while a link "a.srs" to "tmp_log" also
        // gets the name it clashes with.
        const std::string what = *clash == lastComponent(input) ? kWhere : "the same file as " + *clash + ", " + kWhere;
        throw Fatal("input file " + input + " is " + what + "; copy it under another name");
    }
    if (!std::holds_alternative<IDENTITY>(tool)) return;
    const std::string derived = encoder::derivedFileName(input, encs, encoder::Format::SRS);
    // An output equal to the input has passed the check above, and runIdentity writes nothing for
    // it.
    if (derived != input && workingFileOf(derived))
        throw Fatal("output file " + derived + " would be " + kWhere +
                    " and removed at the end; copy the input under another name");
}

void refuseWorkingStreams() {
    const std::pair<int, const char*> streams[] = {{STDOUT_FILENO, "standard output"},
                                                   {STDERR_FILENO, "standard error"}};
    for (const auto& [fd, what] : streams)
        for (const std::string& reserved : reservedFiles())
            if (sys::descriptorIs(fd, reserved))
                throw Fatal(std::string(what) + " is " + lastComponent(reserved) + ", " + kWhere +
                            "; send it elsewhere");
}

void lockWorkingDirectory() {
    // A directory that cannot be locked is refused: two runs side by side would remove and
    // overwrite each other's working files.
    const int error = sys::lockDirectory(".");
    if (error == EWOULDBLOCK) throw Fatal("another prove run is working in the current directory");
    if (error != 0)
        throw Fatal("cannot lock the current directory " + sys::currentDirectory() + ": " + std::strerror(error));
}

// A symbol "a b", for instance, would read back as the two symbols "a" and "b".
void refuseUnwritableSymbols(const types::StringRewriteSystem& srs) {
    for (types::SymbolId id : types::alphabet(srs)) {
        const std::string_view name = srs.name(id);
        if (unwritable(name))
            throw Fatal("symbol " + quoteSymbol(name) +
                        " cannot be handed to the provers: it holds white space, a comma, a parenthesis or \"->\", "
                        "so the problem file would not hold the same rules");
    }
}

std::string quoteSymbol(std::string_view name) {
    std::string out = "\"";
    eachCharacter(name, [&](utf8proc_int32_t c, std::string_view bytes) {
        char buf[16];
        if (c == '\\' || c == '"') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c < 0 || c < 0x20 || c == 0x7f) {
            // An invalid byte arrives alone, so 0xFF is shown as \xFF.
            for (unsigned char b : bytes) {
                std::snprintf(buf, sizeof buf, "\\x%02X", b);
                out += buf;
            }
        } else if (c != ' ' && isWhiteSpace(static_cast<char32_t>(c))) {
            std::snprintf(buf, sizeof buf, "\\u{%04X}", static_cast<unsigned>(c));
            out += buf;
        } else {
            out += bytes;
        }
    });
    return out + "\"";
}

}  // namespace zarvo::prove
