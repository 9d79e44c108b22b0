#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

// Every layer speaks this vocabulary, so the namespace is inline: Variant and Error need no prefix inside qpx.
namespace qpx::inline automation {

/// The standard error numbers. Each has a fixed description.
enum class ErrorCode : std::int32_t {
    InvalidCall = 5,
    Overflow = 6,
    OutOfMemory = 7,
    SubscriptOutOfRange = 9,
    DivisionByZero = 11,
    TypeMismatch = 13,
    FileNotFound = 53,
    FileAlreadyExists = 58,
    PermissionDenied = 70,
    FileAccess = 75,
    PathNotFound = 76,
    ObjectNotSet = 91,
    InvalidUseOfNull = 94,
    InvalidFileFormat = 321,
    InvalidPropertyValue = 380,
    InvalidPropertyIndex = 381,
    ObjectRequired = 424,
    CannotCreateObject = 429,
    MemberNotFound = 438,
    ArgumentNotOptional = 449,
    WrongArguments = 450,
    DuplicateKey = 457,
    InvalidPicture = 481,
    PrinterError = 482,
    Cancelled = 32755,
    Unspecified = -2147467259,
};

/// The one error type of the system: what a failed call hands to its caller.
class Error : public std::runtime_error {
public:
    explicit Error(ErrorCode code);
    /// A standard number with a description that says more than the standard one.
    Error(ErrorCode code, const std::string& description);
    Error(std::int32_t number, std::string source, const std::string& description);

    /// The exception that is being handled, as an Error. Call it inside a catch block only.
    static Error current();

    std::int32_t number() const { return number_; }
    const std::string& source() const { return source_; }
    std::string description() const { return what(); }
    bool is(ErrorCode code) const { return number_ == static_cast<std::int32_t>(code); }

private:
    std::int32_t number_;
    std::string source_;
};

} // namespace qpx::inline automation
