/*
 * Turns recordsets into XML text and back and compares texts, values, row states and error texts.
 * The samples share one schema and differ in their rows; `opened` reads them through a parsed
 * document, and `oneValue` builds a document around a single cell. Two later tests take the same
 * text along different routes, as a whole tree, as a stream while a document loads, or directly as
 * text, and expect equal outcomes, failures included. The last test sends rows through a page and
 * a scripted server and looks at the body that comes back.
 */
#include "platform/automation/text.h"
#include "platform/data/recordset_stream.h"
#include "platform/xml/document.h"
#include "tests/platform/data/fixtures.h"
#include "tests/support/loopback_server.h"
#include "tests/support/page.h"

namespace qpx::data {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

/// As the server sends it: a key that the provider added, an alias, and a setting that we do not use.
const std::string lettersSchema = opening + R"(
<s:Schema id='RowsetSchema'>
	<s:ElementType name='row' content='eltOnly' rs:CommandTimeout='30' rs:updatable='true'>
		<s:AttributeType name='c0' rs:name='Letter: Body' rs:number='1' rs:nullable='true' rs:writeunknown='true' rs:basecatalog='Clinic' rs:basetable='Letter' rs:basecolumn='Body'>
			<s:datatype dt:type='string' dt:maxLength='200'/>
		</s:AttributeType>
		<s:AttributeType name='Postage' rs:number='2' rs:nullable='true' rs:write='true'>
			<s:datatype dt:type='number' rs:dbtype='currency' dt:maxLength='8' rs:precision='19' rs:fixedlength='true'/>
		</s:AttributeType>
		<s:AttributeType name='ID' rs:number='3' rs:basetable='Letter' rs:basecolumn='ID' rs:keycolumn='true' rs:autoincrement='true' rs:hidden='true'>
			<s:datatype dt:type='int' dt:maxLength='4' rs:precision='10' rs:fixedlength='true' rs:maybenull='false'/>
		</s:AttributeType>
		<s:extends type='rs:rowbase'/>
	</s:ElementType>
</s:Schema>
)";

// Three unchanged rows. A null is simply an attribute that is left out, as Postage is in the first
// two, and cells go by the attribute name c0, not by the column's name "Letter: Body". The
// ampersand is spelled as the writer spells it, because the text is compared character by
// character.
const std::string plainLetters = lettersSchema + R"(<rs:data>
	<z:row c0='Junk' ID='1'/>
	<z:row c0='Tea &#x26; cake' ID='2'/>
	<z:row c0='Draft' Postage='1.2' ID='3'/>
</rs:data>
</xml>
)";

// What plainLetters becomes after the edits of the first test. The new half of an update names
// just what changed, so a value that became null must be listed in rs:forcenull; leaving it out
// would mean "as before". Unchanged rows come first, then updates, inserts and deletes.
const std::string changedLetters = lettersSchema + R"(<rs:data>
	<z:row c0='Tea &#x26; cake' ID='2'/>
	<rs:update>
		<rs:original>
			<z:row c0='Draft' Postage='1.2' ID='3'/>
		</rs:original>
		<z:row Postage='1.85' rs:forcenull='c0'/>
	</rs:update>
	<rs:insert>
		<z:row c0='' Postage='0.6'/>
		<z:row rs:forcenull='Postage'/>
	</rs:insert>
	<rs:delete>
		<z:row c0='Junk' ID='1'/>
	</rs:delete>
</rs:data>
</xml>
)";

// The literals above end their lines with a bare line feed, while toXml writes CR LF. The text
// passed in must have no CR LF yet, or its carriage returns would be doubled.
std::string withCrLf(const std::string& text)
{
    // Every line feed is replaced, wherever it stands in the text.
    return text::replaceAll(text, "\n", "\r\n");
}

// Errors of parsing or opening are left to the caller, which is how outcomeOf can record them.
RecordsetPtr opened(const std::string& text)
{
    auto rows = std::make_shared<Recordset>();
    rows->Open(*xml::Document::parse(text));
    return rows;
}

// The value goes between single quotes as it is, so a caller has to escape quotes and angle
// brackets itself. The schema lacks rs:updatable, which makes this a document for reading.
std::string oneValue(const std::string& dataType, const std::string& value)
{
    return opening + "<s:Schema><s:ElementType name='row'><s:AttributeType name='v'><s:datatype " + dataType +
           "/></s:AttributeType></s:ElementType></s:Schema><rs:data><z:row v='" + value + "'/></rs:data></xml>";
}

TEST(RecordsetXml, EditsAreWrittenAsPendingChangesUnderTheServersOwnSchema)
{
    const auto rows = opened(plainLetters);
    EXPECT_EQ(rows->toXml(), withCrLf(plainLetters));

    // The first row is current after opening. Its 9 must not reach the text: a deleted row is
    // written with its original values, and Junk had no Postage.
    rows->setValue("Postage", 9);
    rows->Delete();
    rows->AddNew();
    // Columns are found whatever the case of their name. The empty text is a value and is written
    // as c0='', unlike a null.
    rows->setValue("letter: body", "");
    rows->setValue("Postage", "0.60");
    // A row that is added and deleted before any update leaves no trace in the text.
    rows->AddNew();
    rows->Delete();
    rows->AddNew();
    // The column is null already, yet setting it counts: the row gets rs:forcenull='Postage',
    // while its untouched c0 is not mentioned.
    rows->setValue("Postage", Null());
    // Positions count the visible rows from 0. With Junk deleted, Tea is 0 and Draft is 1.
    rows->moveTo(1);
    rows->setValue("Postage", 1.85);
    rows->setValue("Letter: Body", Null());
    // Sorting changes the view alone. The expected text still starts with Tea, whose Postage is
    // null, and keeps the inserted rows in the order of adding.
    rows->setSort("Postage DESC");
    EXPECT_EQ(rows->toXml(), withCrLf(changedLetters));
}

TEST(RecordsetXml, PendingChangesAreReadAndSurviveADocument)
{
    const auto rows = opened(changedLetters);
    // The schema declares three columns, but the hidden key ID is not counted among them. It is
    // still kept, since the text written below has to contain it.
    EXPECT_EQ(rows->columns().size(), 2u);
    // Deleted rows are not shown. The third entry is an empty text and the fourth a null, so the
    // two must stay apart when read.
    EXPECT_EQ(listOf(*rows, "Letter: Body"), "Tea & cake,Null,,Null");
    EXPECT_EQ(listOf(*rows, "Postage"), "Null,1.85,0.6,Null");
    EXPECT_EQ(rows->Status(), RowStatus::Unmodified);
    rows->MoveNext();
    EXPECT_EQ(rows->Status(), RowStatus::Modified);
    // The original comes from the rs:original half of the update, though the current value is
    // null.
    EXPECT_EQ(rows->originalValue(0), Variant("Draft"));
    rows->MoveNext();
    EXPECT_EQ(rows->Status(), RowStatus::New);

    // Pending shows updated, inserted and deleted rows and hides the unchanged one, so Junk comes
    // into view as the last row.
    rows->setFilter(RowFilter::Pending);
    EXPECT_EQ(listOf(*rows, "Letter: Body"), "Null,,Null,Junk");
    rows->MoveLast();
    EXPECT_EQ(rows->Status(), RowStatus::Deleted);

    const auto saved = xml::Document::create();
    rows->Save(*saved);
    // The filter is still on, yet the unchanged row is expected too: what is saved is the whole
    // recordset and not its current view.
    EXPECT_EQ(opened(saved->xml())->toXml(), withCrLf(changedLetters));

    // The pending changes become the plain state: updated and inserted values stay, the deleted
    // row is gone even without a filter, and no change groups are written any more.
    rows->UpdateBatch();
    rows->setFilter(RowFilter::None);
    EXPECT_EQ(listOf(*rows, "Postage"), "Null,1.85,0.6,Null");
    EXPECT_THAT(rows->toXml(), testing::Not(testing::ContainsRegex("<rs:(update|insert|delete)")));
}

// The field type follows from dt:type, rs:dbtype and the fixed or long mark together. With
// rs:dbtype='str', for instance, a string is 129 when fixed, 200 when neither and 201 when long.
// The writer must then give back the same declaration and the same cell text.
TEST(RecordsetXml, EachTypeHasItsDeclarationSubtypeAndText)
{
    // Dates are day numbers, so 0.997 seconds are added as 0.997 / 86400. Before day 0 the time of
    // day still counts away from zero: 21 ms into 1899-12-29, which is day -1, is -1 - 0.021 /
    // 86400, not -1 + 0.021 / 86400.
    const Date morning = Date::from({2021, 7, 9, 8, 15, 0});
    const std::string fixed = " rs:fixedlength='true'";
    // Several values sit where a shortcut would lose them: 9007199254740993 is 2^53 + 1 and does
    // not fit a double, and currency counts ten-thousandths, so 18.5 is 185000. Numerics are
    // written with all digits of their scale and no zero before the point. The text with a NUL
    // inside needs the s suffix, or it would end there.
    const struct {
        int type;
        std::string dataType;
        std::string text;
        Variant value;
    } cases[] = {
        {2, "dt:type='i2' dt:maxLength='2'" + fixed, "-42", std::int16_t{-42}},
        {3, "dt:type='int' dt:maxLength='4'" + fixed, "-2147483648", INT32_MIN},
        {17, "dt:type='ui1' dt:maxLength='1'" + fixed, "255", std::uint8_t{255}},
        {20, "dt:type='i8' dt:maxLength='8'" + fixed, "9007199254740993", Decimal(9007199254740993)},
        {4, "dt:type='r4' dt:maxLength='4'" + fixed, "6.5E+30", 6.5e30f},
        {5, "dt:type='float' dt:maxLength='8'" + fixed, "0.10000000000000001", 0.1},
        {6, "dt:type='number' rs:dbtype='currency' dt:maxLength='8'" + fixed, "18.5", Currency{185000}},
        {14, "dt:type='number' rs:dbtype='decimal' dt:maxLength='16'" + fixed, "0.75", Decimal(75, 2)},
        {131, "dt:type='number' rs:dbtype='numeric' dt:maxLength='19' rs:scale='2'" + fixed, "-.75", Decimal(-75, 2)},
        {131, "dt:type='number' rs:dbtype='numeric' dt:maxLength='19' rs:scale='3'" + fixed, ".000", Decimal()},
        {11, "dt:type='boolean' dt:maxLength='2'" + fixed, "True", true},
        {7, "dt:type='dateTime' rs:dbtype='variantdate' dt:maxLength='16'" + fixed, "1850-01-02T00:00:00",
         Date::from({1850, 1, 2})},
        {135, "dt:type='dateTime' rs:dbtype='timestamp' dt:maxLength='16'" + fixed, "2021-07-09T08:15:00.997000000",
         Date{morning.serial + 0.997 / 86400}},
        {135, "dt:type='dateTime' rs:dbtype='timestamp' dt:maxLength='16'" + fixed, "1899-12-29T00:00:00.021000000",
         Date{-1 - 0.021 / 86400}},
        {133, "dt:type='date' dt:maxLength='6'" + fixed, "2021-07-09", Date::from({2021, 7, 9})},
        {134, "dt:type='time' dt:maxLength='6'" + fixed, "18:00:00", Date{0.75}},
        {72, "dt:type='uuid' dt:maxLength='16'" + fixed, "{0769B433-E7F3-4258-B8DC-F053A33370E4}",
         "{0769B433-E7F3-4258-B8DC-F053A33370E4}"},
        {129, "dt:type='string' rs:dbtype='str' dt:maxLength='3'" + fixed, "a  ", "a  "},
        {200, "dt:type='string' rs:dbtype='str' dt:maxLength='9'", "&#x3c;&#x3e;&#x27;&#x22;", "<>'\""},
        {201, "dt:type='string' rs:dbtype='str' dt:maxLength='2147483647' rs:long='true'", "", ""},
        {130, "dt:type='string' dt:maxLength='1'" + fixed, "é", "é"},
        {202, "dt:type='string' dt:maxLength='4294967295'", " a\r\n\tb\0\f "s, " a\r\n\tb\0\f "s},
        {203, "dt:type='string' dt:maxLength='1073741823' rs:long='true'", "long", "long"},
        {128, "dt:type='bin.hex' dt:maxLength='2'" + fixed, "00ff", Bytes{0, 255}},
        {204, "dt:type='bin.hex' dt:maxLength='9'", "0a", Bytes{10}},
        {205, "dt:type='bin.hex' dt:maxLength='2147483647' rs:long='true'", "c4", Bytes{196}},
    };
    // Each cell is read, compared and written again. The output is searched for fragments, because
    // the writer adds attributes to the column that oneValue did not give.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dataType);
        const auto rows = opened(oneValue(c.dataType, c.text));
        EXPECT_EQ(rows->column("v").type, static_cast<FieldType>(c.type));
        EXPECT_EQ(rows->value("v"), c.value);
        EXPECT_THAT(rows->toXml(), HasSubstr("<s:datatype " + c.dataType + "/>"));
        EXPECT_THAT(rows->toXml(), HasSubstr("<z:row v='" + c.text + "'/>"));
    }
}

TEST(RecordsetXml, ReadsTheSpellingsOfOtherWriters)
{
    // A currency subtype wins over the i8 it is attached to, booleans take -1 and any case, and
    // hex digits may be broken by white space. A type without a field type of its own is kept as
    // text, so "1.20" does not lose its zero.
    const std::tuple<std::string, std::string, Variant> cases[] = {
        {"dt:type='i4'", "7", 7},
        {"dt:type='r8'", "2.5", 2.5},
        {"dt:type='currency'", "1.2", Currency{12000}},
        {"dt:type='i8' rs:dbtype='currency'", "1.2", Currency{12000}},
        {"dt:type='boolean'", "-1", true},
        {"dt:type='boolean'", "FALSE", false},
        {"dt:type='dateTime'", "2021-07-09T08:15:00Z", Date::from({2021, 7, 9, 8, 15, 0})},
        {"dt:type='bin.hex'", "0A\r\n\t\t0b", Bytes{10, 11}},
        {"dt:type='fixed.14.4'", "1.20", "1.20"},
    };
    for (const auto& [dataType, text, value] : cases)
        EXPECT_EQ(opened(oneValue(dataType, text))->value("v"), value) << dataType;

    // Prefixes are free, as the namespaces decide. Note is declared outside the row's element and
    // only referred to within it, and rs:number sets the order, so Count is column 0 although it
    // comes last. The attribute Stray has no column and is ignored.
    const auto rows = opened(R"(<xml xmlns:a='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882' xmlns:r='#RowsetSchema'
            xmlns:t='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882' xmlns:o='urn:schemas-microsoft-com:rowset'>
        <a:Schema><a:AttributeType name='Note' o:number='2'/><a:ElementType name='row'>
            <a:attribute type='Note'/><a:AttributeType name='Count' o:number='1' t:type='int'/>
        </a:ElementType></a:Schema>
        <o:data><r:row Stray='x' Note='n' Count='3'/></o:data></xml>)");
    EXPECT_EQ(rows->value(0), Variant(3));
    EXPECT_EQ(rows->value(1), Variant("n"));
    // A column without a datatype is read as long text.
    EXPECT_EQ(rows->column("Note").type, FieldType::LongVarWChar);
    // The schema does not say rs:updatable, so both changing and adding are refused.
    EXPECT_ERROR(DataError::NotSupported, rows->setValue(0, 4));
    EXPECT_ERROR(DataError::NotSupported, rows->AddNew());
}

/// Texts that are no recordset, or whose rows do not fit its schema.
const std::string damagedTexts[] = {
    "",
    "<xml/>",
    lettersSchema + "</xml>",
    lettersSchema + "<rs:data><z:row c0='no key'/></rs:data></xml>",
    lettersSchema + "<rs:data><rs:update><z:row ID='1'/></rs:update></rs:data></xml>",
    text::replaceAll(changedLetters, "rs:updatable='true'", ""),
    oneValue("dt:type='int' dt:maxLength='four'", "1"),
    oneValue("dt:type='int'", ""),
    oneValue("dt:type='int'", "1x"),
    oneValue("dt:type='i2'", "32768"),
    oneValue("dt:type='float'", "nan"),
    oneValue("dt:type='currency'", "1E+20"),
    oneValue("dt:type='boolean'", "yes"),
    oneValue("dt:type='dateTime'", "2021-02-30T00:00:00"),
    oneValue("dt:type='dateTime'", "2021-02-03T"),
    oneValue("dt:type='uuid'", "0769B433-E7F3-4258-B8DC-F053A33370E4"),
    oneValue("dt:type='bin.hex'", "abc"),
    oneValue("dt:type='bin.hex'", "0g"),
};

// Some of these texts fail only at a row, after a good schema has been read. Even then no
// half-filled recordset may remain, which is why RecordCount must report it as closed.
TEST(RecordsetXml, ADamagedDocumentLeavesTheRecordsetClosed)
{
    for (const std::string& text : damagedTexts) {
        SCOPED_TRACE(text::right(text, 220));
        Recordset rows;
        EXPECT_ERROR(DataError::Failed, rows.Open(*xml::Document::parse(text)));
        EXPECT_ERROR(DataError::Closed, rows.RecordCount());
    }
}

/// A recordset's XML form, or how reading it failed.
std::string outcomeOf(const std::function<RecordsetPtr()>& read)
{
    // Success and failure both become a string, so one comparison covers them. Two failures are
    // equal only if number, source and description agree.
    try {
        return read()->toXml();
    } catch (const Error& error) {
        return "error " + std::to_string(error.number()) + " from " + error.source() + ": " + error.description();
    }
}

// While a document loads, a stream can take the rows before they become part of the tree. That
// works only if a readable schema precedes them directly under the root; otherwise the tree is
// used. Bad rows do not prevent streaming, but a bad schema does.
TEST(RecordsetXml, RowsReadAsTheDocumentLoadsGiveWhatTheWholeTreeGives)
{
    const std::string rows = "<rs:data><z:row c0='a' ID='1'/></rs:data>";
    // Without the opening, the schema can be placed after the rows.
    const std::string schemaOnly = text::replaceAll(lettersSchema, opening, "");
    const struct {
        std::string text;
        bool streamed;
    } cases[] = {
        {plainLetters, true},
        {changedLetters, true},
        {text::replaceAll(changedLetters, "rs:updatable='true'", ""), true},
        {lettersSchema +
             "<rs:data><z:row c0='a' ID='1'><x/>text</z:row><!--c--><y ID='x'/>b<z:row ID='2'/></rs:data></xml>",
         true},
        {lettersSchema + "<rs:data><z:row c0='no key'/><z:row ID='2'/></rs:data></xml>", true},
        {lettersSchema + "<rs:data><rs:update><z:row ID='1'/></rs:update></rs:data></xml>", true},
        {lettersSchema + rows + "<rs:data><z:row ID='2'/></rs:data></xml>", true},
        {oneValue("dt:type='int'", "1x"), true},
        {oneValue("dt:type='dateTime'", "2021-02-30T00:00:00"), true},
        {opening + rows + schemaOnly + "</xml>", false},
        {opening + "<other>" + rows + "</other>" + schemaOnly + "</xml>", false},
        {oneValue("dt:type='int' dt:maxLength='four'", "1"), false},
        {opening + rows + "</xml>", false},
    };
    for (const auto& [text, streamed] : cases) {
        SCOPED_TRACE(text::right(text, 200));
        const std::string whole =
            outcomeOf([&] { return Recordset::fromXml(*xml::Document::parse(text)->documentElement()); });

        // The function picks the documents to stream by their root element.
        RecordsetStream stream([](const xml::Element& root) { return root.baseName() == "xml"; });
        const auto document = xml::Document::create();
        // Loading succeeds even where a row does not fit the schema. That error waits until the
        // recordset is asked for.
        ASSERT_TRUE(document->loadXML(text, &stream)) << document->parseError();
        const auto root = document->documentElement();
        // Starts as true because recordsetOf may throw the error of a streamed row, and then the
        // assignment below is skipped.
        bool wasStreamed = true;
        EXPECT_EQ(outcomeOf([&] {
                      auto recordset = stream.recordsetOf(*root);
                      wasStreamed = recordset != nullptr;
                      return recordset ? recordset : Recordset::fromXml(*root);
                  }),
                  whole);
        EXPECT_EQ(wasStreamed, streamed);
        // Streamed rows must not be in the tree as well, or their memory would be spent twice.
        // Only the first rs:data is looked at, as one case has a second.
        EXPECT_EQ(document->selectElements("//rs:data[1]/*").empty(), streamed);
    }
}

// Reading text directly must not be more lenient than parsing a document first: a text cut in
// half, content after the root and a document type have to end the same way on both routes.
TEST(RecordsetXml, ATextGivesWhatADocumentLoadedWithItGives)
{
    const std::string rows = "<rs:data><z:row c0='a' ID='1'/></rs:data>";
    const std::string schemaOnly = text::replaceAll(lettersSchema, opening, "");
    std::vector<std::string> texts = {
        plainLetters,
        withCrLf(changedLetters),
        "<?xml version='1.0' encoding='UTF-8'?>" + plainLetters,
        lettersSchema +
            "<rs:data><z:row c0='a' ID='1'><x/>text</z:row><!--c--><y ID='x'/>b<z:row ID='2'/></rs:data></xml>",
        lettersSchema + rows + "<rs:data><z:row ID='2'/></rs:data></xml>",
        opening + rows + schemaOnly + "</xml>",
        opening + "<other>" + lettersSchema + rows + "</xml></other></xml>",
        plainLetters.substr(0, plainLetters.size() / 2),
        plainLetters + "<after/>",
        "<!DOCTYPE xml>" + plainLetters,
    };
    texts.insert(texts.end(), std::begin(damagedTexts), std::end(damagedTexts));
    for (const std::string& text : texts) {
        SCOPED_TRACE(text::right(text, 200));
        EXPECT_EQ(outcomeOf([&] { return Recordset::fromXml(text); }), outcomeOf([&] {
                      auto opened = std::make_shared<Recordset>();
                      opened->Open(*xml::Document::parse(text));
                      return opened;
                  }));
    }
}

// An alias is "c" and the column's position from 0: "a-b" becomes c1, "2nd" c2, the second "Name"
// c4 and "xmlns" c5. The column really called c1 has to give way to the alias of "a-b" and becomes
// c0, while c9 keeps its name, since seven columns never need that alias.
TEST(RecordsetXml, NamesThatCannotNameAnAttributeGetAliasesThatNeverClash)
{
    const auto rows = Recordset::create({{"c1"}, {"a-b"}, {"2nd"}, {"Name"}, {"Name"}, {"xmlns"}, {"c9"}},
                                        {{"0", "1", "2", "3", "4", "5", "6"}});
    EXPECT_THAT(rows->toXml(), HasSubstr("<z:row c0='0' c1='1' c2='2' Name='3' c4='4' c5='5' c9='6'/>"));
    // The lookup goes by the real name, so "c1" finds "0" and not the "1" stored under the
    // attribute c1.
    EXPECT_EQ(opened(rows->toXml())->value("c1"), Variant("0"));
}

TEST(RecordsetXml, ARecordBuiltInMemoryCarriesTwentyMegabytes)
{
    Bytes large(20'000'000, 0xA5);
    // The last byte differs from the rest, so a lost or shifted end would be noticed.
    large.back() = 1;
    Recordset rows;
    rows.appendColumn({"Scan", FieldType::Binary, 20'000'000, attribute::unspecified});
    rows.Open();
    rows.AddNew();
    rows.setValue("Scan", large);

    const auto document = xml::Document::create();
    rows.Save(*document);
    EXPECT_THAT(document->selectElement("//s:AttributeType")->xml(),
                testing::EndsWith(R"(name="Scan" rs:number="1" rs:nullable="true" rs:write="true"><s:datatype )"
                                  R"(dt:type="bin.hex" dt:maxLength="20000000" rs:precision="0" )"
                                  R"(rs:fixedlength="true" rs:maybenull="false"/></s:AttributeType>)"));
    EXPECT_TRUE(toBytes(Recordset::fromXml(*document->documentElement())->value("scan")) == large);
}

TEST(RecordsetXml, APageFetchesEditsAndReturnsARecordset)
{
    // A line break and a tab inside an attribute, which a reader would turn into spaces if they
    // were sent back unescaped.
    const std::string letters = text::replaceAll(plainLetters, "Draft", "Dear Sir,\r\n\tYours ");
    const test::ScriptedServer server({test::httpReply(letters, "Content-Type: text/xml\r\n"), test::httpReply("")});
    EXPECT_TRUE(test::pagePasses("data/round_trip.js", {"--connect-to", server.address()}));

    // Stops here unless there was both a fetch and a return, as the next check takes the last
    // request.
    ASSERT_EQ(server.requests().size(), 2u);
    // The line break and tab must come back as character references. The double quotes show that
    // the document wrote this text and not toXml, which uses single ones.
    EXPECT_THAT(server.requests().back().body,
                HasSubstr(R"(<rs:update><rs:original><z:row c0="Dear Sir,&#13;&#10;&#9;Yours " Postage="1.2" ID="3"/>)"
                          R"(</rs:original><z:row Postage="1.85"/></rs:update>)"
                          R"(<rs:insert><z:row c0=" O'Neil &amp; Söhne&#10;" Postage="0.6"/></rs:insert>)"));
}

} // namespace
} // namespace qpx::data
