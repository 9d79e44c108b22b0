/*
 * Opens a window of rows, numbered from 0, on a recordset and makes readers for them. A reader
 * looks at `current` when it is called, not when it is made, and points to its Rows, so it must
 * not outlive them. Cells are read by row number; the cursor is moved for scripts only, and the
 * destructor then puts it back.
 */
#include "platform/reportkit/engine/rows.h"

#include "platform/data/recordset.h"
#include "platform/reportkit/script/expression.h"

namespace qpx::reportkit {

Rows::Rows(DataControl* source) : recordset_(source ? source->Recordset() : nullptr)
{
    if (!recordset_)
        return;
    const std::size_t total = recordset_->RecordCount();
    const bool onRow = !recordset_->bof() && !recordset_->eof();
    foundAt_ = onRow ? recordset_->currentRow() : recordset_->eof() ? total : 0;
    // A recordset that stands on no row, because someone has walked through it, is printed whole.
    if (!source->firstRow)
        source->firstRow = onRow ? foundAt_ : 0;

    // With 10 rows, a firstRow of 8 and a MaxRows of 5, first_ is 8 and count_ is 2. A MaxRows of
    // 0 sets no limit.
    first_ = std::min(*source->firstRow, total);
    count_ = total - first_;
    if (source->MaxRows > 0)
        count_ = std::min<std::size_t>(count_, source->MaxRows);
}

Rows::~Rows()
{
    if (moved_)
        recordset_->moveTo(foundAt_);
}

script::Reader Rows::readerOf(std::string_view dataField)
{
    if (dataField.starts_with('=')) {
        const script::Environment columns{.find = [this](std::string_view name) { return columnReader(name); }};
        return [formula = std::make_shared<script::Expression>(dataField, columns)] { return formula->evaluate(); };
    }
    const auto column = columnReader(dataField);
    return column ? column : [] { return Variant(Null()); };
}

Variant Rows::readAt(std::size_t row, const script::Reader& reader)
{
    // A reader takes no row, so `current` is changed for the length of the call.
    const std::size_t printed = std::exchange(current, row);
    Variant value = reader();
    current = printed;
    return value;
}

void Rows::showToScripts()
{
    if (!recordset_ || current >= count_)
        return;
    recordset_->moveTo(first_ + current);
    moved_ = true;
}

script::Reader Rows::columnReader(std::string_view name)
{
    const auto column = recordset_ ? recordset_->findColumn(name) : std::nullopt;
    if (!column)
        return {};
    return [this, column = *column] { return current < count_ ? recordset_->cell(first_ + current, column) : Null(); };
}

} // namespace qpx::reportkit
