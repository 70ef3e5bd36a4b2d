#pragma once

#include <stdexcept>
#include <string>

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
