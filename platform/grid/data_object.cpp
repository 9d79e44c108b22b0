/*
 * Holds dragged data by format, where an entry without a value is a promise. GetData redeems it by
 * raising Wanted, during which a handler can call SetData on this same object.
 */
#include "platform/grid/data_object.h"

#include "platform/automation/describe.h"

namespace qpx::grid {
namespace {

constexpr std::int32_t formatMismatch = 461;

} // namespace

const TypeInfo& DataObject::type() const
{
    static const auto info = describe<DataObject>("MSFlexGridLib.DataObject")
                                 .method("Clear", &DataObject::Clear)
                                 .method("GetData", &DataObject::GetData, {"sFormat"})
                                 .method("GetFormat", &DataObject::GetFormat, {"sFormat"})
                                 .method("SetData", &DataObject::SetData, {"vValue", "vFormat"})
                                 .get("Files", &DataObject::Files);
    return info;
}

void DataObject::Clear()
{
    values_.clear();
    // A new collection, so that one handed out earlier keeps its paths.
    files_ = std::make_shared<Collection>();
}

Variant DataObject::GetData(std::int16_t format)
{
    if (!GetFormat(format))
        throw Error(formatMismatch, "MSFlexGrid", "Specified format doesn't match format of data");
    if (!values_[format]) {
        // The source is asked once, even if its handler reads the data in turn.
        values_[format].emplace();
        Wanted(format);
    }
    // The handler may have called Clear, so the format is looked up again; indexing alone would
    // put it back on offer. An unanswered request yields an empty value, and later calls do not
    // ask again.
    return GetFormat(format) ? values_[format].value_or(Variant()) : Variant();
}

void DataObject::SetData(const std::optional<Variant>& value, std::optional<std::int16_t> format)
{
    if (!value && !format)
        throw Error(ErrorCode::ArgumentNotOptional);
    values_[format.value_or(textFormat)] = value;
}

} // namespace qpx::grid
