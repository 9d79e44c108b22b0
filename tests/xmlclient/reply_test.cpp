/*
 * Checks that reading a reply while it loads gives the same values and errors as parsing the whole
 * tree first. The `replies` table holds good and broken replies, and outcomeOf() turns whatever a
 * client makes of one into text, so that two readings can be compared as strings. One test
 * compares loadReply() with a full parse, and another compares whole calls through the platform's
 * request object with calls through PagesRequest, which hands over a finished tree. Between them,
 * a very wide recordset checks memory use and the limit on size.
 */
#include "xmlclient/reply.h"

#include "platform/automation/classes.h"
#include "platform/automation/describe.h"
#include "platform/automation/text.h"
#include "platform/data/errors.h"
#include "platform/http/page.h"
#include "tests/support/automation.h"
#include "tests/support/fake_document.h"
#include "tests/support/heap.h"
#include "tests/support/loopback_server.h"
#include "xmlclient/data_client.h"
#include "xmlclient/execute.h"

namespace qpx::xmlclient {
namespace {

using data::FieldType;

std::string replyWith(const std::string& content)
{
    return "<QPXEXEC>" + content + "</QPXEXEC>";
}

// The type goes between single quotes unescaped, and the table uses this to add attributes: a type
// such as Array()' DIMENSION='1' DIM1UB='0 closes the quote itself and leaves the last one open
// for this function to close.
std::string valueOf(const std::string& element, const std::string& type, const std::string& content)
{
    return "<" + element + " PARAMETERTYPE='" + type + "'>" + content + "</" + element + ">";
}

// The strings here are built as the program starts, in the order they stand in: changedVisits
// parses this one, and the table uses both. The 85.5 is a marker that some replies replace with
// "much" to spoil the type, and the é tells the two character sets apart in the last test.
const std::string visits = [] {
    const auto rows =
        data::Recordset::create({{"Patient"}, {"Fee", FieldType::Currency}, {"Seen", FieldType::DBTimeStamp}},
                                {{"Ortega, Inés", 85.5, Date{45'362.4}}, {"Nakamura, Ren", Null(), Null()}});
    return rows->toXml();
}();

// Has a fee changed from 85.5 to 90 and an added row with just a name, so the rows carry pending
// changes as well as plain values.
const std::string changedVisits = [] {
    const auto rows = data::Recordset::fromXml(*xml::Document::parse(visits)->documentElement());
    rows->setValue("Fee", 90);
    rows->AddNew();
    rows->setValue("Patient", "Kowalski, Jan");
    return rows->toXml();
}();

/// Replies, and whether the rows of a recordset in them stay in the tree as it loads.
const struct {
    // Broken replies belong here too, such as one cut off after 900 characters: the outcome
    // expected is then the same error that the full parse gives.
    std::string reply;
    // True where rows appear in a place that is not read as a recordset: in a DOMDocument or
    // String value, under an unknown element, in a root that is itself the RETURNVALUE, or below
    // untyped ARDATA levels that the dimensions do not announce. False also covers recordsets
    // whose value is then dropped, such as the second element of an array of one.
    bool rowsStayInTree;
} replies[] = {
    {replyWith(valueOf("RETURNVALUE", "Recordset", visits)), false},
    {"<?xml version='1.0'?>\r\n" + replyWith(valueOf("RETURNVALUE", "Recordset", changedVisits)), false},
    {replyWith("<PARAMETERS>" + valueOf("PARAMETER", "Recordset", visits) + valueOf("X", "Recordset", visits) +
               "</PARAMETERS>" + valueOf("RETURNVALUE", "String", "done")),
     false},
    {replyWith(valueOf("RETURNVALUE", "Recordset", text::replaceAll(visits, "85.5", "much"))), false},
    {replyWith(valueOf("RETURNVALUE", "Recordset", text::replaceAll(visits, "85.5", "much")) +
               "<QPXERROR ERRNUMBER='9' ERRSOURCE='Db' ERRDESCRIPTION='Locked'/>"),
     false},
    {replyWith("<QPXERROR ERRNUMBER='9' ERRSOURCE='Db' ERRDESCRIPTION='Locked'/>" +
               valueOf("RETURNVALUE", "Recordset", visits)),
     false},
    {replyWith(valueOf("RETURNVALUE", "Recordset", visits) + valueOf("RETURNVALUE", "Recordset", changedVisits)),
     false},
    {replyWith(valueOf("RETURNVALUE", "Recordset", visits) + "<QPXSECURITY REDIRECT='/in.asp'/>"), false},
    {replyWith(valueOf("RETURNVALUE", "Recordset", visits + "<!-- and more -->")), false},
    {replyWith(valueOf("RETURNVALUE", "Recordset", visits)).substr(0, 900), false},
    {replyWith(valueOf("RETURNVALUE", "Recordset", "not rows")), false},
    {replyWith(valueOf("RETURNVALUE", "DOMDocument", visits)), true},
    {replyWith(
         valueOf("RETURNVALUE", "Array()' DIMENSION='1' DIM1LB='0' DIM1UB='0", valueOf("ARDATA", "Recordset", visits))),
     false},
    {replyWith("<PARAMETERS>" +
               valueOf("PARAMETER", "Array()' DIMENSION='2' DIM1LB='0' DIM1UB='1' DIM2LB='0' DIM2UB='0",
                       "<ARDATA>" + valueOf("ARDATA", "Recordset", visits) +
                           valueOf("ARDATA", "Recordset", changedVisits) + "</ARDATA>") +
               "</PARAMETERS>"),
     false},
    {replyWith(valueOf("RETURNVALUE", "Array()' DIMENSION='1' DIM1LB='0' DIM1UB='0",
                       valueOf("ARDATA", "Array()' DIMENSION='1' DIM1LB='1' DIM1UB='1",
                               valueOf("ARDATA", "Recordset", changedVisits)))),
     false},
    {replyWith(valueOf("RETURNVALUE", "Array()' DIMENSION='1' DIM1LB='0' DIM1UB='0",
                       valueOf("ARDATA", "String", "a") + valueOf("ARDATA", "Recordset", visits))),
     false},
    {replyWith(valueOf("RETURNVALUE", "Array()' DIMENSION='2' DIM1LB='0' DIM1UB='0' DIM2LB='0' DIM2UB='0",
                       valueOf("ARDATA", "Recordset", visits))),
     false},
    {replyWith(valueOf("RETURNVALUE", "Array()' DIMENSION='1' DIM1LB='0' DIM1UB='0",
                       "<ARDATA><ARDATA><ARDATA><ARDATA PARAMETERTYPE='Recordset'>" + visits +
                           "</ARDATA></ARDATA></ARDATA></ARDATA>")),
     true},
    {replyWith("<PARAMETERS>" + valueOf("PARAMETER", "String", visits) + "</PARAMETERS>"), true},
    {replyWith("<OTHER>" + valueOf("RETURNVALUE", "Recordset", visits) + "</OTHER>"), true},
    {valueOf("RETURNVALUE", "Recordset", visits), true},
};

/// A value as text that two readings can be compared by.
std::string textOf(const Variant& value)
{
    // The second test keeps a null object out of the casts; it falls through to the last line and
    // is described by its type name.
    if (const auto* object = value.getIf<ObjectPtr>(); object && *object) {
        if (const auto rows = std::dynamic_pointer_cast<data::Recordset>(*object))
            return "recordset " + rows->toXml();
        if (const auto document = std::dynamic_pointer_cast<xml::Document>(*object))
            return "document " + document->xml();
        // Other objects compare by type name alone, so two of the same type count as equal here.
        return "object " + value.typeName();
    }
    // Elements are listed by flat position and nested arrays by recursion. Bounds are not part of
    // the text, so arrays that differ in bounds alone look the same.
    if (value.isArray()) {
        std::string elements = "array";
        for (std::size_t i = 0; i < value.array().size(); ++i)
            elements += " [" + textOf(value.array().at(i)) + "]";
        return elements;
    }
    return value.typeName() + " " + toStringOrEmpty(value);
}

// The leading "error" keeps a failure from being mistaken for a value that happens to have the
// same text.
std::string textOf(const Error& error)
{
    return "error " + std::to_string(error.number()) + " " + error.source() + ": " + error.description();
}

/// What a reader of the reply makes of it.
std::string outcomeOf(const std::function<void(XMLDataClient&)>& read)
{
    // A new client for each reading, so nothing read earlier can hide a difference. Exceptions of
    // types other than Error are let through and fail the test.
    XMLDataClient client;
    try {
        read(client);
    } catch (const Error& error) {
        return textOf(error);
    }
    return textOf(client.ReturnValue) + " | " + textOf(client.ParameterArray()) + " | " + client.RedirectPath();
}

TEST(StreamedReply, RecordsetsReadWhileTheReplyLoadsAreThoseThatTheWholeTreeGives)
{
    for (const auto& [text, rowsStayInTree] : replies) {
        // The loop variable does not hide the namespace of the same name, since a name before ::
        // is looked up among namespaces and types only.
        SCOPED_TRACE(text::left(text, 200) + " … " + text::right(text, 100));
        const std::string whole =
            outcomeOf([&](XMLDataClient& client) { client.setQPXXMLDOM(xml::Document::parse(text)); });

        const Reply reply = loadReply(text);
        // Looks for elements below any data element, whatever its prefix. Finding none means the
        // rows were taken out of the tree while it loaded.
        EXPECT_EQ(reply.document->selectElements("//*[local-name() = 'data']/*").empty(), !rowsStayInTree);
        // Equal outcomes alone would not show that streaming took place; the check on the tree
        // before this does that.
        EXPECT_EQ(outcomeOf([&](XMLDataClient& client) { client.read(reply); }), whole);
    }
}

/// A reply whose recordset has a thousand integer columns and these rows.
std::string wideReply(const std::string& rows)
{
    std::vector<data::Column> columns;
    for (int column = 0; column < 1000; ++column)
        columns.push_back({"c" + std::to_string(column), FieldType::Integer});
    // The recordset is created without rows, and the new ones go in before the closing tag. This
    // relies on toXml() writing that tag out even when there are no rows.
    const std::string table =
        text::replaceAll(data::Recordset::create(columns)->toXml(), "</rs:data>", rows + "</rs:data>");
    return replyWith(valueOf("RETURNVALUE", "Recordset", table));
}

std::string repeated(std::string_view text, std::size_t times)
{
    std::string all;
    for (std::size_t i = 0; i < times; ++i)
        all += text;
    return all;
}

TEST(StreamedReply, EmptyRowsOfAWideRecordsetBuildNoCellsAndCountAllTheSame)
{
    XMLDataClient client;
    // Taken after the client exists, so that just the reading is measured. The difference below is
    // signed, because a heap that has shrunk would otherwise wrap round to a huge number.
    const std::size_t before = test::heapInUse();
    // Two thousand rows of a thousand columns are two million cells. The reply text and the loaded
    // reply are temporaries gone by the end of this statement, so what remains is what the client
    // keeps.
    client.read(loadReply(wideReply(repeated("<z:row/>", 2000))));
    // Built, their cells would take 80 MB.
    EXPECT_LT(static_cast<std::ptrdiff_t>(test::heapInUse()) - static_cast<std::ptrdiff_t>(before), 1'000'000);
    EXPECT_EQ(objectAs<data::Recordset>(client.ReturnValue)->RecordCount(), 2000);

    // Fifty thousand such rows are as many cells as a recordset may have. The row after them does not fit its type,
    // but the reply is refused before it is read.
    EXPECT_EQ(outcomeOf([&](XMLDataClient& client) {
                  client.read(loadReply(wideReply(repeated("<z:row/>", 50'000) + "<z:row c0='x'/>")));
              }),
              textOf(data::dataError(data::DataError::Failed, "the recordset is too large")));
}

/// A request object of a page's own, which hands every call on to the platform's.
class PagesRequest : public Object {
public:
    // Offers just the members a call needs, each passed on by name. There is no way to the raw
    // text of the reply, so the call has to take the finished document from responseXML. The
    // description is built once and shared by all objects of the class.
    const TypeInfo& type() const override
    {
        using Self = PagesRequest;
        static const auto info =
            describe<Self>("PagesRequest")
                .method("Open", [](Self& self, const std::string& method, const std::string& address,
                                   bool asynchronous) { self.inner_->call("Open", method, address, asynchronous); })
                .method("setRequestHeader",
                        [](Self& self, const std::string& name, const std::string& value) {
                            self.inner_->call("setRequestHeader", name, value);
                        })
                .method("send", [](Self& self, const std::string& body) { self.inner_->call("send", body); })
                .get("responseXML", [](Self& self) { return toObject(self.inner_->call("responseXML")); });
        return info;
    }

private:
    const ObjectPtr inner_ = createObject("Microsoft.XMLHTTP");
};

TEST(StreamedReply, ACallReadsItsRecordsetsAsAPagesOwnRequestObjectWouldHaveThem)
{
    http::page().setUrl(http::Url::parse("http://clinic.test/"));
    const auto document = std::make_shared<test::FakeDocument>();
    const auto exec = std::make_shared<QPXExecute>();
    exec->Document = document;
    // Makes one call and puts all its visible effects into one string: the result, both arguments
    // after write-back and the address navigated to, which is cleared for the next call. An error
    // takes the place of all of them.
    const auto call = [&](const ObjectPtr& request) {
        exec->XMLRequest = request;
        Variant first = "old";
        Variant second = 1;
        try {
            const Variant result = exec->call("QPXEXEC", "Visit", "Find", inOut(first), inOut(second));
            return textOf(result) + " | " + textOf(first) + " | " + textOf(second) + " | " +
                   std::exchange(document->navigatedTo, "");
        } catch (const Error& error) {
            return textOf(error);
        }
    };

    for (const auto& each : replies) {
        for (const std::string type : {"text/xml", "text/xml; charset=windows-1252"}) {
            SCOPED_TRACE(type + " " + text::right(each.reply, 200));
            // The bytes must agree with the declared character set, so the reply is converted for
            // windows-1252. The header is then what tells the reader how to decode the é.
            const std::string body = type.ends_with("1252") ? text::toAnsi(each.reply) : each.reply;
            // Holds the same reply twice, one for each request object. The two calls are arguments
            // of one comparison, whose order is not fixed, so the replies have to be
            // interchangeable.
            const test::ScriptedServer server({test::httpReply(body, "Content-Type: " + type + "\r\n"),
                                               test::httpReply(body, "Content-Type: " + type + "\r\n")});
            http::page().setConnectTo(server.address());
            EXPECT_EQ(call(createObject("Microsoft.XMLHTTP")), call(std::make_shared<PagesRequest>()));
        }
    }
    // No fixture clears the global page here, so the address and the connection to a server that
    // is gone are removed by hand.
    http::page() = {};
}

} // namespace
} // namespace qpx::xmlclient
