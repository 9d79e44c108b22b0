#pragma once

#include "platform/xml/element.h"

namespace qpx::data {
class RecordsetStream;
} // namespace qpx::data

// How one value stands in an element: its type name in PARAMETERTYPE, and content that depends on the type.

namespace qpx::xmlclient {

/// Fills an empty element with the value. `name`, such as "Parameter 3", says which value it is in the error for a
/// text that XML cannot hold.
void writeValue(xml::Element& element, const Variant& value, const std::string& name);
/// Sets the element's text, refusing one that XML cannot hold as writeValue does.
void writeText(xml::Element& element, std::string_view text, const std::string& name);

/// The type name of an array, whose elements stand as many levels down as it has dimensions, at most this many.
constexpr std::string_view arrayTypeName = "Array()";
constexpr int maxArrayRank = 3;

/// The element's PARAMETERTYPE, or "".
std::string typeNameIn(const xml::Element& element);

/// Reads the values of one reply.
class ValueReader {
public:
    /// `recordsets` holds those whose rows were streamed while the reply loaded.
    explicit ValueReader(data::RecordsetStream* recordsets = nullptr) : recordsets_(recordsets) {}

    /// A value of unknown type is Empty. An XML document is moved out of the element.
    Variant read(const xml::Element& element);

private:
    Variant readRecordset(const xml::Element& element);
    Variant readArray(const xml::Element& element);
    void fill(Array& array, std::size_t rank, std::size_t position, const xml::Element& group);

    /// Bounds cost the sender a few bytes and us the whole array, so all the arrays of a reply share one limit.
    double elementsLeft_ = Array::maxElements;
    data::RecordsetStream* recordsets_;
};

} // namespace qpx::xmlclient
