// Reading input files (plain text or XML), applying encodings and writing the result.
// The input is always read, parsed and encoded completely, but for the last encoding, and
// that one's input checked, before any of its text is printed or any output file is
// created, so a faulty input leaves nothing half-written; the last encoding then writes
// its rules straight into the text, through a buffer of about a MiB, or into the counter
// of the statistic figures, and its result is never held.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "zarvo/encoding.h"
#include "zarvo/text_model.h"
#include "zarvo/types.h"

namespace zarvo::encoder {

enum class Format { SRS, TRS, XML };

/// "SRS", "TRS", "XML", "srs", "trs", "xml"; anything else gives nothing.
std::optional<Format> readFormat(const std::string& word);

/// "srs", "trs" or "xml".
std::string formatSuffix(Format f);

/// The name split at the last "." of its last path component: (base, extension).
/// The extension keeps its "."; a name without one has an empty extension.
std::pair<std::string, std::string> splitExtension(const std::string& name);

/// The base of the input name, the infix of the encodings, "." and the format's suffix.
std::string derivedFileName(const std::string& input, const std::vector<encoding::Encoding>& encs, Format f);

/// The system in `text`, the whole content of the input named `name`: XML when the name's
/// extension is exactly ".xml", plain text otherwise. The reader checks the text's UTF-8
/// once ("cannot read <name>: not valid UTF-8 text (at byte N)"). A request reads its input
/// once and hands the text on from there.
types::StringRewriteSystem readSystem(const std::string& name, const std::string& text);

/// The system in the file: XML when the extension is exactly ".xml", plain text otherwise.
/// The file is read once at its full size; an XML file too large for the XML reader is
/// refused before it is read.
types::StringRewriteSystem readFileOrXML(const std::string& input);

/// The input read and made ready for its last encoding (encoding::Chain), to be written in
/// the format. For XML, which cannot be written, the input is only read (of its faults only
/// an unreadable file and an XML file without exactly one problem come first), and the
/// format's fatal error ends it.
encoding::Chain preparedChain(const std::vector<encoding::Encoding>& encs, Format f, const std::string& input);

/// Streams the format's text of the chain's result into out; Fatal for XML before anything is put.
void writeFormatted(Format f, const encoding::Chain& chain, types::TextOut& out);

/// Writes the format's text of the chain's result to the file (no line feed added), as a
/// whole where the name allows it: an old regular file stays as it was until every byte is
/// written; a link is written in place (see sys::OutputFile).
void writeSystem(Format f, const encoding::Chain& chain, const std::string& output);

/// Prints the format's text of the chain's result and one line feed on standard output.
void printSystem(Format f, const encoding::Chain& chain);

/// The statistic figures of the input file with the encodings applied, the last one counted
/// as it writes its rules, never held.
types::Figures encodedFigures(const std::vector<encoding::Encoding>& encs, const std::string& input);

/// Encodes the input and writes the format's text to the output file (no line feed added).
/// Fatal, with nothing written, when the output names the input file.
void encodeAndWriteOutfile(const std::vector<encoding::Encoding>& encs, Format f, const std::string& input,
                           const std::string& output);

// ---- named, but nothing in the tool calls them ------------------------------------------
// The system's vocabulary names encodeFile, formatSRS, getXML, encodeAndWrite and
// runEncoder; they are kept under those names, with their tests. The tool streams its text
// (printSystem and writeSystem of a chain) instead of making it whole, as formatSRS does,
// and encodes through encoding::Chain instead of encodeFile.

/// The system in the file with the encodings applied, first one first.
types::StringRewriteSystem encodeFile(const std::vector<encoding::Encoding>& encs, const std::string& input);

/// The output text: showSRS, or the term form with the variable X as showTRS of srsToTRS
/// would write it (made by showSRSAsTRS, which needs no terms), or Fatal for XML.
std::string formatSRS(Format f, const text_model::RuleList& srs);

/// The format's text of the system (Fatal for XML).
std::string formatSRS(Format f, const types::StringRewriteSystem& srs);

/// The rules of an XML problem file as pairs of symbol-name lists.
std::vector<text_model::Rule> getXML(const std::string& input);

/// Encodes the input and writes it under the derived name, unless that is the input's own
/// name; returns the derived name either way.
std::string encodeAndWrite(const std::vector<encoding::Encoding>& encs, Format f, const std::string& input);

/// The older stand-alone entry: FORMAT ENCODINGS... INPUT, written to the derived name.
void runEncoder(const std::vector<std::string>& args);

}  // namespace zarvo::encoder
