/*
 * Builds errors from a code, from a code with its own description, or from raw parts, and turns an
 * exception of another type into an Error. The constructors chain: a bare code looks up its text,
 * a code then gets the platform's source, and the last constructor stores number, source and
 * description.
 */
#include "platform/automation/error.h"

#include <new>

namespace qpx::inline automation {

namespace {

constexpr auto platformSource = "QPX.Platform";

const char* standardDescription(ErrorCode code)
{
    // There is no default case. Unspecified leaves the switch and shares the final text with a
    // value that is no enumerator, such as one cast from a raw number.
    switch (code) {
    case ErrorCode::InvalidCall: return "Invalid procedure call or argument";
    case ErrorCode::Overflow: return "Overflow";
    case ErrorCode::OutOfMemory: return "Out of memory";
    case ErrorCode::SubscriptOutOfRange: return "Subscript out of range";
    case ErrorCode::DivisionByZero: return "Division by zero";
    case ErrorCode::TypeMismatch: return "Type mismatch";
    case ErrorCode::FileNotFound: return "File not found";
    case ErrorCode::FileAlreadyExists: return "File already exists";
    case ErrorCode::PermissionDenied: return "Permission denied";
    case ErrorCode::FileAccess: return "Path/File access error";
    case ErrorCode::PathNotFound: return "Path not found";
    case ErrorCode::ObjectNotSet: return "Object variable or With block variable not set";
    case ErrorCode::InvalidUseOfNull: return "Invalid use of Null";
    case ErrorCode::InvalidFileFormat: return "Invalid file format";
    case ErrorCode::InvalidPropertyValue: return "Invalid property value";
    case ErrorCode::InvalidPropertyIndex: return "Invalid property array index";
    case ErrorCode::ObjectRequired: return "Object required";
    case ErrorCode::CannotCreateObject: return "ActiveX component can't create object";
    case ErrorCode::MemberNotFound: return "Object doesn't support this property or method";
    case ErrorCode::ArgumentNotOptional: return "Argument not optional";
    case ErrorCode::WrongArguments: return "Wrong number of arguments or invalid property assignment";
    case ErrorCode::DuplicateKey: return "This key is already associated with an element of this collection";
    case ErrorCode::InvalidPicture: return "Invalid picture";
    case ErrorCode::PrinterError: return "Printer error";
    case ErrorCode::Cancelled: return "Cancel was selected.";
    case ErrorCode::Unspecified: break;
    }
    return "Unspecified error";
}

} // namespace

Error::Error(ErrorCode code) : Error(code, standardDescription(code)) {}

Error::Error(ErrorCode code, const std::string& description)
    : Error(static_cast<std::int32_t>(code), platformSource, description)
{
}

Error::Error(std::int32_t number, std::string source, const std::string& description)
    : std::runtime_error(description), number_(number), source_(std::move(source))
{
}

Error Error::current()
{
    // Rethrows the exception being handled so that the clauses below can sort it by type; with
    // none being handled, the bare throw ends in std::terminate. Clauses are tried from the top,
    // so std::exception has to follow the types derived from it.
    try {
        throw;
    } catch (const Error& error) {
        // An Error passes through as a copy, with its number, source and description unchanged.
        return error;
    } catch (const std::bad_alloc&) {
        return Error(ErrorCode::OutOfMemory);
    } catch (const std::length_error&) {
        // Standard strings and vectors throw this when asked to grow past max_size(), so it is
        // reported like a failed allocation.
        return Error(ErrorCode::OutOfMemory);
    } catch (const std::exception& exception) {
        return Error(ErrorCode::Unspecified, exception.what());
    } catch (...) {
        // An exception of unknown type offers no text to pass on, so the standard description is
        // used.
        return Error(ErrorCode::Unspecified);
    }
}

} // namespace qpx::inline automation
