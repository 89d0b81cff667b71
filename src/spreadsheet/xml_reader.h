// Streaming XML through expat for the parts of a spreadsheet file. Names are handed over without
// their namespace prefix (the local name: "row", "table-cell"), attributes as name/value pairs.
// A document type declaration is refused outright, and with it every entity declaration: the
// parts of a workbook never have one, and entities are how a small file turns into gigabytes.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace kamkes {

// Malformed XML, or a DTD or entity: `line` of the part where the parser stopped.
class XmlError : public std::runtime_error {
public:
    XmlError(long line, const std::string& what) : std::runtime_error(what), line_(line) {}
    long line() const { return line_; }

private:
    long line_;
};

// The attributes of an element as expat gives them: name, value, name, value, ..., null.
class XmlAttributes {
public:
    explicit XmlAttributes(const char** a) : a_(a) {}
    // The value of the attribute of this local name (any namespace); nullptr when absent.
    const char* get(std::string_view local) const;
    // True when an attribute of this local name (in any namespace) has this value.
    bool has(std::string_view local, std::string_view value) const;

private:
    const char** a_;
};

class XmlHandler {
public:
    virtual ~XmlHandler() = default;
    virtual void start(std::string_view local, const XmlAttributes& attributes) = 0;
    virtual void end(std::string_view local) = 0;
    // Character data, in pieces as they come.
    virtual void text(std::string_view) {}
};

// Parses a whole part. Throws XmlError; an exception thrown by the handler passes through.
void parseXml(std::string_view document, XmlHandler& handler);

// The local name of a namespaced name as the parser hands it over ("uri\x01name" -> "name").
std::string_view localName(const char* name);

} // namespace kamkes
