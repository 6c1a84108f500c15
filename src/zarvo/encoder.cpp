#include "zarvo/encoder.h"

#include <iostream>

#include "zarvo/fatal.h"
#include "zarvo/parser.h"
#include "zarvo/sys/files.h"
#include "zarvo/sys/text_io.h"
#include "zarvo/utf8.h"
#include "zarvo/xml_problem.h"

namespace zarvo::encoder {

using encoding::Encoding;
using text_model::RuleList;

// The table holds only all-upper and all-lower spellings, so a mixed word such as "Srs" matches no
// entry.
std::optional<Format> readFormat(const std::string& word) {
    static const std::pair<const char*, Format> kWords[] = {
        {"SRS", Format::SRS}, {"TRS", Format::TRS}, {"XML", Format::XML},
        {"srs", Format::SRS}, {"trs", Format::TRS}, {"xml", Format::XML},
    };
    for (const auto& [text, f] : kWords)
        if (word == text) return f;
    return std::nullopt;
}

std::string formatSuffix(Format f) {
    switch (f) {
        case Format::SRS: return "srs";
        case Format::TRS: return "trs";
        case Format::XML: return "xml";
    }
    // Reached only by a value outside the enumerators, since the switch returns for all three.
    return "srs";
}

// A dot before the last slash belongs to a directory: "a.b/c" has its dot at 1 and its last
// component at 4, so it gives ("a.b/c", ""). Only the last dot splits, so "d/x.tar.srs" gives
// ("d/x.tar", ".srs"), and "d/.xml" gives ("d/", ".xml").
std::pair<std::string, std::string> splitExtension(const std::string& name) {
    std::size_t slash = name.rfind('/');
    std::size_t componentStart = slash == std::string::npos ? 0 : slash + 1;
    std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot < componentStart) return {name, ""};
    return {name.substr(0, dot), name.substr(dot)};
}

// With ROTATE and TRS, "a/in.srs" becomes "a/in-rotate.trs". NONE adds no infix, so with NONE and
// SRS the same input gives back its own name, a case encodeAndWrite has to handle.
std::string derivedFileName(const std::string& input, const std::vector<Encoding>& encs, Format f) {
    return splitExtension(input).first + encoding::encodingInfix(encs) + "." + formatSuffix(f);
}

namespace {

// The format XML is accepted on the command line but cannot be written.
[[noreturn]] void notWritable() { throw Fatal("feature not implemented yet..."); }

}  // namespace

types::StringRewriteSystem readSystem(const std::string& name, const std::string& text) {
    if (splitExtension(name).second == ".xml") return xml_problem::readProblem(text, name);
    utf8::requireValid(text, name);
    return parser::parseCheckedSRS(text);
}

types::StringRewriteSystem readFileOrXML(const std::string& input) {
    sys::InputFile file(input);
    if (splitExtension(input).second == ".xml") {
        // Refused by its size, before the text is read.
        xml_problem::requireReadableSize(file.size(), input);
        return xml_problem::readProblem(file.readAll(), input);
    }
    // The views passed below look into the bytes held by text, so it has to stay alive until the
    // parse has returned. The UTF-8 check comes first so that the parser starts only on text that
    // passed it.
    const sys::Bytes text = file.readBytes();
    utf8::requireValid(text.view(), input);
    return parser::parseCheckedSRS(text.view());
}

void writeFormatted(Format f, const encoding::Chain& chain, types::TextOut& out) {
    switch (f) {
        case Format::SRS: {
            types::SrsTextSink sink(out, chain.lastInput().table());
            chain.write(sink);
            sink.finish();
            return;
        }
        case Format::TRS: {
            types::TrsTextSink sink(out, chain.lastInput().table(), "X");
            chain.write(sink);
            sink.finish();
            return;
        }
        case Format::XML: break;
    }
    notWritable();
}

void writeSystem(Format f, const encoding::Chain& chain, const std::string& output) {
    if (f == Format::XML) notWritable();  // before any file is made
    sys::OutputFile file(output);
    types::TextOut out([&](std::string_view bytes) { file.write(bytes); });
    writeFormatted(f, chain, out);
    out.flush();
    file.commit();
}

void printSystem(Format f, const encoding::Chain& chain) {
    if (f == Format::XML) notWritable();
    std::cout.flush();
    types::TextOut out(sys::writeStandardOutput);
    writeFormatted(f, chain, out);
    out.put('\n');
    out.flush();
}

namespace {

// The format XML uses nothing of the system, so of the input's faults only an XML problem
// file without exactly one problem counts; a plain input is read for its open and read
// faults. Faults in the rules themselves never surface: the format's error ends the run.
[[noreturn]] void refuseXML(const std::string& input) {
    if (splitExtension(input).second != ".xml") {
        sys::InputFile(input).readAll();
    } else {
        try {
            readFileOrXML(input);
        } catch (const xml_problem::Fault& e) {
            if (e.kind == xml_problem::FaultKind::NoTRS || e.kind == xml_problem::FaultKind::ManyTRS) throw;
        } catch (const Fatal&) {
            // An XML file that cannot be opened or read comes second to the format's error.
        }
    }
    notWritable();
}

}  // namespace

encoding::Chain preparedChain(const std::vector<Encoding>& encs, Format f, const std::string& input) {
    if (f == Format::XML) refuseXML(input);
    return encoding::Chain(encs, readFileOrXML(input));
}

types::Figures encodedFigures(const std::vector<Encoding>& encs, const std::string& input) {
    const encoding::Chain chain(encs, readFileOrXML(input));
    types::FigureCounter counter;
    chain.write(counter);
    return counter.figures();
}

void encodeAndWriteOutfile(const std::vector<Encoding>& encs, Format f, const std::string& input,
                           const std::string& output) {
    // Writing would replace the input before (or while) it is read: refuse instead.
    if (output == input || sys::sameFile(input, output))
        throw Fatal("output file " + output + " is the input file " + input + ": nothing written");
    writeSystem(f, preparedChain(encs, f, input), output);
}

// ---- named, but nothing in the tool calls them ------------------------------------------

types::StringRewriteSystem encodeFile(const std::vector<Encoding>& encs, const std::string& input) {
    return encoding::applyEncodings(encs, readFileOrXML(input));
}
// Kept under the vocabulary's names, with their tests (see encoder.h).

std::string formatSRS(Format f, const RuleList& srs) {
    switch (f) {
        case Format::SRS: return text_model::showSRS(srs);
        case Format::TRS: return text_model::showSRSAsTRS(srs, "X");
        case Format::XML: break;
    }
    throw Fatal("feature not implemented yet...");
}

std::string formatSRS(Format f, const types::StringRewriteSystem& srs) {
    switch (f) {
        case Format::SRS: return types::showSRS(srs);
        case Format::TRS: return types::showSRSAsTRS(srs, "X");
        case Format::XML: break;
    }
    notWritable();
}

std::vector<text_model::Rule> getXML(const std::string& input) {
    return text_model::toRules(xml_problem::readProblem(sys::readFile(input), input));
}

std::string encodeAndWrite(const std::vector<Encoding>& encs, Format f, const std::string& input) {
    std::string derived = derivedFileName(input, encs, f);
    if (derived == input) return derived;
    const encoding::Chain chain = preparedChain(encs, f, input);
    // Another name for the input file (a link under the derived name) must not be replaced.
    if (sys::sameFile(input, derived))
        throw Fatal("output file " + derived + " is the input file " + input + ": nothing written");
    writeSystem(f, chain, derived);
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
    // The words between the first and the last argument are the encodings; the size check above
    // guarantees at least one. For "trs rotate shift in.srs" they are ROTATE and SHIFT, and the
    // derived name is "in-rotate-shift.trs".
    std::optional<std::vector<Encoding>> encs =
        encoding::getEncodings(std::vector<std::string>(args.begin() + 1, args.end() - 1));
    if (!f || !encs) {
        std::cout << usage;
        return;
    }
    encodeAndWrite(*encs, *f, args.back());
}

}  // namespace zarvo::encoder
