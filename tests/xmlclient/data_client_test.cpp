/*
 * Checks how XMLDataClient turns a call into a QPXEXEC document and reads such a document back,
 * with the errors for values that do not fit. Single values pass through two helpers: written()
 * adds one to a client's Parameters and takes its PARAMETER element from the built document, and
 * readFrom() wraps PARAMETER markup in a document, loads it and takes the first parameter. The
 * case tables assemble their markup with parameter(), item() and group(), so the text expected
 * from writing can also be the input for reading. The other tests set the client's fields or load
 * a whole reply and then look at what the client holds.
 */
#include "xmlclient/data_client.h"

#include "platform/data/recordset.h"
#include "tests/support/automation.h"
#include "xmlclient/markers.h"

#include <cmath>
#include <limits>

namespace qpx::xmlclient {
namespace {

using Values = std::vector<Variant>;
using ::testing::HasSubstr;

// The number raised for a reply whose QPXERROR gives no number or gives 0.
constexpr std::int32_t invalidResponse = -2147221503;

/// The PARAMETER element for a value.
std::string written(const Variant& value)
{
    // A new client each time, so that the value is the sole parameter and the path below can match
    // nothing else.
    XMLDataClient client;
    client.Parameters->Add(value);
    return client.QPXXMLDOM()->selectElement("/QPXEXEC/PARAMETERS/PARAMETER")->xml();
}

// Item counts from 1, so this gives the first parameter. The markup may hold several PARAMETER
// elements; those after the first are loaded too, and an error in one of them comes out of here.
Variant readFrom(const std::string& parameter)
{
    XMLDataClient client;
    client.setQPXXMLDOM(xml::Document::parse("<QPXEXEC><PARAMETERS>" + parameter + "</PARAMETERS></QPXEXEC>"));
    return client.Parameters->Item(1);
}

// The attributes must begin with a space, since they follow the closing quote directly. Content
// goes in as it stands, so markup characters in it must already be escaped. Without content the
// element closes itself, which is the form the writer gives empty values; the comparison is by
// text, so this matters.
std::string parameter(const std::string& type, const std::string& content = {}, const std::string& attributes = {})
{
    const std::string start = "<PARAMETER PARAMETERTYPE=\"" + type + "\"" + attributes;
    return content.empty() ? start + "/>" : start + ">" + content + "</PARAMETER>";
}

/// Its elements are 1, 2, 3 and so on, the first dimension running fastest.
Array counting(std::vector<Bounds> bounds)
{
    // The bounds {{0, 1}, {5, 7}} give 2 × 3 = 6 elements: (0,5) is 1, (1,5) is 2, (0,6) is 3, and
    // so on up to (1,7), which is 6.
    Array array = Array::withBounds(std::move(bounds));
    for (std::size_t i = 0; i < array.size(); ++i)
        array.set(i, static_cast<std::int32_t>(i + 1));
    return array;
}

// Long is the type name that the std::int32_t elements of counting() are written with.
std::string item(int value)
{
    return "<ARDATA PARAMETERTYPE=\"Long\">" + std::to_string(value) + "</ARDATA>";
}

// An ARDATA without a type stands for one index of an outer dimension and holds the elements of
// the next dimension inwards.
std::string group(const std::string& content)
{
    return "<ARDATA>" + content + "</ARDATA>";
}

TEST(CallDocument, HoldsOnlyThePartsThatAreSet)
{
    XMLDataClient client;
    EXPECT_EQ(client.QPXXMLDOM()->xml(), "<QPXEXEC/>");

    client.ClassName = "A.B";
    client.MethodName = "Save";
    client.setParameterArray(Values{"x < y"});
    // An array of two dimensions is not taken as a parameter list: the list set just before stays,
    // as the expected document shows.
    client.setParameterArray(counting({{0, 1}, {0, 1}}));
    // Goes through the call by name, as a script would make it; the plain 7 arrives as a Long.
    client.call("SetReturnValue", 7);
    EXPECT_EQ(client.QPXXMLDOM()->xml(),
              "<QPXEXEC><CLASSNAME>A.B</CLASSNAME><METHODNAME>Save</METHODNAME>"
              "<PARAMETERS><PARAMETER PARAMETERTYPE=\"String\">x &lt; y</PARAMETER></PARAMETERS>"
              "<RETURNVALUE PARAMETERTYPE=\"Long\">7</RETURNVALUE></QPXEXEC>");

    // From here on the error is the sole content: the names, the parameter and the return value
    // set above no longer appear in the document.
    client.InsertError(-5, "Src", "Bad");
    EXPECT_EQ(client.QPXXMLDOM()->xml(),
              R"(<QPXEXEC><QPXERROR ERRNUMBER="-5" ERRSOURCE="Src" ERRDESCRIPTION="Bad"/></QPXEXEC>)");
}

TEST(CallDocument, RefusesTextThatXmlCannotHold)
{
    // Covers control characters, the two noncharacters U+FFFE and U+FFFF, both ends of the
    // surrogate range and bytes that are not UTF-8. A well-formed but forbidden character is named
    // by its code point, a malformed sequence by its first byte. The NUL row gives its length,
    // because a plain literal would end before it. The last row holds characters that must still
    // be written, among them tab, line feed, carriage return and U+10FFFF.
    const struct {
        std::string text;
        const char* refused; // What the description names, or nothing when the text is written.
    } cases[] = {
        {"a\vb", "U+000B"},
        {std::string("\0", 1), "U+0000"},
        {"\x1F", "U+001F"},
        {"\xEF\xBF\xBE", "U+FFFE"},
        {"\xEF\xBF\xBF", "U+FFFF"},
        {"\xED\xA0\x80", "U+D800"},
        {"\xED\xBF\xBF", "U+DFFF"},
        {"caf\xE9", "the byte E9"},
        {"\xC0\xAF", "the byte C0"},
        {"\xF4\x90\x80\x80", "the byte F4"},
        {"\t\n\r\x7F \xEF\xBF\xBD\xEE\x80\x80\xF4\x8F\xBF\xBF\xD7\xBF", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        XMLDataClient client;
        // The text sits two arrays deep, behind harmless values. The description still names the
        // position in the outer list, counted from 1, hence "Parameter 2".
        client.setParameterArray(Values{1, Values{"", Values{c.text}}});
        const Error error = test::errorOf([&] { client.QPXXMLDOM(); });
        // errorOf gives an error with the number 0 when nothing was thrown.
        if (!c.refused) {
            EXPECT_EQ(error.number(), 0);
            continue;
        }
        EXPECT_EQ(error.number(), static_cast<std::int32_t>(ErrorCode::InvalidCall));
        EXPECT_EQ(error.source(), "QPXXML.XMLDataClient");
        EXPECT_EQ(error.description(), "Parameter 2 holds " + std::string(c.refused) + ", which XML cannot carry");
    }

    XMLDataClient client;
    const std::pair<std::string XMLDataClient::*, const char*> names[] = {
        {&XMLDataClient::ClassName, "The class name"}, {&XMLDataClient::MethodName, "The method name"}};
    for (const auto& [name, described] : names) {
        client.*name = "A\x01";
        EXPECT_EQ(test::errorOf([&] { client.QPXXMLDOM(); }).description(),
                  described + std::string(" holds U+0001, which XML cannot carry"));
        // Makes the name valid again; otherwise a bad class name could be reported in place of the
        // bad method name in the next round.
        client.*name = "A";
    }
    client.ReturnValue = "\x02";
    EXPECT_EQ(test::errorOf([&] { client.QPXXMLDOM(); }).description(),
              "The return value holds U+0002, which XML cannot carry");
    // Cleared so that the errors below can come from the parameters alone.
    client.ReturnValue = {};

    const auto document = xml::Document::create();
    // Setting the text does not fail; the character is refused when the call document is built.
    document->appendElement("note")->setText("\x03");
    // Both the second and the third parameter are bad, and the first bad one in order is reported.
    client.setParameterArray(Values{1, data::Recordset::create({{.name = "Note"}}, {{"a\vb"}}), document});
    EXPECT_EQ(test::errorOf([&] { client.QPXXMLDOM(); }).description(),
              "Parameter 2 holds U+000B, which XML cannot carry");
    client.setParameterArray(Values{document});
    EXPECT_EQ(test::errorOf([&] { client.QPXXMLDOM(); }).description(),
              "Parameter 1 holds U+0003, which XML cannot carry");
}

TEST(Values, TravelAsTheirTypeNameAndText)
{
    // Each row is checked in both directions. Currency counts ten-thousandths, so 185,000 is 18.5.
    // Dates count days with the time as a fraction: noon on 1 January 1900 is 2.5, and eight in
    // the morning is a third of a day. Numbers take as many digits as it needs to read the same
    // value back, so 0.1 + 0.2 has seventeen while 0.3F has one. In arrays the last dimension is
    // outermost: bounds {0, 1} and {5, 7} give three groups of two items.
    const struct {
        Variant value;
        std::string xml;
    } cases[] = {
        {" a\tb ", parameter("String", " a\tb ")},
        {" ", parameter("String", " ")},
        {"", parameter("String")},
        {-70000, parameter("Long", "-70000")},
        {std::int16_t{12}, parameter("Integer", "12")},
        {true, parameter("Boolean", "True")},
        {std::uint8_t{255}, parameter("Byte", "255")},
        {Decimal::parse("1234567890123456789.25"), parameter("Decimal", "1234567890123456789.25")},
        {0.25, parameter("Double", "0.25")},
        {1.5F, parameter("Single", "1.5")},
        {0.1 + 0.2, parameter("Double", "0.30000000000000004")},
        {-std::numeric_limits<double>::max(), parameter("Double", "-1.7976931348623157E+308")},
        {16777216.0F, parameter("Single", "16777216")},
        {std::numeric_limits<float>::max(), parameter("Single", "3.4028235E+38")},
        {-std::numeric_limits<float>::max(), parameter("Single", "-3.4028235E+38")},
        {std::numeric_limits<float>::min(), parameter("Single", "1.1754944E-38")},
        {std::nextafter(std::numeric_limits<float>::min(), 0.F), parameter("Single", "1.1754942E-38")},
        {0.3F, parameter("Single", "0.3")},
        {Currency{185'000}, parameter("Currency", "18.5")},
        {Date::from({1900, 1, 1, 12}), parameter("Date", "2.5")},
        {Date::from({2023, 3, 15, 8}), parameter("Date", "45000.333333333336")},
        {Null(), parameter("Null")},
        {Variant(), parameter("Empty")},
        {Variant::nothing(), parameter("Nothing")},
        {Values{}, parameter("Array()", "", R"( DIMENSION="1" DIM1LB="0" DIM1UB="-1")")},
        {counting({{1, 2}}), parameter("Array()", item(1) + item(2), R"( DIMENSION="1" DIM1LB="1" DIM1UB="2")")},
        {counting({{0, 1}, {5, 7}}),
         parameter("Array()", group(item(1) + item(2)) + group(item(3) + item(4)) + group(item(5) + item(6)),
                   R"( DIMENSION="2" DIM1LB="0" DIM1UB="1" DIM2LB="5" DIM2UB="7")")},
        {counting({{-1, -1}, {0, 2}, {0, 1}}),
         parameter("Array()",
                   group(group(item(1)) + group(item(2)) + group(item(3))) +
                       group(group(item(4)) + group(item(5)) + group(item(6))),
                   R"( DIMENSION="3" DIM1LB="-1" DIM1UB="-1" DIM2LB="0" DIM2UB="2" DIM3LB="0" DIM3UB="1")")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        EXPECT_EQ(written(c.value), c.xml);
        EXPECT_EQ(readFrom(c.xml), c.value);
    }
    // Kept out of the table because the reading is judged by isNone, not by comparing with the
    // value written.
    EXPECT_EQ(written(std::make_shared<QPXNone>()), parameter("QPXNone"));
    EXPECT_TRUE(isNone(readFrom(parameter("QPXNone"))));
    // Four dimensions are more than the format carries here: the bounds and the elements are both
    // left out, so this cannot be read back.
    EXPECT_EQ(written(counting({{0, 0}, {0, 0}, {0, 0}, {0, 0}})), parameter("Array()"));
    EXPECT_ERROR(ErrorCode::MemberNotFound, written(std::make_shared<QPXXMLAuthReturn>()));
}

TEST(Values, ReadWhatOnlyAServerWrites)
{
    // Gives no lower bound, which then counts as 0: the indexes are 0 to 2.
    const std::string threeWide = R"( DIMENSION="1" DIM1UB="2")";
    // The reader is lenient with these. Missing array elements stay Empty, a fourth element for
    // three places is dropped, and an element with an unknown type or none becomes Empty without
    // disturbing its neighbours. A Recordset without content and an Array() without dimensions are
    // Empty too. In the date, 6 PM is 18/24 of a day, hence .75.
    const struct {
        std::string xml;
        Variant value;
    } cases[] = {
        {parameter("Variant", "12"), "12"},
        {parameter("Boolean", "-1"), true},
        {parameter("Single", "3.40282347E+38"), std::numeric_limits<float>::max()},
        {parameter("Date", "3/15/2023 6:00:00 PM"), Date{45000.75}},
        {parameter("Long", "5") + parameter("Unheard", "6"), 5},
        {parameter("Recordset"), {}},
        {parameter("Array()"), {}},
        {parameter("Array()", item(1), threeWide), Values{1, {}, {}}},
        {parameter("Array()", item(1) + item(2) + item(3) + item(4), threeWide), Values{1, 2, 3}},
        {parameter("Array()", item(1) + "<ARDATA PARAMETERTYPE='Unheard'>2</ARDATA><ARDATA>3</ARDATA>", threeWide),
         Values{1, {}, {}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readFrom(c.xml), c.value) << c.xml;
}

TEST(Values, ThatDoNotFitTheirTypeAreErrors)
{
    // The first dimension has 2^32 indexes and the second, from 0, has 2^31. Their product is
    // 2^63, one more than a signed 64-bit count can hold, so the size has to be checked without
    // overflowing.
    const std::string everyIndex = R"( DIMENSION="2" DIM1LB="-2147483648" DIM1UB="2147483647" DIM2UB="2147483647")";
    // The bounds are judged before elements are stored. An upper bound of -1 leaves the third
    // array from the end of the table without elements, yet its two thousand million indexes in
    // the other dimension are still refused. The last row has two arrays of 10 and 9,999,996
    // elements, 10,000,006 together; the error comes although readFrom would return the first of
    // them.
    const std::pair<std::string, ErrorCode> cases[] = {
        {parameter("Long", "abc"), ErrorCode::TypeMismatch},
        {parameter("Integer", "32768"), ErrorCode::Overflow},
        {parameter("Single", "3.4028235677973366E+38"), ErrorCode::Overflow},
        {parameter("Date", "1E9"), ErrorCode::Overflow},
        {parameter("DOMDocument"), ErrorCode::InvalidCall},
        {parameter("Array()", "", R"( DIMENSION="1" DIM1LB="5")"), ErrorCode::SubscriptOutOfRange},
        {parameter("Array()", "", everyIndex), ErrorCode::OutOfMemory},
        {parameter("Array()", "", R"( DIMENSION="2" DIM1UB="-1" DIM2UB="2000000000")"), ErrorCode::OutOfMemory},
        {parameter("Array()", "", R"( DIMENSION="1" DIM1UB="9")") +
             parameter("Array()", "", R"( DIMENSION="1" DIM1UB="9999995")"),
         ErrorCode::OutOfMemory},
    };
    for (const auto& [xml, code] : cases)
        EXPECT_ERROR(code, readFrom(xml)) << xml;
}

TEST(Values, CarryDocumentsAndRecordsetsInsideNestedArrays)
{
    // The declaration and the comment are there to be left behind: a document travels as its root
    // element alone.
    const auto document = xml::Document::parse("<?xml version='1.0'?><!-- note --><fields><field a='1'/></fields>");
    EXPECT_EQ(written(document), parameter("DOMDocument", "<fields><field a=\"1\"/></fields>"));

    const auto people = data::Recordset::create({{.name = "Name"}}, {{"Ada"}});
    // Changed after creation, so that the row has a current value and an original one. An XML
    // parser turns a literal CR LF into LF, so the carriage return survives only if it is written
    // as a character reference.
    people->setValue("Name", "Line one\r\nline two");
    EXPECT_THAT(written(people), HasSubstr("<PARAMETER PARAMETERTYPE=\"Recordset\"><xml xmlns:"));

    // The explicit Variant makes the inner list an element of the outer one; plain nested braces
    // could be taken as a copy of the inner list.
    const Array back = readFrom(written(Values{Variant(Values{document, people})})).array().at(0).array();
    EXPECT_EQ(objectAs<xml::Document>(back.at(0))->xml(), document->documentElement()->xml());
    EXPECT_EQ(objectAs<data::Recordset>(back.at(1))->value("Name"), Variant("Line one\r\nline two"));
    EXPECT_EQ(objectAs<data::Recordset>(back.at(1))->originalValue(0), Variant("Ada"));
}

TEST(Reply, IsReadByLocalNamesUpToItsError)
{
    XMLDataClient client;
    // The root has another name and several names carry a prefix, yet the parts are found. An
    // unknown element is passed over, and a QPXSECURITY without REDIRECT is no refused login.
    const auto reply = xml::Document::parse(
        "<other xmlns:q='urn:q'><q:CLASSNAME>A.B</q:CLASSNAME><UNKNOWN/><QPXSECURITY/>"
        "<QPXERROR q:ERRNUMBER='77' ERRSOURCE='Db' ERRDESCRIPTION='Locked'/><PARAMETERS><PARAMETER/></PARAMETERS></other>");

    const Error error = test::errorOf([&] { client.setQPXXMLDOM(reply); });

    EXPECT_EQ(error.number(), 77);
    EXPECT_EQ(error.source(), "Db");
    EXPECT_EQ(error.description(), "Server Error: Locked");
    EXPECT_EQ(client.ClassName, "A.B");
    // PARAMETERS comes after QPXERROR, and reading ends at the error; the class name before it has
    // been kept.
    EXPECT_EQ(client.ParameterArray(), Variant());
    EXPECT_FALSE(client.FailedAuthenticate());
    // A reply that raised an error stays in Document for the caller to look at; the good reply
    // further down leaves it null.
    EXPECT_EQ(client.Document, reply);

    client.setQPXXMLDOM(xml::Document::parse("<QPXEXEC><QPXSECURITY REDIRECT='/in.asp'/></QPXEXEC>"));
    EXPECT_TRUE(client.FailedAuthenticate());
    EXPECT_EQ(client.RedirectPath(), "/in.asp");
    EXPECT_EQ(client.Document, nullptr);
}

TEST(Reply, NeverFailsWithTheNumberZero)
{
    // A new client for each reading, so no field is left over from the one before.
    const auto read = [](const std::string& attributes) {
        XMLDataClient().setQPXXMLDOM(xml::Document::parse("<QPXEXEC><QPXERROR " + attributes + "/></QPXEXEC>"));
    };
    EXPECT_ERROR(invalidResponse, read("ERRSOURCE='Db'"));
    EXPECT_ERROR(invalidResponse, read("ERRNUMBER='0'"));
    EXPECT_ERROR(ErrorCode::TypeMismatch, read("ERRNUMBER='many'"));
}

} // namespace
} // namespace qpx::xmlclient
