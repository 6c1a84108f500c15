// The guarded libxml2 session of the XML reader: our diagnostics handlers, an entity loader
// that refuses everything, the raised depth limit, the count of what the parse produces and
// allocation functions with a reserve, installed for one parse and then put back.
#include "zarvo/xml_session.h"

#include <libxml/SAX2.h>
#include <libxml/globals.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlmemory.h>

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace zarvo::xml_problem {

namespace {

// libxml2 copies the content of an entity into the document with a recursion per level, so
// inside replacement text its default depth limit stays: 256 levels, at most 40 entities
// deep, is far below what the stack holds. The document's own nesting has no limit.
constexpr int kEntityDepthLimit = 256;

// Entities expanded in the tree; nothing fetched from the network; the document's encoding
// label ignored, since the text is UTF-8 already. XML_PARSE_HUGE stays off: in
// this libxml2 it would also switch off the entity amplification checks.
constexpr int kParseOptions = XML_PARSE_NOENT | XML_PARSE_NONET | XML_PARSE_IGNORE_ENC;

// What a parse may produce, counted as one per node plus the bytes of its text. Markup
// without entities yields less than one per byte of input: every node takes at least one
// byte of its own and every text node is set off by a tag of four bytes or more. Entities
// whose text holds elements can multiply that past any memory, and libxml2's amplification
// checks measure a copy by the length of the entity's declared text, not by what it
// expands to. Eight times the input (and never less than 2^20, for small documents with a
// few entities) leaves every document without such expansion far below the limit; a
// parse stopped at it has made at most about twice as much.
constexpr std::size_t kProducedPerInputByte = 8;
constexpr std::size_t kProducedAtLeast = std::size_t{1} << 20;

// libxml2 2.9.14 does not survive every allocation that fails: when the growth of its input
// buffer fails as the document starts, it reads through a null position. That buffer is
// made before any callback: libxml2 copies the text (growing by doubling, to at most twice
// its size) and converts the copy into a buffer of twice its size. So the parse starts only
// when a block as large as both, and a margin, can be had (given back at once); later, the
// first allocation that fails gives back a reserve taken before the parse and is tried once
// more. Every failure is noted, the parse is stopped at its next callback, and the run
// reports that memory ran out, whatever libxml2 made of it.
constexpr std::size_t kCopiesPerInputByte = 4;
constexpr std::size_t kCopiesMargin = std::size_t{1} << 20;
constexpr std::size_t kReserve = std::size_t{1} << 18;

// Installs our handlers, the refusing entity loader and the raised depth limit for one
// parse, and puts back what was there before. libxml2's callbacks reach it via tActive.
class Session {
public:
    explicit Session(const std::string& name);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// Adds "<name>:<line>: <level>: <message>" (no ":<line>" when it is 0).
    void report(const char* level, int line, const std::string& message);
    /// Collects printf-style pieces of the generic channel into whole lines.
    void addGeneric(const std::string& fragment);
    /// The diagnostics so far, one line each; an unfinished generic line is completed.
    std::string takeDiagnostics();
    /// The line the main parser is on, 0 when unknown.
    int line() const { return main && main->input ? main->input->line : 0; }

    /// Counts a node that libxml2 made: by the parser, or as a copy of an entity's content.
    void produced(const xmlNode* node);
    /// True once the parse has produced more than the budget; the first time also reports
    /// it. The parser of `ctxt` (the one that is running) is then stopped and made
    /// ill-formed, so libxml2 drops what it built.
    bool overBudget(xmlParserCtxtPtr ctxt);
    /// True when the parse went over the budget at some point.
    bool refused() const { return refused_; }

    /// Sets aside the reserve. Throws std::bad_alloc.
    void takeReserve();
    /// Checks that libxml2's copies of a text of `inputSize` bytes can be had, just before
    /// it makes them. Throws std::bad_alloc.
    void requireRoomForCopies() const;
    /// After an allocation failed: notes it, gives back the reserve and returns what
    /// `retry` (the allocation once more) returns.
    template <class Retry>
    void* afterFailedAllocation(Retry retry) noexcept {
        ranOutOfMemory();
        return retry();
    }
    /// True once memory ran out; the parser of `ctxt` (the one that is running) is then
    /// stopped and made ill-formed, at a callback, where libxml2 expects a stop.
    bool stoppedForMemory(xmlParserCtxtPtr ctxt) {
        if (!outOfMemory_) return false;
        ctxt->wellFormed = 0;
        xmlStopParser(ctxt);
        return true;
    }

    /// Runs a callback's work: an exception must not unwind through libxml2's C frames,
    /// so running out of memory stops the document's parser and is rethrown once the
    /// parse has returned (see rethrowFailure).
    template <class Work>
    void guarded(Work work) noexcept {
        try {
            work();
        } catch (...) {
            ranOutOfMemory();
            if (main) xmlStopParser(main);
        }
    }
    /// Throws std::bad_alloc when a callback ran out of memory.
    void rethrowFailure() const {
        if (outOfMemory_) throw std::bad_alloc();
    }

    xmlParserCtxtPtr main = nullptr;  // the document's parser; entity content gets parsers of its own
    std::size_t inputSize = 0;  // the length of the text
    std::size_t budget = 0;  // what the parse may produce (see kProducedPerInputByte)

private:
    void ranOutOfMemory() noexcept {
        outOfMemory_ = true;
        std::free(reserve_);
        reserve_ = nullptr;
    }

    std::string name_;
    std::string diagnostics_;
    std::string pendingGeneric_;
    std::size_t produced_ = 0;
    bool refused_ = false;
    bool outOfMemory_ = false;
    void* reserve_ = nullptr;
    unsigned savedDepth_;
    xmlStructuredErrorFunc savedStructured_;
    void* savedStructuredContext_;
    xmlGenericErrorFunc savedGeneric_;
    void* savedGenericContext_;
    xmlExternalEntityLoader savedLoader_;
    xmlRegisterNodeFunc savedRegister_;
    xmlFreeFunc savedFree_;
    xmlMallocFunc savedMalloc_;
    xmlMallocFunc savedMallocAtomic_;
    xmlReallocFunc savedRealloc_;
    xmlStrdupFunc savedStrdup_;
};

thread_local Session* tActive = nullptr;

// libxml2's allocation functions during a session: the C library's, with the reserve behind
// them. Every block is the C library's, so libxml2's default functions free it after the session.
void* allocate(std::size_t size) {
    void* block = std::malloc(size);
    if (!block && tActive) block = tActive->afterFailedAllocation([size] { return std::malloc(size); });
    return block;
}

void* reallocate(void* block, std::size_t size) {
    void* moved = std::realloc(block, size);
    if (!moved && size != 0 && tActive)
        moved = tActive->afterFailedAllocation([block, size] { return std::realloc(block, size); });
    return moved;
}

char* duplicate(const char* text) {
    const std::size_t size = std::strlen(text) + 1;
    void* copy = allocate(size);
    if (copy) std::memcpy(copy, text, size);
    return static_cast<char*>(copy);
}

void release(void* block) { std::free(block); }

const char* levelWord(xmlErrorLevel level) {
    switch (level) {
        case XML_ERR_FATAL: return "fatal error";
        case XML_ERR_ERROR: return "error";
        default: return "warning";
    }
}

void onStructuredError(void* data, xmlErrorPtr error) {
    auto* session = static_cast<Session*>(data);
    session->guarded(
        [&] { session->report(levelWord(error->level), error->line, error->message ? error->message : ""); });
}

// libxml2 writes a few messages straight to its generic channel, in printf-style pieces.
void onGenericError(void* data, const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    int size = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    auto* session = static_cast<Session*>(data);
    session->guarded([&] {
        std::string text(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
        if (size > 0) std::vsnprintf(text.data(), text.size() + 1, format, again);
        session->addGeneric(text);
    });
    va_end(again);
}

xmlParserInputPtr refuseExternal(const char* url, const char* id, xmlParserCtxtPtr) {
    if (tActive) {
        tActive->guarded([&] {
            std::string what = url ? url : (id ? id : "");
            tActive->report("error", tActive->line(),
                            "external entity \"" + what + "\" not loaded: nothing but the input file is read");
        });
    }
    return nullptr;
}

// A document type declaration turns validation on before any element is read, so exactly
// the documents that have one are validated (libxml2 would otherwise ask for a DTD).
void onInternalSubset(void* ctx, const xmlChar* name, const xmlChar* externalId, const xmlChar* systemId) {
    xmlSAX2InternalSubset(ctx, name, externalId, systemId);
    static_cast<xmlParserCtxtPtr>(ctx)->validate = 1;
}

// The first callback of a document: memory may already have run out while the text was
// copied and its first part converted.
void onStartDocument(void* ctx) {
    xmlSAX2StartDocument(ctx);
    if (tActive) tActive->stoppedForMemory(static_cast<xmlParserCtxtPtr>(ctx));
}

void onEndElement(void* ctx, const xmlChar* localname, const xmlChar* prefix, const xmlChar* uri) {
    xmlSAX2EndElementNs(ctx, localname, prefix, uri);
    if (tActive) tActive->stoppedForMemory(static_cast<xmlParserCtxtPtr>(ctx));
}

// Replacement text is parsed by a parser of its own; its nodeNr counts the levels inside.
void onStartElement(void* ctx, const xmlChar* localname, const xmlChar* prefix, const xmlChar* uri, int namespaceCount,
                    const xmlChar** namespaces, int attributeCount, int defaultedCount, const xmlChar** attributes) {
    auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
    bool stop = false;
    if (tActive) tActive->guarded([&] { stop = tActive->stoppedForMemory(ctxt) || tActive->overBudget(ctxt); });
    if (stop) return;
    if (tActive && ctxt != tActive->main && ctxt->nodeNr > kEntityDepthLimit) {
        tActive->guarded([&] {
            tActive->report("fatal error", tActive->line(),
                            "elements nest more than " + std::to_string(kEntityDepthLimit) +
                                " levels deep in the replacement text of an entity");
        });
        // Ill-formed before it stops, so libxml2 drops the entity (and the document) instead
        // of taking the content read so far.
        ctxt->wellFormed = 0;
        xmlStopParser(ctxt);
        return;
    }
    xmlSAX2StartElementNs(ctx, localname, prefix, uri, namespaceCount, namespaces, attributeCount, defaultedCount,
                          attributes);
}

// libxml2 announces every node it makes here, the copies of an entity's content included:
// those are made without any parser callback.
void onRegisterNode(xmlNodePtr node) {
    if (tActive) tActive->produced(node);
}

// Every entity reference asks for its entity first, in the parser that is running, before
// its content is parsed or copied: the place to stop before one more copy.
xmlEntityPtr onGetEntity(void* ctx, const xmlChar* name) {
    xmlEntityPtr entity = xmlSAX2GetEntity(ctx, name);
    // An ill-formed parser goes no further with the reference.
    if (tActive)
        tActive->guarded([&] {
            auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
            if (!tActive->stoppedForMemory(ctxt)) tActive->overBudget(ctxt);
        });
    return entity;
}

Session::Session(const std::string& name)
    : name_(name),
      savedDepth_(xmlParserMaxDepth),
      savedStructured_(xmlStructuredError),
      savedStructuredContext_(xmlStructuredErrorContext),
      savedGeneric_(xmlGenericError),
      savedGenericContext_(xmlGenericErrorContext),
      savedLoader_(xmlGetExternalEntityLoader()),
      savedRegister_(xmlRegisterNodeDefault(onRegisterNode)) {
    xmlInitParser();
    xmlGcMemGet(&savedFree_, &savedMalloc_, &savedMallocAtomic_, &savedRealloc_, &savedStrdup_);
    xmlGcMemSetup(release, allocate, allocate, reallocate, duplicate);
    // Real problem files nest a funapp and an arg per symbol; the default limit is 256.
    xmlParserMaxDepth = INT_MAX;
    xmlSetStructuredErrorFunc(this, onStructuredError);
    xmlSetGenericErrorFunc(this, onGenericError);
    xmlSetExternalEntityLoader(refuseExternal);
    tActive = this;
}

Session::~Session() {
    xmlGcMemSetup(savedFree_, savedMalloc_, savedMallocAtomic_, savedRealloc_, savedStrdup_);
    std::free(reserve_);
    tActive = nullptr;
    xmlRegisterNodeDefault(savedRegister_);
    xmlSetExternalEntityLoader(savedLoader_);
    xmlSetGenericErrorFunc(savedGenericContext_, savedGeneric_);
    xmlSetStructuredErrorFunc(savedStructuredContext_, savedStructured_);
    xmlParserMaxDepth = savedDepth_;
}

void Session::takeReserve() {
    reserve_ = std::malloc(kReserve);
    if (!reserve_) throw std::bad_alloc();
}

void Session::requireRoomForCopies() const {
    void* room = std::malloc(kCopiesPerInputByte * inputSize + kCopiesMargin);
    if (!room) throw std::bad_alloc();
    std::free(room);
}

void Session::report(const char* level, int line, const std::string& message) {
    std::string text = message;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    diagnostics_ += name_;
    if (line > 0) diagnostics_ += ":" + std::to_string(line);
    diagnostics_ += std::string(": ") + level + ": " + text + "\n";
}

void Session::produced(const xmlNode* node) {
    ++produced_;
    switch (node->type) {
        case XML_TEXT_NODE:
        case XML_CDATA_SECTION_NODE:
        case XML_COMMENT_NODE:
        case XML_PI_NODE:
            if (node->content) produced_ += std::strlen(reinterpret_cast<const char*>(node->content));
            break;
        default: break;
    }
}

bool Session::overBudget(xmlParserCtxtPtr ctxt) {
    if (produced_ <= budget) return false;
    if (!refused_) {
        refused_ = true;
        report("fatal error", line(),
               "the document expands to more than " + std::to_string(budget) +
                   " nodes and text bytes, the limit "
                   "for an input of " +
                   std::to_string(inputSize) + " bytes; not read");
    }
    if (ctxt) {
        ctxt->wellFormed = 0;
        xmlStopParser(ctxt);
    }
    return true;
}

void Session::addGeneric(const std::string& fragment) {
    pendingGeneric_ += fragment;
    std::size_t end;
    while ((end = pendingGeneric_.find('\n')) != std::string::npos) {
        report("error", 0, pendingGeneric_.substr(0, end));
        pendingGeneric_.erase(0, end + 1);
    }
}

std::string Session::takeDiagnostics() {
    if (!pendingGeneric_.empty()) report("error", 0, pendingGeneric_);
    pendingGeneric_.clear();
    return std::move(diagnostics_);
}

struct FreeParser {
    void operator()(xmlParserCtxt* ctxt) const { xmlFreeParserCtxt(ctxt); }
};

}  // namespace

Document parseGuarded(const std::string& text, const std::string& name, std::string& diagnostics) {
    Session session(name);
    session.inputSize = text.size();
    session.takeReserve();
    std::unique_ptr<xmlParserCtxt, FreeParser> ctxt(xmlNewParserCtxt());
    if (!ctxt || !ctxt->sax) throw std::bad_alloc();
    session.rethrowFailure();
    ctxt->sax->internalSubset = onInternalSubset;
    ctxt->sax->startDocument = onStartDocument;
    ctxt->sax->startElementNs = onStartElement;
    ctxt->sax->endElementNs = onEndElement;
    ctxt->sax->getEntity = onGetEntity;
    session.main = ctxt.get();
    session.budget = std::max(kProducedAtLeast, kProducedPerInputByte * text.size());
    session.requireRoomForCopies();
    Document doc(
        xmlCtxtReadMemory(ctxt.get(), text.data(), static_cast<int>(text.size()), nullptr, "UTF-8", kParseOptions));
    session.rethrowFailure();
    // The last copy may have gone over the budget after the last place that checks it.
    if (session.overBudget(nullptr) || session.refused()) doc.reset();
    session.main = nullptr;
    diagnostics += session.takeDiagnostics();
    return doc;
}

}  // namespace zarvo::xml_problem
