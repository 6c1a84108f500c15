#include "zarvo/encoder.h"

#include <iostream>

#include "zarvo/fatal.h"
#include "zarvo/parser.h"
#include "zarvo/sys/files.h"
#include "zarvo/xml_problem.h"

namespace zarvo::encoder {

using encoding::Encoding;
using types::RuleList;

std::optional<Format> readFormat(const std::string& word) {
    static const std::pair<const char*, Format> kWords[] = {
        {"SRS", Format::SRS}, {"TRS", Format::TRS}, {"XML", Format::XML},
        {"srs", Format::SRS}, {"trs", Format::TRS}, {"xml", Format::XML},
    };
    for (const auto& [text, f] : kWords)
        if (word == text) return f;
    return std::nullopt;
}

std::string formatSRS(Format f, const RuleList& srs) {
    switch (f) {
        case Format::SRS: return types::showSRS(srs);
        case Format::TRS: return types::showSRSAsTRS(srs, "X");
        case Format::XML: break;
    }
    throw Fatal("feature not implemented yet...");
}

std::string formatSuffix(Format f) {
    switch (f) {
        case Format::SRS: return "srs";
        case Format::TRS: return "trs";
        case Format::XML: return "xml";
    }
    return "srs";
}

std::pair<std::string, std::string> splitExtension(const std::string& name) {
    std::size_t slash = name.rfind('/');
    std::size_t componentStart = slash == std::string::npos ? 0 : slash + 1;
    std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot < componentStart) return {name, ""};
    return {name.substr(0, dot), name.substr(dot)};
}

std::string derivedFileName(const std::string& input, const std::vector<Encoding>& encs, Format f) {
    return splitExtension(input).first + encoding::encodingInfix(encs) + "." + formatSuffix(f);
}

RuleList readFileOrXML(const std::string& input) {
    std::string text = sys::readFile(input);
    if (splitExtension(input).second == ".xml") return xml_problem::readProblem(text, input);
    std::size_t bad = parser::invalidUtf8Offset(text);
    if (bad != std::string::npos)
        throw Fatal("cannot read " + input + ": not valid UTF-8 text (at byte " + std::to_string(bad) + ")");
    return parser::parseSRS(text);
}

types::StringRewriteSystem readSystem(const std::string& name, const std::string& text) {
    if (splitExtension(name).second == ".xml") return types::StringRewriteSystem::fromRules(xml_problem::readProblem(text, name));
    std::size_t bad = parser::invalidUtf8Offset(text);
    if (bad != std::string::npos)
        throw Fatal("cannot read " + name + ": not valid UTF-8 text (at byte " + std::to_string(bad) + ")");
    return types::StringRewriteSystem::fromRules(parser::parseSRS(text));
}

std::string formatSRS(Format f, const types::StringRewriteSystem& srs) { return formatSRS(f, srs.toRules()); }

void writeSystem(Format f, const types::StringRewriteSystem& srs, const std::string& output) {
    sys::writeFile(output, formatSRS(f, srs));
}

std::vector<types::Rule> getXML(const std::string& input) {
    return xml_problem::readProblem(sys::readFile(input), input);
}

RuleList encodeFile(const std::vector<Encoding>& encs, const std::string& input) {
    return encoding::applyEncodings(encs, readFileOrXML(input));
}

std::string encodedText(const std::vector<Encoding>& encs, Format f, const std::string& input) {
    if (f == Format::XML) {
        // Nothing of the system is used, so of the input's faults only those met while the
        // file is read count: an unreadable file, and an XML problem file without exactly
        // one problem. Faults in the rules themselves never surface.
        if (splitExtension(input).second != ".xml") {
            sys::readFile(input);
        } else {
            try {
                readFileOrXML(input);
            } catch (const Fatal& e) {
                if (e.message() == "no TRS" || e.message() == "more than one TRS") throw;
            }
        }
        return formatSRS(f, types::RuleList{});
    }
    return formatSRS(f, encodeFile(encs, input));
}

void encodeAndWriteOutfile(const std::vector<Encoding>& encs, Format f, const std::string& input,
                           const std::string& output) {
    // Writing would truncate the input before (or while) it is read: refuse instead.
    if (output == input || sys::sameFile(input, output))
        throw Fatal("output file " + output + " is the input file " + input + ": nothing written");
    std::string text = encodedText(encs, f, input);
    sys::writeFile(output, text);
}

std::string encodeAndWrite(const std::vector<Encoding>& encs, Format f, const std::string& input) {
    std::string derived = derivedFileName(input, encs, f);
    if (derived == input) return derived;
    std::string text = encodedText(encs, f, input);
    // Another name for the input file (a link under the derived name) must not be truncated.
    if (sys::sameFile(input, derived))
        throw Fatal("output file " + derived + " is the input file " + input + ": nothing written");
    sys::writeFile(derived, text);
    return derived;
}

void runEncoder(const std::vector<std::string>& args) {
    const std::string usage = "error: you must provide extactly three or more parameters, [srs/trs] [" +
                              encoding::showEncodings() + "] <Input>\n";
    if (args.size() < 3) {
        std::cout << usage;
        return;
    }
    std::optional<Format> f = readFormat(args[0]);
    std::optional<std::vector<Encoding>> encs =
        encoding::getEncodings(std::vector<std::string>(args.begin() + 1, args.end() - 1));
    if (!f || !encs) {
        std::cout << usage;
        return;
    }
    encodeAndWrite(*encs, *f, args.back());
}

}  // namespace zarvo::encoder
