#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "common/command_error.h"

// The numeric kernel: every number text and every store of the program.
// long double is the 80-bit extended format the results are defined in.
static_assert(sizeof(long double) >= 10 && __LDBL_MANT_DIG__ == 64,
              "long double must be the x87 80-bit extended format");

// --- Text to number ---------------------------------------------------------
// The plain parser: optional leading blanks, optional sign, digits with at most
// one ".", at least one digit, optional exponent (E/e, optional sign, digits),
// nothing after.
bool isPlainNumber(std::string_view text);
// The parser's value: the correctly rounded value of an accepted text, 0 for a
// refused one. "." is the decimal point whatever the locale. An accepted text
// beyond the long double range throws ConversionError.
long double plainValue(std::string_view text);
// Real field: passes the parser. Integer field: a real without fractional part.
bool isRealField(std::string_view text);
bool isIntegerField(std::string_view text);
// The conversions that follow the field tests; they throw ConversionError
// ("'x' is not a valid floating point value" / "'5.0' is not a valid integer value").
// toInteger takes leading blanks, a sign and digits only, within 32 bits.
long double toReal(std::string_view text);
long toInteger(std::string_view text);

// --- Stores -----------------------------------------------------------------
// Each throws ArithmeticError("Floating point overflow") when the value does
// not fit, and never returns an infinity or NaN.
// Inline: sums store after every term. The slow half throws.
[[noreturn]] void throwStoreError(long double value);
inline double storeDouble(long double value)
{
    const double stored = static_cast<double>(value);
    if (std::isfinite(stored)) [[likely]]
        return stored;
    throwStoreError(value);
}
float storeSingle(long double value);
// The 6-byte real: 40 significant bits, halves away from zero, below 2^-128 is 0.
long double storeReal48(long double value);

// --- Checked arithmetic -----------------------------------------------------
long double checkedDivide(long double numerator, long double denominator);
long double checkedSqrt(long double value);
long double checkedLn(long double value);
long double checkedExp(long double value);
// Throws the overflow (or invalid operation for NaN) error on a non-finite result.
long double checkedResult(long double value);

// --- Number to text ---------------------------------------------------------
// Up to 15 significant digits, no trailing zeros, scientific when the integer
// part has more than 15 digits or the magnitude is below 0.00001.
std::string formatGeneral(long double value);
// The value as it reads back from its General text, toReal(formatGeneral(v)),
// without forming the text where the value alone tells it.
long double viaText(long double value);
// Rounded once at the coarser of the precision's last digit and the last
// decimal; exactly `decimals` decimals; scientific when the integer part has
// more digits than `precision`. Reports use Fixed(x) = precision 10, 7 decimals.
std::string formatFixed(long double value, int precision = 10, int decimals = 7);
// A chart's time label: Fixed(t, precision, 2), or Fixed(t, 18, 2) where that
// text would be scientific (a year such as 1821 must not read 1.82E3).
std::string formatTimeLabel(long double t, int precision);
