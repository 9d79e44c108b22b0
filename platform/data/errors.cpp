#include "platform/data/errors.h"

namespace qpx::data {
namespace {

std::string descriptionOf(DataError code)
{
    switch (code) {
    case DataError::BadArgument: return "An argument is of the wrong type or out of range.";
    case DataError::NoCurrentRow: return "Either BOF or EOF is true, or the current record has been deleted.";
    case DataError::NotAllowed: return "The operation is not allowed in this context.";
    case DataError::NotSupported: return "The recordset does not support this operation.";
    case DataError::UnknownField: return "No field has the requested name or index.";
    case DataError::DuplicateField: return "A field of this name already exists.";
    case DataError::WrongType: return "The value is of the wrong type for its field.";
    case DataError::Closed: return "The operation is not allowed when the object is closed.";
    case DataError::AlreadyOpen: return "The operation is not allowed when the object is open.";
    case DataError::UnknownProvider: return "The provider cannot be found.";
    case DataError::CommandFailed: return "The database refused the command.";
    case DataError::ValueRefused: return "The value does not fit its field.";
    case DataError::CannotSort: return "A long text or long binary field cannot be sorted.";
    case DataError::Failed: break;
    }
    return "The data source could not be opened.";
}

} // namespace

Error dataError(DataError code, std::string_view detail)
{
    std::string description = descriptionOf(code);
    if (!detail.empty())
        description.append(" (").append(detail).append(")");
    return {static_cast<std::int32_t>(code), "ADODB", description};
}

} // namespace qpx::data
