#include "xmlclient/values.h"

#include "platform/automation/number_text.h"
#include "platform/data/errors.h"
#include "platform/data/recordset.h"
#include "platform/data/recordset_stream.h"
#include "xmlclient/markers.h"
#include "xmlclient/wire.h"

#include <algorithm>
#include <cstdio>

namespace qpx::xmlclient {

namespace {

constexpr std::string_view typeAttribute = "PARAMETERTYPE";
constexpr std::string_view rankAttribute = "DIMENSION";

constexpr struct {
    std::string_view lower, upper;
} boundAttributes[] = {{"DIM1LB", "DIM1UB"}, {"DIM2LB", "DIM2UB"}, {"DIM3LB", "DIM3UB"}};
static_assert(std::size(boundAttributes) == maxArrayRank);

bool isSupportedRank(std::int64_t rank)
{
    return rank >= 1 && rank <= std::ssize(boundAttributes);
}

std::string codePointName(char32_t codePoint)
{
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
    return name;
}

/// The first character that XML 1.0 has no place for, not even as a reference: a control other than tab, line feed and
/// carriage return, U+FFFE, U+FFFF, a surrogate, or a byte that is not UTF-8.
std::optional<std::string> unwritableIn(std::string_view text)
{
    constexpr char32_t smallestOfSize[] = {0, 0, 0x80, 0x800, 0x10000};
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x80) {
            if (lead < 0x20 && lead != '\t' && lead != '\n' && lead != '\r')
                return codePointName(lead);
            ++at;
            continue;
        }
        const std::size_t size = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        bool valid = size != 0 && at + size <= text.size();
        char32_t codePoint = lead & (0x7Fu >> size);
        for (std::size_t next = 1; valid && next < size; ++next) {
            const auto byte = static_cast<unsigned char>(text[at + next]);
            valid = (byte & 0xC0) == 0x80;
            codePoint = codePoint << 6 | (byte & 0x3F);
        }
        if (!valid || codePoint < smallestOfSize[size] || codePoint > 0x10FFFF) {
            char name[16];
            std::snprintf(name, sizeof name, "the byte %02X", lead);
            return name;
        }
        if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint == 0xFFFE || codePoint == 0xFFFF)
            return codePointName(codePoint);
        at += size;
    }
    return std::nullopt;
}

/// The document's text would carry such a character as it is, and a server's reader would refuse the whole call for
/// it. So the call is refused here, before it leaves, and the value that holds the character is named.
void requireWritable(std::string_view text, const std::string& name)
{
    if (const auto character = unwritableIn(text))
        throw Error(static_cast<std::int32_t>(ErrorCode::InvalidCall), dataClientSource,
                    name + " holds " + *character + ", which XML cannot carry");
}

/// How far apart the positions of two neighbouring indexes of a dimension lie. Dimensions count from 1.
std::size_t strideOf(const Array& array, std::size_t dimension)
{
    std::size_t stride = 1;
    for (std::size_t inner = 0; inner + 1 < dimension; ++inner)
        stride *= array.bounds()[inner].count();
    return stride;
}

/// Writes the first `rank` dimensions from `position` on, the last of them outermost.
void writeElements(xml::Element& group, const Array& array, std::size_t rank, std::size_t position,
                   const std::string& name)
{
    const std::size_t stride = strideOf(array, rank);
    for (std::int64_t i = 0; i < array.bounds()[rank - 1].count(); ++i, position += stride) {
        const auto child = group.appendElement(tag::arrayData);
        if (rank == 1)
            writeValue(*child, array.at(position), name);
        else
            writeElements(*child, array, rank - 1, position, name);
    }
}

void writeArray(xml::Element& element, const Array& array, const std::string& name)
{
    if (!isSupportedRank(std::ssize(array.bounds())))
        return;
    element.setAttribute(rankAttribute, std::to_string(array.rank()));
    for (std::size_t i = 0; i < array.rank(); ++i) {
        element.setAttribute(boundAttributes[i].lower, std::to_string(array.bounds()[i].lower));
        element.setAttribute(boundAttributes[i].upper, std::to_string(array.bounds()[i].upper));
    }
    writeElements(element, array, array.rank(), 0, name);
}

/// Only the root element travels: a declaration or a comment before it would otherwise go in its place. Our reader
/// takes some characters that XML lacks, so the text is looked at first.
void writeDocument(xml::Element& element, const std::string& text, const std::string& name)
{
    requireWritable(text, name);
    element.appendChild(xml::Document::parse(text)->documentElement());
}

bool readsBackAs(const std::string& text, const Variant& value)
{
    try {
        return convert(text, value.type()) == value;
    } catch (const Error&) {
        return false;
    }
}

/// The usual text of a Single or a Double, with its 7 or 15 digits, can come back as another number, or overflow at
/// the top of the range. Such a number takes the few digits more that bring it back unchanged, where some do.
std::string floatingTextOf(const Variant& value)
{
    const bool single = value.type() == Variant::Type::Single;
    const int usual = single ? singleDigits : doubleDigits;
    for (int digits = usual; digits <= usual + 2; ++digits) {
        if (std::string text = floatingText(toDouble(value), digits); readsBackAs(text, value))
            return text;
    }
    return floatingText(toDouble(value), usual);
}

Variant readDocument(const xml::Element& element)
{
    const auto document = xml::Document::create();
    document->appendChild(element.firstChild());
    return document;
}

/// The server writes date text, and we write serial numbers. Numbers are tried first: as date text, "2.5" is a time.
Date readDate(const Variant& text)
{
    return isNumeric(text) ? Date::fromSerial(toDouble(text)) : toDate(text);
}

Variant readScalar(const xml::Element& element, Variant::Type type)
{
    switch (type) {
    case Variant::Type::Empty:
    case Variant::Type::Object:
    case Variant::Type::Array: return {};
    case Variant::Type::Null: return Null();
    case Variant::Type::Date: return readDate(element.text());
    default: return convert(element.text(), type);
    }
}

std::int32_t numberIn(const xml::Element& element, std::string_view attribute)
{
    const auto text = element.attribute(attribute);
    return text ? toLong(*text) : 0;
}

} // namespace

void writeValue(xml::Element& element, const Variant& value, const std::string& name)
{
    const std::string typeName = value.isArray() ? std::string(arrayTypeName) : value.typeName();
    element.setAttribute(typeAttribute, typeName);
    if (typeName == "Recordset")
        writeDocument(element, objectAs<data::Recordset>(value)->toXml(), name);
    else if (typeName == "DOMDocument")
        writeDocument(element, objectAs<xml::Document>(value)->xml(), name);
    else if (value.isArray())
        writeArray(element, value.array(), name);
    else if (const Date* date = value.getIf<Date>())
        element.setText(floatingTextOf(date->serial));
    else if (value.type() == Variant::Type::Single || value.type() == Variant::Type::Double)
        element.setText(floatingTextOf(value));
    else if (!value.isNull() && !value.isNothing() && !isNone(value))
        writeText(element, toString(value), name);
}

void writeText(xml::Element& element, std::string_view text, const std::string& name)
{
    requireWritable(text, name);
    element.setText(text);
}

std::string typeNameIn(const xml::Element& element)
{
    return element.attribute(typeAttribute).value_or("");
}

Variant ValueReader::read(const xml::Element& element)
{
    const std::string typeName = typeNameIn(element);
    if (typeName == "Variant")
        return element.text();
    if (typeName == "Nothing")
        return Variant::nothing();
    if (typeName == "QPXNone")
        return std::make_shared<QPXNone>();
    if (typeName == "Recordset")
        return readRecordset(element);
    if (typeName == "DOMDocument")
        return readDocument(element);
    if (typeName == arrayTypeName)
        return readArray(element);
    return readScalar(element, subtypeNamed(typeName).value_or(Variant::Type::Empty));
}

Variant ValueReader::readRecordset(const xml::Element& element)
{
    const auto children = element.childNodes();
    if (children.size() != 1)
        return {};
    const auto root = std::dynamic_pointer_cast<xml::Element>(children.front());
    if (!root)
        throw data::dataError(data::DataError::Failed, "The value is not a recordset.");
    if (recordsets_) {
        if (auto streamed = recordsets_->recordsetOf(*root))
            return streamed;
    }
    return data::Recordset::fromXml(*root);
}

Variant ValueReader::readArray(const xml::Element& element)
{
    const std::int32_t rank = numberIn(element, rankAttribute);
    if (!isSupportedRank(rank))
        return {};

    std::vector<Bounds> bounds;
    double elements = 1;
    for (const auto& names : std::span(boundAttributes).first(rank)) {
        bounds.push_back({numberIn(element, names.lower), numberIn(element, names.upper)});
        elements *= static_cast<double>(std::max<std::int64_t>(bounds.back().count(), 1));
    }
    if (elements > elementsLeft_)
        throw Error(ErrorCode::OutOfMemory);
    elementsLeft_ -= elements;

    Array array = Array::withBounds(std::move(bounds));
    fill(array, array.rank(), 0, element);
    return array;
}

/// The counterpart of writeElements. An index without a child stays Empty, and surplus children are ignored.
void ValueReader::fill(Array& array, std::size_t rank, std::size_t position, const xml::Element& group)
{
    const auto children = group.childElements();
    const std::int64_t count = std::min<std::int64_t>(array.bounds()[rank - 1].count(), std::ssize(children));
    const std::size_t stride = strideOf(array, rank);
    for (std::int64_t i = 0; i < count; ++i, position += stride) {
        if (rank == 1)
            array.set(position, read(*children[i]));
        else
            fill(array, rank - 1, position, *children[i]);
    }
}

} // namespace qpx::xmlclient
