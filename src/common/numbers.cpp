#include "common/numbers.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

[[noreturn]] void throwArithmetic(const char* text)
{
    throw ArithmeticError(text);
}

[[noreturn]] void throwNotReal(std::string_view text)
{
    throw ConversionError("'" + std::string(text) + "' is not a valid floating point value");
}

[[noreturn]] void throwNotInteger(std::string_view text)
{
    throw ConversionError("'" + std::string(text) + "' is not a valid integer value");
}

// --- Unsigned big integers, just what the exact conversions need -------------

class BigUnsigned {
public:
    explicit BigUnsigned(std::uint64_t value = 0)
    {
        while (value != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(value));
            value >>= 32;
        }
    }

    bool isZero() const { return limbs_.empty(); }

    std::size_t bitLength() const
    {
        if (limbs_.empty())
            return 0;
        std::uint32_t top = limbs_.back();
        std::size_t bits = 0;
        while (top != 0) {
            ++bits;
            top >>= 1;
        }
        return (limbs_.size() - 1) * 32 + bits;
    }

    void multiplyAdd(std::uint32_t factor, std::uint32_t addend)
    {
        std::uint64_t carry = addend;
        for (auto& limb : limbs_) {
            std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0)
            limbs_.push_back(static_cast<std::uint32_t>(carry));
    }

    void multiplyByPower(std::uint32_t base, std::uint32_t chunk, int chunkExponent, long exponent)
    {
        for (; exponent >= chunkExponent; exponent -= chunkExponent)
            multiplyAdd(chunk, 0);
        for (; exponent > 0; --exponent)
            multiplyAdd(base, 0);
    }
    void multiplyByPowerOf10(long exponent) { multiplyByPower(10, 1000000000u, 9, exponent); }
    void multiplyByPowerOf5(long exponent) { multiplyByPower(5, 1220703125u, 13, exponent); }

    void shiftLeft(std::size_t bits)
    {
        if (limbs_.empty() || bits == 0)
            return;
        std::size_t limbShift = bits / 32;
        unsigned bitShift = bits % 32;
        if (bitShift != 0) {
            std::uint32_t carry = 0;
            for (auto& limb : limbs_) {
                std::uint32_t next = limb >> (32 - bitShift);
                limb = (limb << bitShift) | carry;
                carry = next;
            }
            if (carry != 0)
                limbs_.push_back(carry);
        }
        limbs_.insert(limbs_.begin(), limbShift, 0u);
    }

    friend int compare(const BigUnsigned& a, const BigUnsigned& b)
    {
        if (a.limbs_.size() != b.limbs_.size())
            return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        for (std::size_t i = a.limbs_.size(); i-- > 0;) {
            if (a.limbs_[i] != b.limbs_[i])
                return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        }
        return 0;
    }

    // *this -= other, with *this >= other.
    void subtract(const BigUnsigned& other)
    {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::int64_t difference = static_cast<std::int64_t>(limbs_[i]) - borrow
                - (i < other.limbs_.size() ? other.limbs_[i] : 0);
            borrow = difference < 0 ? 1 : 0;
            limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
        }
        trim();
    }

    // Divides in place, returns the remainder.
    std::uint32_t divideSmall(std::uint32_t divisor)
    {
        std::uint64_t remainder = 0;
        for (std::size_t i = limbs_.size(); i-- > 0;) {
            std::uint64_t current = (remainder << 32) | limbs_[i];
            limbs_[i] = static_cast<std::uint32_t>(current / divisor);
            remainder = current % divisor;
        }
        trim();
        return static_cast<std::uint32_t>(remainder);
    }

    std::string toDecimal() const
    {
        BigUnsigned rest = *this;
        std::string reversed;
        while (!rest.isZero()) {
            std::uint32_t chunk = rest.divideSmall(1000000000u);
            for (int i = 0; i < 9; ++i) {
                reversed.push_back(static_cast<char>('0' + chunk % 10));
                chunk /= 10;
            }
        }
        while (!reversed.empty() && reversed.back() == '0')
            reversed.pop_back();
        return {reversed.rbegin(), reversed.rend()};
    }

private:
    void trim()
    {
        while (!limbs_.empty() && limbs_.back() == 0)
            limbs_.pop_back();
    }

    std::vector<std::uint32_t> limbs_;
};

// --- Text to number -----------------------------------------------------------

// An accepted text as value = digits × 10^exponent (digits without leading zeros).
struct DecimalText {
    bool negative = false;
    std::string digits;
    long exponent = 0;
};

// Digits beyond this count only matter through whether any of them is non-zero.
constexpr std::size_t kMaxDigits = 1100;
constexpr long kExponentLimit = 1000000;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Skips the leading blanks and reads an optional sign; true for "-".
bool readBlanksAndSign(std::string_view text, std::size_t& pos)
{
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        return text[pos++] == '-';
    return false;
}

// Reads an optional exponent part ("E" or "e", a sign, digits) at pos; its
// magnitude saturates at `limit`. False when the "E" has no digits.
bool readExponent(std::string_view text, std::size_t& pos, long limit, long& exponent)
{
    exponent = 0;
    if (pos >= text.size() || (text[pos] != 'E' && text[pos] != 'e'))
        return true;
    ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        negative = text[pos++] == '-';
    if (pos >= text.size() || !isDigit(text[pos]))
        return false;
    for (; pos < text.size() && isDigit(text[pos]); ++pos)
        exponent = std::min(limit, exponent * 10 + (text[pos] - '0'));
    if (negative)
        exponent = -exponent;
    return true;
}

// Reads the digits and at most one decimal point of a mantissa at pos,
// handing each digit to take(c, afterPoint); take returning false refuses the
// text. False also for a second point or a mantissa without digits.
template <typename TakeDigit>
bool readMantissa(std::string_view text, std::size_t& pos, TakeDigit take)
{
    bool anyDigit = false;
    bool seenPoint = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == '.') {
            if (seenPoint)
                return false;
            seenPoint = true;
            continue;
        }
        if (!isDigit(c))
            break;
        anyDigit = true;
        if (!take(c, seenPoint))
            return false;
    }
    return anyDigit;
}

// Parses the plain grammar; false when the text is refused.
bool parsePlain(std::string_view text, DecimalText& out)
{
    std::size_t pos = 0;
    const std::size_t size = text.size();
    out.negative = readBlanksAndSign(text, pos);
    bool droppedNonZero = false;
    long droppedDigits = 0;
    long fractionDigits = 0;
    const bool mantissa = readMantissa(text, pos, [&](char c, bool afterPoint) {
        fractionDigits += afterPoint;
        if (out.digits.empty() && c == '0')
            return true;
        if (out.digits.size() < kMaxDigits) {
            out.digits.push_back(c);
        } else {
            ++droppedDigits;
            droppedNonZero = droppedNonZero || c != '0';
        }
        return true;
    });
    if (!mantissa)
        return false;
    long exponent = 0;
    if (!readExponent(text, pos, kExponentLimit, exponent) || pos != size)
        return false;
    if (droppedNonZero) {
        out.digits.push_back('1');
        --droppedDigits;
    }
    out.exponent = exponent - fractionDigits + droppedDigits;
    while (!out.digits.empty() && out.digits.back() == '0') {
        out.digits.pop_back();
        ++out.exponent;
    }
    return true;
}

// The powers of ten that are exact in the 64-bit mantissa.
constexpr long double kExactPowers[28] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
    1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};

// One pass for the common short texts (at most 19 significant digits, a
// scale within 10^27): false, with nothing decided, for any other text, which
// then takes the full parser. Same grammar and the same correctly rounded value.
bool shortPlainValue(std::string_view text, long double& result)
{
    std::size_t pos = 0;
    const std::size_t size = text.size();
    const bool negative = readBlanksAndSign(text, pos);
    std::uint64_t digits = 0;
    int significant = 0;
    int fraction = 0;
    const bool mantissa = readMantissa(text, pos, [&](char c, bool afterPoint) {
        fraction += afterPoint;
        if (significant == 0 && c == '0')
            return true;
        if (++significant > 19)
            return false;
        digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
        return true;
    });
    if (!mantissa)
        return false;
    // An exponent beyond 1000 is left to the full parser.
    long exponent = 0;
    if (!readExponent(text, pos, 1001, exponent) || pos != size || std::labs(exponent) > 1000)
        return false;
    const long scale = exponent - fraction;
    if (digits == 0) {
        result = negative ? -0.0L : 0.0L;
        return true;
    }
    if (scale < -27 || scale > 27)
        return false;
    const long double magnitude = static_cast<long double>(digits);
    result = scale >= 0 ? magnitude * kExactPowers[scale] : magnitude / kExactPowers[-scale];
    if (negative)
        result = -result;
    return true;
}

// The correctly rounded (to nearest, ties to even) long double of the
// decimal; false when it does not fit.
bool decimalToLongDouble(const DecimalText& decimal, long double& result)
{
    result = 0.0L;
    if (decimal.digits.empty()) {
        result = decimal.negative ? -0.0L : 0.0L;
        return true;
    }
    const long magnitude = decimal.exponent + static_cast<long>(decimal.digits.size());
    if (magnitude > LDBL_MAX_10_EXP + 1)
        return false;
    if (magnitude < LDBL_MIN_10_EXP - 40) {
        result = decimal.negative ? -0.0L : 0.0L;
        return true;
    }

    // Up to 19 digits and 10^27 both operands are exact, so one extended
    // multiplication or division rounds correctly.
    if (decimal.digits.size() <= 19 && std::labs(decimal.exponent) <= 27) {
        std::uint64_t digits = 0;
        for (char c : decimal.digits)
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
        const long double power = kExactPowers[std::labs(decimal.exponent)];
        result = decimal.exponent >= 0 ? digits * power : digits / power;
        if (decimal.negative)
            result = -result;
        return true;
    }

    BigUnsigned numerator;
    for (char c : decimal.digits)
        numerator.multiplyAdd(10, static_cast<std::uint32_t>(c - '0'));
    BigUnsigned denominator(1);
    if (decimal.exponent >= 0)
        numerator.multiplyByPowerOf10(decimal.exponent);
    else
        denominator.multiplyByPowerOf10(-decimal.exponent);

    // Scale so that the quotient has 67 or 68 bits: 64 kept plus guard bits.
    const long shift = 67 - (static_cast<long>(numerator.bitLength()) - static_cast<long>(denominator.bitLength()));
    if (shift >= 0)
        numerator.shiftLeft(static_cast<std::size_t>(shift));
    else
        denominator.shiftLeft(static_cast<std::size_t>(-shift));
    unsigned __int128 quotient = 0;
    for (int bit = 68; bit >= 0; --bit) {
        BigUnsigned part = denominator;
        part.shiftLeft(static_cast<std::size_t>(bit));
        if (compare(numerator, part) >= 0) {
            numerator.subtract(part);
            quotient |= static_cast<unsigned __int128>(1) << bit;
        }
    }
    const bool sticky = !numerator.isZero();

    int length = 0;
    for (unsigned __int128 q = quotient; q != 0; q >>= 1)
        ++length;
    const long leadingExponent = length - 1 - shift;
    const long minNormalExponent = LDBL_MIN_EXP - 1;
    long keep = LDBL_MANT_DIG;
    if (leadingExponent < minNormalExponent)
        keep -= minNormalExponent - leadingExponent;
    if (keep < 0) {
        result = decimal.negative ? -0.0L : 0.0L;
        return true;
    }
    const int drop = length - static_cast<int>(keep);
    unsigned __int128 mantissa = quotient >> drop;
    const unsigned __int128 rest = quotient & ((static_cast<unsigned __int128>(1) << drop) - 1);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (drop - 1);
    if (rest > half || (rest == half && (sticky || (mantissa & 1) != 0)))
        ++mantissa;
    result = std::ldexp(static_cast<long double>(mantissa), static_cast<int>(leadingExponent - keep + 1));
    if (std::isinf(result))
        return false;
    if (decimal.negative)
        result = -result;
    return true;
}

// --- Number to text -------------------------------------------------------------

constexpr int kExactDigits = 18;

// A finite value as its leading decimal digits: value ≈ 0.d1d2... shifted so
// that digits[0] stands at the place 10^point. Empty digits mean zero.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    long point = 0;
};

void requireFinite(long double value)
{
    if (std::isnan(value))
        throwArithmetic(kInvalidOperation);
    if (std::isinf(value))
        throwArithmetic(kOverflow);
}

// Keeps the places 10^place and above, rounding halves away from zero.
void roundAtPlace(DecimalDigits& number, long place)
{
    const long keep = number.point - place + 1;
    if (keep >= static_cast<long>(number.digits.size()))
        return;
    if (keep < 0) {
        number.digits.clear();
        return;
    }
    const bool up = number.digits[static_cast<std::size_t>(keep)] >= '5';
    number.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        std::size_t i = number.digits.size();
        while (i > 0 && number.digits[i - 1] == '9') {
            number.digits[i - 1] = '0';
            --i;
        }
        if (i == 0) {
            number.digits.insert(number.digits.begin(), '1');
            ++number.point;
        } else {
            ++number.digits[i - 1];
        }
    }
    while (!number.digits.empty() && number.digits.back() == '0')
        number.digits.pop_back();
}

// The exact value rounded to 18 significant digits, halves away from zero:
// the 18-digit decimal form every number text is then rounded from, so a
// typed 0.005 (held just below it) still shows as 0.01.
DecimalDigits leadingDigits(long double value)
{
    requireFinite(value);
    DecimalDigits result;
    result.negative = std::signbit(value);
    if (value == 0.0L)
        return result;
    int binaryExponent = 0;
    long double fraction = std::frexp(std::fabs(value), &binaryExponent);
    std::uint64_t mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    long scale = binaryExponent - 64;
    while ((mantissa & 1) == 0) {
        mantissa >>= 1;
        ++scale;
    }
    BigUnsigned exact(mantissa);
    long decimalShift = 0;
    if (scale >= 0) {
        exact.shiftLeft(static_cast<std::size_t>(scale));
    } else {
        exact.multiplyByPowerOf5(-scale);
        decimalShift = scale;
    }
    std::string all = exact.toDecimal();
    result.point = static_cast<long>(all.size()) - 1 + decimalShift;
    result.digits = std::move(all);
    roundAtPlace(result, result.point - (kExactDigits - 1));
    return result;
}

char digitAtPlace(const DecimalDigits& number, long place)
{
    const long index = number.point - place;
    if (index < 0 || index >= static_cast<long>(number.digits.size()))
        return '0';
    return number.digits[static_cast<std::size_t>(index)];
}

std::string scientificText(const DecimalDigits& number)
{
    std::string text = number.negative ? "-" : "";
    text += number.digits[0];
    if (number.digits.size() > 1) {
        text += '.';
        text.append(number.digits, 1);
    }
    text += 'E';
    text += std::to_string(number.point);
    return text;
}

// The integer part and `decimals` places after the point.
std::string positionalText(const DecimalDigits& number, long decimals)
{
    std::string text = number.negative ? "-" : "";
    if (number.point < 0) {
        text += '0';
    } else {
        for (long place = number.point; place >= 0; --place)
            text += digitAtPlace(number, place);
    }
    if (decimals > 0) {
        text += '.';
        for (long place = -1; place >= -decimals; --place)
            text += digitAtPlace(number, place);
    }
    return text;
}

} // namespace

// --- Text to number -------------------------------------------------------------

bool isPlainNumber(std::string_view text)
{
    DecimalText decimal;
    return parsePlain(text, decimal);
}

namespace {
// False when the text is not plain; a plain text out of range throws.
bool convertPlain(std::string_view text, long double& value)
{
    if (shortPlainValue(text, value))
        return true;
    DecimalText decimal;
    if (!parsePlain(text, decimal))
        return false;
    if (!decimalToLongDouble(decimal, value))
        throwNotReal(text);
    return true;
}
} // namespace

long double plainValue(std::string_view text)
{
    long double value = 0.0L;
    return convertPlain(text, value) ? value : 0.0L;
}

bool isRealField(std::string_view text)
{
    return isPlainNumber(text);
}

bool isIntegerField(std::string_view text)
{
    DecimalText decimal;
    if (!parsePlain(text, decimal))
        return false;
    if (decimal.digits.empty() || decimal.exponent >= 0)
        return true;
    // The converted value decides: a fraction finer than its precision is gone.
    long double value = 0.0L;
    return !decimalToLongDouble(decimal, value) || std::trunc(value) == value;
}

long double toReal(std::string_view text)
{
    long double value = 0.0L;
    if (!convertPlain(text, value))
        throwNotReal(text);
    return value;
}

long toInteger(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    if (pos >= text.size())
        throwNotInteger(text);
    // The range of the 32-bit integers that the fields hold.
    const long long limit = negative ? 2147483648LL : 2147483647LL;
    long long value = 0;
    for (; pos < text.size(); ++pos) {
        if (!isDigit(text[pos]))
            throwNotInteger(text);
        value = value * 10 + (text[pos] - '0');
        if (value > limit)
            throwNotInteger(text);
    }
    return static_cast<long>(negative ? -value : value);
}

// --- Stores -------------------------------------------------------------------

void throwStoreError(long double value)
{
    requireFinite(value);
    throwArithmetic(kOverflow);
}

float storeSingle(long double value)
{
    requireFinite(value);
    float stored = static_cast<float>(value);
    if (std::isinf(stored))
        throwArithmetic(kOverflow);
    return stored;
}

long double storeReal48(long double value)
{
    requireFinite(value);
    // On the bits of the 80-bit format (the fits call this for every point):
    // a 64-bit mantissa with its leading bit, then sign and biased exponent.
    static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384);
    std::uint64_t mantissa = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&mantissa, &value, sizeof mantissa);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&value) + sizeof mantissa, sizeof signAndExponent);
    int exponent = (signAndExponent & 0x7FFF) - 16383; // value = mantissa * 2^(exponent - 63)
    if (exponent < -128)
        return 0.0L;
    // 40 significant bits, halves rounded away from zero.
    std::uint64_t kept = (mantissa >> 24) + ((mantissa >> 23) & 1);
    if (kept >> 40) {
        kept >>= 1;
        ++exponent;
    }
    if (exponent >= 127)
        throwArithmetic(kOverflow);
    mantissa = kept << 24;
    signAndExponent = static_cast<std::uint16_t>((signAndExponent & 0x8000) | (exponent + 16383));
    long double rounded = value;
    std::memcpy(&rounded, &mantissa, sizeof mantissa);
    std::memcpy(reinterpret_cast<char*>(&rounded) + sizeof mantissa, &signAndExponent, sizeof signAndExponent);
    return rounded;
}

// --- Checked arithmetic -------------------------------------------------------

long double checkedResult(long double value)
{
    requireFinite(value);
    return value;
}

long double checkedDivide(long double numerator, long double denominator)
{
    if (std::isnan(numerator) || std::isnan(denominator))
        throwArithmetic(kInvalidOperation);
    if (denominator == 0.0L)
        throwArithmetic(numerator == 0.0L ? kInvalidOperation : kDivisionByZero);
    return checkedResult(numerator / denominator);
}

long double checkedSqrt(long double value)
{
    if (std::isnan(value) || value < 0.0L)
        throwArithmetic(kInvalidOperation);
    return checkedResult(std::sqrt(value));
}

long double checkedLn(long double value)
{
    if (std::isnan(value) || value <= 0.0L)
        throwArithmetic(kInvalidOperation);
    return checkedResult(std::log(value));
}

long double checkedExp(long double value)
{
    requireFinite(value);
    return checkedResult(std::exp(value));
}

// --- Number to text -----------------------------------------------------------

std::string formatGeneral(long double value)
{
    DecimalDigits number = leadingDigits(value);
    if (number.digits.empty())
        return "0";
    roundAtPlace(number, number.point - 14);
    if (number.point >= 15 || number.point < -5)
        return scientificText(number);
    const long decimals = std::max<long>(0, static_cast<long>(number.digits.size()) - 1 - number.point);
    return positionalText(number, decimals);
}

namespace {

long double timesTenTo(long double value, int power)
{
    return power >= 0 ? value * kExactPowers[power] : value / kExactPowers[-power];
}

// The General text's value without the text, where it can be told for sure:
// |value| * 10^q lands in [10^14, 10^15) by one correctly rounded operation,
// so it is off by less than 10^-4; away from a half its rounding to a whole
// number is that of the text's 15 digits (the text rounds at 18 digits first,
// which moves it by 5 * 10^-4 at most). Reading the digits back is the
// same one operation the parser does. nullopt near a half, or outside
// 10^-13 .. 10^28, where the digits or their scale are not exact.
std::optional<long double> generalValueQuickly(long double value)
{
    const long double magnitude = std::fabs(value);
    if (!(magnitude >= 1e-13L && magnitude < 1e28L))
        return std::nullopt;
    // The binary exponent from the extended format's sign-and-exponent word.
    std::uint16_t signAndExponent = 0;
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&magnitude) + 8, sizeof signAndExponent);
    const int exponent = (signAndExponent & 0x7FFF) - 16383;
    // 14 - q is the decimal place of the leading digit, within one.
    int q = 14 - static_cast<int>(std::floor(exponent * 0.30103));
    long double scaled = 0.0L;
    for (int tries = 0; tries < 3; ++tries) {
        if (q < -13 || q > 27)
            return std::nullopt;
        scaled = timesTenTo(magnitude, q);
        if (scaled >= 1e15L)
            --q;
        else if (scaled < 1e14L)
            ++q;
        else
            break;
    }
    if (scaled < 1e14L || scaled >= 1e15L)
        return std::nullopt;
    // Adding 2^63 leaves no fraction: the nearest whole number.
    const long double whole = (scaled + 0x1p63L) - 0x1p63L;
    if (std::fabs(std::fabs(scaled - whole) - 0.5L) < 0x1p-8L)
        return std::nullopt;
    const long double read = timesTenTo(whole, -q);
    return value < 0 ? -read : read;
}

}  // namespace

long double viaText(long double value)
{
    if (const std::optional<long double> quick = generalValueQuickly(value))
        return *quick;
    return toReal(formatGeneral(value));
}

std::string formatFixed(long double value, int precision, int decimals)
{
    precision = std::clamp(precision, 1, kExactDigits);
    decimals = std::clamp(decimals, 0, 60);
    DecimalDigits number = leadingDigits(value);
    if (!number.digits.empty())
        roundAtPlace(number, std::max<long>(number.point - precision + 1, -decimals));
    if (number.digits.empty())
        number.negative = false;
    else if (number.point >= precision)
        return scientificText(number);
    return positionalText(number, decimals);
}

std::string formatTimeLabel(long double t, int precision)
{
    std::string text = formatFixed(t, precision, 2);
    if (text.find('E') != std::string::npos)
        text = formatFixed(t, kExactDigits, 2);
    return text;
}
