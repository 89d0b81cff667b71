/*
 * Parses one whole part with expat in namespace mode and forwards element starts, ends and
 * character data to an XmlHandler through a shared Parse record, which expat hands back to each
 * callback as its user data. The callbacks are C functions, so a handler's exception is caught
 * there, the parser is stopped, and parseXml rethrows it once XML_Parse returns. A document type
 * or entity declaration stops the parser with a reason, which becomes an XmlError carrying the
 * line. Names arrive as URI, separator, local name, and localName keeps what follows the last
 * separator.
 */
#include "spreadsheet/xml_reader.h"

#include <climits>
#include <cstring>
#include <exception>
#include <expat.h>
#include <memory>

#include "report/messages.h"

namespace kamkes {
namespace {

// Expat writes this byte between a namespace URI and the local name, and localName splits on it.
constexpr char kSeparator = '\x01';

struct Parse {
    XML_Parser parser;
    XmlHandler& handler;
    std::exception_ptr thrown;
    std::string refused; // why the parser was stopped
};

void stop(Parse& p, std::string why) {
    // Only the first reason is kept, so a later stop cannot replace it.
    if (p.refused.empty()) p.refused = std::move(why);
    XML_StopParser(p.parser, XML_FALSE);
}

void XMLCALL onStart(void* data, const XML_Char* name, const XML_Char** attributes) {
    auto& p = *static_cast<Parse*>(data);
    try {
        p.handler.start(localName(name), XmlAttributes(attributes));
    } catch (...) {
        // Letting the exception unwind through expat's C frames is not allowed, so it is stored
        // here and rethrown by parseXml.
        p.thrown = std::current_exception();
        XML_StopParser(p.parser, XML_FALSE);
    }
}

void XMLCALL onEnd(void* data, const XML_Char* name) {
    auto& p = *static_cast<Parse*>(data);
    try {
        p.handler.end(localName(name));
    } catch (...) {
        p.thrown = std::current_exception();
        XML_StopParser(p.parser, XML_FALSE);
    }
}

void XMLCALL onText(void* data, const XML_Char* s, int len) {
    auto& p = *static_cast<Parse*>(data);
    try {
        p.handler.text(std::string_view(s, static_cast<std::size_t>(len)));
    } catch (...) {
        p.thrown = std::current_exception();
        XML_StopParser(p.parser, XML_FALSE);
    }
}

void XMLCALL onDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    stop(*static_cast<Parse*>(data), msg::xmlDoctype());
}

void XMLCALL onEntity(void* data, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                      const XML_Char*, const XML_Char*, const XML_Char*) {
    stop(*static_cast<Parse*>(data), msg::xmlEntity());
}

struct ParserFree {
    void operator()(XML_Parser p) const { XML_ParserFree(p); }
};

} // namespace

std::string_view localName(const char* name) {
    const char* sep = std::strrchr(name, kSeparator);
    // For example "urn:x\x01row" gives "row"; an unprefixed name has no separator and is returned
    // whole.
    return sep != nullptr ? std::string_view(sep + 1) : std::string_view(name);
}

const char* XmlAttributes::get(std::string_view local) const {
    // A null array means no attributes; the pairs end at a null name.
    for (const char** a = a_; a != nullptr && *a != nullptr; a += 2) {
        if (localName(a[0]) == local) return a[1];
    }
    return nullptr;
}

bool XmlAttributes::has(std::string_view local, std::string_view value) const {
    for (const char** a = a_; a != nullptr && *a != nullptr; a += 2) {
        if (localName(a[0]) == local && value == a[1]) return true;
    }
    return false;
}

void parseXml(std::string_view document, XmlHandler& handler) {
    // XML_Parse takes its length as an int, so a larger part could not be passed.
    if (document.size() > static_cast<std::size_t>(INT_MAX)) throw XmlError(0, "part too large");
    std::unique_ptr<std::remove_pointer_t<XML_Parser>, ParserFree> parser(
        XML_ParserCreateNS(nullptr, kSeparator)); // the part's own declaration, else UTF-8
    if (!parser) throw std::bad_alloc();
    // The handlers reach p through its address, so it must outlive XML_Parse.
    Parse p{parser.get(), handler, nullptr, {}};
    XML_SetUserData(parser.get(), &p);
    XML_SetElementHandler(parser.get(), onStart, onEnd);
    XML_SetCharacterDataHandler(parser.get(), onText);
    XML_SetStartDoctypeDeclHandler(parser.get(), onDoctype);
    XML_SetEntityDeclHandler(parser.get(), onEntity);
    XML_SetParamEntityParsing(parser.get(), XML_PARAM_ENTITY_PARSING_NEVER);
    const XML_Status status = XML_Parse(parser.get(), document.data(),
                                        static_cast<int>(document.size()), XML_TRUE);
    // A handler's exception takes precedence over a refusal or a parse error.
    if (p.thrown) std::rethrow_exception(p.thrown);
#if XML_MAJOR_VERSION > 2 || (XML_MAJOR_VERSION == 2 && XML_MINOR_VERSION >= 9)
    // expat 2.9 (Debian 13) deprecates the line number of XML_Size for one of 64 bits.
    const long line = static_cast<long>(XML_GetCurrentLineNumber64(parser.get()));
#else
    const long line = static_cast<long>(XML_GetCurrentLineNumber(parser.get()));
#endif
    // This is checked before the status because a stopped parse also returns a failing status, and
    // that error would hide the reason.
    if (!p.refused.empty()) throw XmlError(line, p.refused);
    if (status != XML_STATUS_OK) {
        throw XmlError(line, XML_ErrorString(XML_GetErrorCode(parser.get())));
    }
}

} // namespace kamkes
