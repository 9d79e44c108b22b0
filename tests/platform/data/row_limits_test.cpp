#include "platform/automation/text.h"
#include "platform/data/internal/row_reader.h"
#include "tests/platform/data/fixtures.h"
#include "tests/support/heap.h"

// A few bytes of text can stand for a great many cells, so what reading them costs is counted here in bytes.

namespace qpx::data {
namespace {

/// The XML form of a recordset with `columns` nullable integers, c0 onwards, and these rows.
std::string tableText(std::size_t columns, const std::string& rows)
{
    std::string text = opening + "<s:Schema><s:ElementType name='row' rs:updatable='true'>";
    for (std::size_t column = 0; column < columns; ++column)
        text += "<s:AttributeType name='c" + std::to_string(column) +
                "' rs:nullable='true'><s:datatype dt:type='int'/>"
                "</s:AttributeType>";
    return text + "</s:ElementType></s:Schema><rs:data>" + rows + "</rs:data></xml>";
}

std::string repeated(std::string_view text, std::size_t times)
{
    std::string all;
    for (std::size_t i = 0; i < times; ++i)
        all += text;
    return all;
}

using Reading = RecordsetPtr (*)(const std::string& text);

/// The two ways to read a recordset's text: as it loads, and from its whole tree.
constexpr std::pair<const char*, Reading> readings[] = {
    {"as it loads", [](const std::string& text) { return Recordset::fromXml(text); }},
    {"from its tree",
     [](const std::string& text) { return Recordset::fromXml(*xml::Document::parse(text)->documentElement()); }},
};

/// The bytes that the recordset holds once its text is read.
std::ptrdiff_t bytesHeldAfter(const std::function<RecordsetPtr()>& read, RecordsetPtr& held)
{
    const std::size_t before = test::heapInUse();
    held = read();
    return static_cast<std::ptrdiff_t>(test::heapInUse()) - static_cast<std::ptrdiff_t>(before);
}

TEST(RecordsetLimits, ARowWithoutValuesTakesNoCellsYetReadsAndChangesAsNulls)
{
    const std::string text = tableText(1000, repeated("<z:row/>", 2000) + "<z:row c3='7'/>");
    for (const auto& [name, read] : readings) {
        SCOPED_TRACE(name);
        RecordsetPtr rows;
        // Built, the cells of the empty rows would take 80 MB.
        EXPECT_LT(bytesHeldAfter([&] { return read(text); }, rows), 1'000'000);
        ASSERT_EQ(rows->RecordCount(), 2001);
        EXPECT_TRUE(rows->cell(1999, 999).isNull());
        EXPECT_EQ(rows->cell(2000, 3), Variant(7));

        rows->moveTo(5);
        rows->setValue(3, 4);
        EXPECT_EQ(rows->Status(), RowStatus::Modified);
        EXPECT_TRUE(rows->originalValue(3).isNull());
        rows->MoveNext();
        rows->Delete();
        for (const int added : {1, 2}) {
            rows->AddNew();
            rows->setValue(0, added);
        }
        rows->moveTo(2000);
        rows->Delete();
        EXPECT_EQ(rows->RecordCount(), 2001);
        EXPECT_EQ(rows->cell(2000, 0), Variant(2));

        rows->UpdateBatch();
        EXPECT_EQ(rows->RecordCount(), 2001);
        EXPECT_EQ(listOf(*rows, "c3").substr(0, 22), "Null,Null,Null,Null,Nu");
        EXPECT_EQ(rows->cell(5, 3), Variant(4));
        EXPECT_EQ(rows->cell(1999, 3), Variant(7));
        EXPECT_EQ(text::split(rows->toXml(), "<z:row/>").size() - 1, 1998u);
    }
}

TEST(RecordsetLimits, ARowOfATableWithoutColumnsTakesLittleMoreThanItsPlace)
{
    constexpr std::size_t count = 100'000;
    const std::string text = tableText(0, repeated("<z:row/>", count));
    for (const auto& [name, read] : readings) {
        SCOPED_TRACE(name);
        RecordsetPtr rows;
        // Its place in the table, and no more: the rows are shown in their own order, which needs no list.
        EXPECT_LT(bytesHeldAfter([&] { return read(text); }, rows), static_cast<std::ptrdiff_t>(10 * count));
        EXPECT_EQ(rows->RecordCount(), static_cast<std::int32_t>(count));
        rows->moveTo(7);
        rows->Delete();
        rows->setFilter(RowFilter::Pending);
        ASSERT_EQ(rows->RecordCount(), 1);
        EXPECT_EQ(rows->Status(), RowStatus::Deleted);
    }
}

TEST(RecordsetLimits, ARowOfATableWithoutColumnsCountsAsACell)
{
    const struct {
        std::size_t columns;
        std::size_t limit;
        std::size_t rowsTaken;
    } cases[] = {{0, 2, 2}, {0, 0, 0}, {2, 4, 2}, {2, 5, 2}, {3, 3, 1}};
    for (const auto& [columns, limit, rowsTaken] : cases) {
        SCOPED_TRACE(std::to_string(columns) + " columns, " + std::to_string(limit) + " cells");
        const auto document = xml::Document::parse(tableText(columns, "<z:row/><z:row/><z:row/>"));
        const auto root = document->documentElement();
        RowReader reader(readSchema(*requiredChild(*root, schemaNamespace, "Schema")), limit);
        const auto rows = requiredChild(*root, rowsetNamespace, "data")->childElements();
        for (std::size_t row = 0; row < rowsTaken; ++row)
            reader.read(*rows[row]);
        EXPECT_ERROR(DataError::Failed, reader.read(*rows[rowsTaken]));
    }
}

TEST(RecordsetLimits, TooManyCellsAreRefusedBeforeTheyAreBuilt)
{
    // A thousand columns of ten thousand rows are as many cells as a recordset may have, 400 MB of them had the rows
    // had values. The row after them does not fit its type, but it must not even be read.
    const std::string text = tableText(1000, repeated("<z:row/>", 10'000) + "<z:row c0='x'/>");
    for (const auto& [name, read] : readings) {
        SCOPED_TRACE(name);
        try {
            read(text);
            ADD_FAILURE() << "The recordset was read";
        } catch (const Error& error) {
            EXPECT_EQ(error.description(), dataError(DataError::Failed, "the recordset is too large").description());
        }
    }
}

} // namespace
} // namespace qpx::data
