/*
 * Drives an in-memory Recordset through moving, editing, sorting, closing and batch updates. Most
 * tests start from tasks(), whose rows are deliberately awkward to order, and compare the
 * resulting row order through listOf. The cursor links the cases: value, setValue, Delete and
 * actualSize work on its current row, while sorting and UpdateBatch have to leave it at a defined
 * place. Refused calls are followed by checks that nothing has changed.
 */
#include "tests/platform/data/fixtures.h"

namespace qpx::data {
namespace {

// The IDs are out of order, two titles differ only in case, and Title and Done contain Nulls, so a
// sort cannot succeed by leaving the rows alone. The comma in a column's name forces sort texts to
// put it in brackets.
RecordsetPtr tasks()
{
    return Recordset::create(
        {{"ID", FieldType::Integer}, {"Title, short"}, {"Done", FieldType::Boolean}, {"Notes", FieldType::LongVarChar}},
        {
            {1, "pear", true, "é"},
            {2, "Éclair", false, ""},
            {10, Null(), true, Null()},
            {4, "PEAR", false, Null()},
            {5, "apple", Null(), Null()},
        });
}

TEST(Recordset, TheCursorHasNoRowBeyondEitherEndOrOnADeletedOne)
{
    const auto rows = tasks();
    // A new recordset starts on its first row, so one step back reaches the place before it.
    rows->MovePrevious();
    EXPECT_TRUE(rows->bof());
    EXPECT_ERROR(DataError::NoCurrentRow, rows->MovePrevious());
    EXPECT_ERROR(DataError::NoCurrentRow, rows->setValue("ID", 3));

    // The first step returns from there to ID 1 and the second reaches ID 2, which is then
    // deleted.
    rows->MoveNext();
    rows->MoveNext();
    rows->Delete();
    EXPECT_ERROR(DataError::NoCurrentRow, rows->value("ID"));
    // The cursor stays on the deleted row, where nothing can be read, until it is moved; the next
    // row has ID 10.
    rows->MoveNext();
    EXPECT_EQ(rows->value("id"), Variant(10));

    rows->MoveLast();
    rows->MoveNext();
    EXPECT_TRUE(rows->eof());
    EXPECT_ERROR(DataError::NoCurrentRow, rows->MoveNext());

    // Without rows the cursor is at both ends at once, and MoveFirst is not an error.
    const auto empty = Recordset::create({{"ID"}});
    empty->MoveFirst();
    EXPECT_TRUE(empty->bof() && empty->eof());
}

TEST(Recordset, OpenAndClosedAllowDifferentCalls)
{
    const auto rows = tasks();
    // Fetched while the recordset is open, to show below that a field object held by a caller
    // stops answering after Close.
    const ObjectPtr field = toObject(rows->call("Fields", "ID"));
    EXPECT_ERROR(DataError::AlreadyOpen, rows->Open());
    EXPECT_ERROR(DataError::NotAllowed, rows->appendColumn({"More"}));
    // Field numbers start at 0, so with four columns 4 is one too many.
    EXPECT_ERROR(DataError::UnknownField, rows->call("Fields", 4));

    rows->Close();
    EXPECT_ERROR(DataError::Closed, rows->eof());
    EXPECT_ERROR(DataError::Closed, field->call("Name"));
    EXPECT_ERROR(DataError::Closed, field->call("Value"));
    EXPECT_ERROR(DataError::BadArgument, rows->appendColumn({"Odd", static_cast<FieldType>(99)}));
    // Columns can be added only while the recordset is closed.
    rows->appendColumn({"Name"});
    EXPECT_ERROR(DataError::DuplicateField, rows->appendColumn({"NAME"}));
    rows->Open();
    // Closing dropped the five rows; opening again starts with the columns alone.
    EXPECT_EQ(rows->RecordCount(), 0);
}

TEST(Recordset, AValueTakesItsColumnsTypeOrIsRefusedWithoutATrace)
{
    // Count is writable but not nullable, which is why it refuses Null further down. The initial
    // values are converted like later ones: "12" becomes a SmallInt, Code is padded to 3
    // characters, Born loses its time and an empty value becomes Null.
    const auto rows = Recordset::create({{"Count", FieldType::SmallInt, 0, attribute::writable},
                                         {"Code", FieldType::Char, 3},
                                         {"Born", FieldType::DBDate},
                                         {"Data", FieldType::VarBinary, 1}},
                                        {{"12", "é", "7/9/2021 4:20 PM", Variant()}});
    EXPECT_EQ(rows->value("Count"), Variant(std::int16_t{12}));
    EXPECT_EQ(rows->value("Code"), Variant("é  "));
    EXPECT_EQ(rows->value("Born"), Variant(Date::from({2021, 7, 9})));
    EXPECT_EQ(rows->value("Data"), Variant(Null()));

    EXPECT_ERROR(DataError::WrongType, rows->setValue("Count", "many"));
    // 40000 is a number, so the type is right, but it does not fit 16 bits; "many" fails earlier
    // as the wrong type.
    EXPECT_ERROR(DataError::ValueRefused, rows->setValue("Count", 40000));
    EXPECT_ERROR(DataError::ValueRefused, rows->setValue("Count", Null()));
    EXPECT_ERROR(DataError::ValueRefused, rows->setValue("Code", "four"));
    EXPECT_ERROR(DataError::ValueRefused, rows->setValue("Data", Bytes{1, 2}));
    // A refused value must not mark the row as changed either, or a later update would send it.
    EXPECT_EQ(rows->Status(), RowStatus::Unmodified);
}

TEST(Recordset, ActualSizeCountsBytes)
{
    const auto rows = tasks();
    EXPECT_EQ(rows->actualSize(0), 4);
    // Text of this type counts two bytes a character, so "pear" takes 8, while the LongVarChar "é"
    // below takes one.
    EXPECT_EQ(rows->actualSize(1), 8);
    EXPECT_EQ(rows->actualSize(3), 1);
    // Row 2, counted from 0, has a Null title, whose size is 0.
    rows->moveTo(2);
    EXPECT_EQ(rows->actualSize(1), 0);
}

TEST(Recordset, SortsByKeysAndBackAgain)
{
    // Nulls come first in ascending order and last in descending, and False comes before True. In
    // the two-key case the True rows 10 and 1 lead, ordered by title with the Null first. An empty
    // text restores the original order.
    const std::pair<const char*, const char*> cases[] = {
        {"id desc", "10,5,4,2,1"},
        {"[Title, short]", "10,5,2,1,4"},
        {"[Title, short] DESC", "4,1,2,5,10"},
        {"Done", "5,2,4,1,10"},
        {" Done DESC , [title, short] ASC", "10,1,2,4,5"},
        {"", "1,2,10,4,5"},
    };
    const auto rows = tasks();
    for (const auto& [sort, order] : cases) {
        // Starting from the last row makes the check of the cursor meaningful: sorting must bring
        // it back to the first.
        rows->MoveLast();
        rows->setSort(sort);
        EXPECT_EQ(listOf(*rows, "ID"), order) << sort;
        EXPECT_EQ(rows->currentRow(), 0u);
    }

    // A valid order is set first so that the checks at the end can show that the failed attempts
    // left it in force.
    rows->setSort("ID");
    for (const char* malformed : {"ID UP", "ID,", "[ID", "ID DESC DESC"})
        EXPECT_ERROR(DataError::BadArgument, rows->setSort(malformed)) << malformed;
    EXPECT_ERROR(DataError::UnknownField, rows->setSort("Due"));
    EXPECT_ERROR(DataError::CannotSort, rows->setSort("Notes"));
    EXPECT_EQ(rows->Sort(), "ID");
    EXPECT_EQ(listOf(*rows, "ID"), "1,2,4,5,10");
}

TEST(Recordset, UpdateBatchLeavesTheCursorOnItsRow)
{
    const auto rows = tasks();
    rows->setSort("ID");
    // Sorting put the cursor on the first row, so this deletes ID 1.
    rows->Delete();
    rows->AddNew();
    rows->setValue("ID", 3);

    rows->UpdateBatch();

    EXPECT_EQ(toLong(rows->value("ID")), 3);
    EXPECT_EQ(rows->Status(), RowStatus::Unmodified);
    // The deleted row is gone, which shifts the others, yet the cursor still stands on the new
    // one. That row keeps its place at the end, as UpdateBatch does not sort again.
    EXPECT_EQ(listOf(*rows, "ID"), "2,4,5,10,3");
}

} // namespace
} // namespace qpx::data
