#pragma once

#include <stdexcept>
#include <string>

// The platform's texts of the run-time errors a command can meet.
inline constexpr const char* kRangeCheckError = "Range check error";
inline constexpr const char* kDivisionByZero = "Division by zero";
inline constexpr const char* kInvalidOperation = "Invalid floating point operation";
inline constexpr const char* kOverflow = "Floating point overflow";

// An error that abandons the running command. The command boundary shows its
// text in the platform error box; whatever the command appended or made
// before the error stays.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Division by zero, invalid operation or overflow, with the platform's text.
class ArithmeticError : public CommandError {
public:
    using CommandError::CommandError;
};

// A text that does not convert to a number, e.g. "'5.0' is not a valid integer value".
class ConversionError : public CommandError {
public:
    using CommandError::CommandError;
};
