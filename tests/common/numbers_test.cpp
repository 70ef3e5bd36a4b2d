/*
 * Checks reading numbers from text, rounding them to narrower stores, arithmetic that raises
 * errors, and writing numbers as text. Tables pin the edge cases first. Random values are then
 * compared with a slow reference that works on decimal digit strings: exactDecimal expands a
 * binary value without loss, referenceRounding rounds it, and digitsOfText brings a formatted text
 * to the same digits-and-place form. The generators start from fixed seeds, so a failure repeats.
 * The expected values rest on a long double with a 64-bit mantissa.
 */
#include "common/numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cfloat>
#include <cmath>
#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// --- Text to number -------------------------------------------------------------

TEST(PlainParser, AcceptsAndRefuses)
{
    struct Case {
        const char* text;
        bool accepted;
    };
    // Leading blanks are accepted, but a tab or a trailing blank is not. A point needs a digit on
    // at least one side, and an exponent mark needs digits after it.
    const Case cases[] = {
        {"1", true}, {"1.", true}, {".5", true}, {"  -2.5", true}, {"+3", true},
        {"1e5", true}, {"1E-5", true}, {"2.5e+3", true}, {"007", true}, {"0", true},
        {"", false}, {" ", false}, {".", false}, {"-", false}, {"1e", false},
        {"1e+", false}, {"inf", false}, {"nan", false}, {"0x10", false}, {"1,5", false},
        {"1.2.3", false}, {"1 ", false}, {"- 1", false}, {"e5", false}, {"1e5.0", false},
        {"\t1", false}, {"++1", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isPlainNumber(c.text), c.accepted) << c.text;
        EXPECT_EQ(isRealField(c.text), c.accepted) << c.text;
        if (!c.accepted) {
            // A refused text still has a value, zero, so a zero alone does not tell a caller that
            // the text was a number.
            EXPECT_EQ(plainValue(c.text), 0.0L) << c.text;
        }
    }
}

TEST(PlainParser, ConvertsCorrectlyRounded)
{
    struct Case {
        const char* text;
        long double value;
    };
    // The comparison is exact, without tolerance, so an error in the last bit fails. A text too
    // small for the type, such as 1e-5000, becomes zero and raises nothing.
    const Case cases[] = {
        {"0.1", 0.1L},
        {"1.", 1.0L},
        {".5", 0.5L},
        {"  -2.5", -2.5L},
        {"123456789012345678901234567890", 123456789012345678901234567890.0L},
        {"1e-4950", 1e-4950L},
        {"3.64519953188247460253e-4951", 0x1p-16445L}, // smallest subnormal
        {"1e-5000", 0.0L},
        {"1.18973149535723176502e4932", LDBL_MAX},
        // Exactly halfway between 1 and its successor: ties go to the even 1.
        {"1.00000000000000000005421010862427522170037264004349708557128906250", 1.0L},
        {"1.00000000000000000005421010862427522170037264004349708557128906251",
         1.0L + 0x1p-63L},
        {"0.000000000000000000000000000000000000000000000000000000000000000000000001e72", 1.0L},
        // Compiler literals are correctly rounded: short texts and long ones.
        {"9007199254740993", 9007199254740993.0L},
        {"18446744073709551615", 18446744073709551615.0L},
        {"1844674407370955161e1", 18446744073709551610.0L},
        {"9999999999999999999e27", 9999999999999999999e27L},
        {"123456789e-27", 123456789e-27L},
        {"3.14159265358979323846264338327950288", 3.14159265358979323846264338327950288L},
        {"2.718281828459045235360287471352662497757", 2.718281828459045235360287471352662497757L},
        {"1e-28", 1e-28L},
        {"7e28", 7e28L},
        {"4.9406564584124654e-324", 4.9406564584124654e-324L},
        {"6.02214076e23", 6.02214076e23L},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plainValue(c.text), c.value) << c.text;
    // Minus zero equals zero in a comparison, so only the sign bit shows that the sign was kept.
    EXPECT_TRUE(std::signbit(plainValue("-0")));
}

TEST(PlainParser, TextsBeyondTheRangeAreConversionErrors)
{
    EXPECT_THROW(plainValue("1e5000"), ConversionError);
    try {
        toReal("2e99999");
        // Reached only when nothing was thrown; without it a missing error would pass unnoticed.
        FAIL();
    } catch (const ConversionError& error) {
        EXPECT_STREQ(error.what(), "'2e99999' is not a valid floating point value");
    }
}

TEST(Fields, RealAndIntegerTestsAndConversions)
{
    struct Case {
        const char* text;
        // Being an integer field and converting to an integer are separate questions. 5.0 and 1e2
        // have whole values and pass the first, yet toInteger refuses their spelling; 2147483648
        // passes the first but lies one beyond the 32-bit range.
        bool integerField;
        bool converts;
        long integer;
    };
    const Case cases[] = {
        {"5", true, true, 5}, {" -12", true, true, -12}, {"+7", true, true, 7},
        {"5.0", true, false, 0}, {"1e2", true, false, 0}, {"5.5", false, false, 0},
        {"abc", false, false, 0}, {"2147483647", true, true, 2147483647},
        {"-2147483648", true, true, -2147483648L}, {"2147483648", true, false, 0},
        {"1e5000", true, false, 0}, {"0.5e1", true, false, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isIntegerField(c.text), c.integerField) << c.text;
        if (c.converts)
            EXPECT_EQ(toInteger(c.text), c.integer) << c.text;
        else
            EXPECT_THROW(toInteger(c.text), ConversionError) << c.text;
    }
    try {
        toInteger("5.0");
        FAIL();
    } catch (const ConversionError& error) {
        EXPECT_STREQ(error.what(), "'5.0' is not a valid integer value");
    }
    try {
        toReal("1,5");
        FAIL();
    } catch (const ConversionError& error) {
        EXPECT_STREQ(error.what(), "'1,5' is not a valid floating point value");
    }
    EXPECT_EQ(toReal("2.5"), 2.5L);
}

// --- Stores and checked arithmetic -----------------------------------------------

TEST(Stores, SixByteRealRoundsToFortyBitsHalvesAwayFromZero)
{
    struct Case {
        long double value;
        long double stored;
    };
    // Forty significant bits leave 39 after the leading one, hence a step of 2^-39. A value 1.5
    // steps above 1 is a tie and goes up to 2 steps.
    const long double ulp = 0x1p-39L; // of values in [1, 2)
    // From 2^126 up to 2^127 the step is 2^87, so 2^127 - 2^87 is the largest value the store can
    // hold. At the lower end, magnitudes under 2^-128 become zero before any rounding could lift
    // them.
    const Case cases[] = {
        {1.0L + ulp / 2, 1.0L + ulp},
        {1.0L + ulp / 2 - 0x1p-63L, 1.0L},
        {-(1.0L + ulp / 2), -(1.0L + ulp)},
        {1.0L + ulp * 1.5L, 1.0L + ulp * 2},
        {0x1p-128L, 0x1p-128L},
        {0x1p-128L - 0x1p-180L, 0.0L},
        {-0x1p-129L, 0.0L},
        {0x1p127L - 0x1p87L, 0x1p127L - 0x1p87L},
        {-(0x1p127L - 0x1p87L), -(0x1p127L - 0x1p87L)},
        {-0x1p-128L, -0x1p-128L},
        {0x1p-128L * (1 + 0x1p-40L), 0x1p-128L * (1 + 0x1p-39L)},  // the smallest magnitude rounds too
        {0x1p-128L - 0x1p-169L, 0.0L},  // just below: gone, though 40 bits would round it up
    };
    for (const auto& c : cases)
        EXPECT_EQ(storeReal48(c.value), c.stored) << static_cast<double>(c.value);
    // The error of the 40-bit store shows within 15 digits, so these texts also prove that the
    // value really was narrowed.
    EXPECT_EQ(formatGeneral(storeReal48(0.1L)), "0.100000000000023");
    EXPECT_EQ(formatFixed(storeReal48(0.1L), 17, 17), "0.10000000000002274");
}

TEST(Stores, Real48OnTheBitsMatchesRoundingTheScaledFraction)
{
    // The plain formula the store once was: 40 bits of the frexp fraction.
    auto byFraction = [](long double value) {
        if (std::fabs(value) < std::ldexp(1.0L, -128))
            return 0.0L;
        int exponent = 0;
        long double fraction = std::frexp(value, &exponent);
        // frexp gives a fraction from 0.5 up to 1, so scaling by 2^40 leaves a 40-bit whole part,
        // and std::round sends halves away from zero. For 1.0 the fraction is 0.5 and the exponent
        // 1: 2^39 is scaled back by 2^-39 to 1.
        return std::ldexp(std::round(std::ldexp(fraction, 40)), exponent - 40);
    };
    std::mt19937_64 random(48);
    for (int i = 0; i < 200000; ++i) {
        // The forced top bit gives a full 64-bit mantissa, which a long double holds exactly.
        std::uint64_t bits = random() | (1ull << 63);
        // The store drops 64 - 40 = 24 bits. Clearing them and setting the highest of them leaves
        // exactly half a step, which purely random bits would hardly ever hit.
        if (i % 3 == 0)
            bits = (bits & ~((1ull << 24) - 1)) | (1ull << 23); // exactly halfway
        if (i % 5 == 0)
            bits |= (1ull << 24) - 1;                           // carries into the next exponent
        // Exponents run from -125 to 124, so even after a carry the value stays clear of overflow
        // and of the cut to zero at 2^-128.
        const int exponent = int(random() % 250) - 125;
        long double value = std::ldexp(static_cast<long double>(bits), exponent - 63);
        if (i % 2)
            value = -value;
        ASSERT_EQ(storeReal48(value), byFraction(value)) << static_cast<double>(value);
    }
}

TEST(Stores, OverflowsAndNonFiniteValuesAreErrors)
{
    struct Case {
        long double (*store)(long double);
        long double value;
        const char* text;
    };
    // The wrappers capture nothing, so they convert to plain function pointers, and widening the
    // results to long double lets the three stores share one table.
    auto real48 = [](long double v) { return storeReal48(v); };
    auto dbl = [](long double v) { return static_cast<long double>(storeDouble(v)); };
    auto sgl = [](long double v) { return static_cast<long double>(storeSingle(v)); };
    // Infinity counts as an overflow, NaN as an invalid operation. 2^127 - 2^86 is below the limit
    // itself but lies halfway between the largest value and 2^127, so rounding takes it over.
    const Case cases[] = {
        {real48, 0x1p127L, "Floating point overflow"},
        {real48, 0x1p127L - 0x1p86L, "Floating point overflow"}, // rounds up to 2^127
        {real48, -1e300L, "Floating point overflow"},
        {real48, -(0x1p127L - 0x1p86L), "Floating point overflow"},
        {real48, HUGE_VALL, "Floating point overflow"},
        {real48, std::nanl(""), "Invalid floating point operation"},
        {dbl, 1e309L, "Floating point overflow"},
        {sgl, 1e39L, "Floating point overflow"},
        {dbl, HUGE_VALL, "Floating point overflow"},
        {dbl, std::nanl(""), "Invalid floating point operation"},
        {sgl, std::nanl(""), "Invalid floating point operation"},
    };
    for (const auto& c : cases) {
        try {
            c.store(c.value);
            // Records the failure and goes on, so one missing error does not hide the cases after
            // it.
            ADD_FAILURE() << "no error for " << static_cast<double>(c.value);
        } catch (const ArithmeticError& error) {
            EXPECT_STREQ(error.what(), c.text);
        }
    }
    EXPECT_EQ(storeDouble(0.1L), 0.1);
    EXPECT_EQ(storeSingle(0.1L), 0.1f);
}

TEST(CheckedArithmetic, RaisesThePlatformTexts)
{
    struct Case {
        // The operation is kept as a function so that it runs inside the try block below, not
        // while the table is built.
        long double (*operation)();
        const char* text;
    };
    // A zero divisor has two outcomes: a nonzero dividend is a division by zero, but 0/0 is an
    // invalid operation. LDBL_MAX * 2 is already infinite when checkedResult sees it and is
    // reported as an overflow.
    const Case cases[] = {
        {[] { return checkedDivide(1.0L, 0.0L); }, "Division by zero"},
        {[] { return checkedDivide(-1.0L, -0.0L); }, "Division by zero"},
        {[] { return checkedDivide(0.0L, 0.0L); }, "Invalid floating point operation"},
        {[] { return checkedSqrt(-1e-30L); }, "Invalid floating point operation"},
        {[] { return checkedLn(0.0L); }, "Invalid floating point operation"},
        {[] { return checkedLn(-2.0L); }, "Invalid floating point operation"},
        {[] { return checkedExp(20000.0L); }, "Floating point overflow"},
        {[] { return checkedDivide(LDBL_MAX, 0.5L); }, "Floating point overflow"},
        {[] { return checkedResult(LDBL_MAX * 2); }, "Floating point overflow"},
        {[] { return checkedResult(std::nanl("")); }, "Invalid floating point operation"},
    };
    for (const auto& c : cases) {
        try {
            c.operation();
            ADD_FAILURE() << "no error, expected " << c.text;
        } catch (const ArithmeticError& error) {
            EXPECT_STREQ(error.what(), c.text);
        }
    }
    EXPECT_EQ(checkedDivide(1.0L, 4.0L), 0.25L);
    EXPECT_EQ(checkedSqrt(0.0L), 0.0L);
    EXPECT_EQ(checkedLn(1.0L), 0.0L);
    // A result too small for the type becomes zero; only the large end is an error.
    EXPECT_EQ(checkedExp(-20000.0L), 0.0L);
}

// --- Number to text -----------------------------------------------------------

TEST(Formatting, FixedTexts)
{
    struct Case {
        long double value;
        int precision;
        int decimals;
        const char* text;
    };
    // Precision limits the significant digits and decimals sets the places shown, padded with
    // zeros: 1234567.8912345 keeps ten digits, 1234567.891, and reads 1234567.8910000. A value
    // whose rounded integer part needs more digits than the precision turns scientific:
    // 9999999999.5 rounds up to eleven digits and reads 1E10. A value rounded to zero loses its
    // minus sign.
    const Case cases[] = {
        {2.5L, 10, 7, "2.5000000"},
        {0.00390625L, 10, 7, "0.0039063"},
        {1234567.8912345L, 10, 7, "1234567.8910000"},
        {-1e-20L, 10, 7, "0.0000000"},
        {0.125L, 3, 2, "0.13"},
        {-0.125L, 3, 2, "-0.13"},
        // Held just below their decimal ties: the 18-digit form rounds first.
        {0.005L, 3, 2, "0.01"},
        {2.675L, 3, 2, "2.68"},
        {-1.005L, 4, 2, "-1.01"},
        {-0.004L, 3, 2, "0.00"},
        {-0.0078125L, 3, 2, "-0.01"},
        {0.0L, 10, 7, "0.0000000"},
        {-0.0L, 10, 7, "0.0000000"},
        {1.0L / 3, 10, 7, "0.3333333"},
        {-2.0L / 3, 10, 7, "-0.6666667"},
        {9999999999.5L, 10, 7, "1E10"},
        {1234567890.4L, 10, 7, "1234567890.0000000"},
        {12345678901.5L, 10, 7, "1.23456789E10"},
        {-123456789012.0L, 10, 7, "-1.23456789E11"},
        {1e20L, 10, 7, "1E20"},
        {0x1p-24L, 10, 7, "0.0000001"},
        {12.5L, 3, 0, "13"},
        {999.96L, 4, 2, "1000.00"},
        {99999.0L, 4, 2, "1E5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatFixed(c.value, c.precision, c.decimals), c.text)
            << static_cast<double>(c.value) << " " << c.precision << " " << c.decimals;
    // Without further arguments the format is 10 digits and 7 decimals, which the property test
    // below relies on.
    EXPECT_EQ(formatFixed(2.5L), "2.5000000");
}

TEST(Formatting, TimeLabelsAreNeverScientificWithinEighteenDigits)
{
    struct Case {
        long double t;
        int precision;
        const char* text;
    };
    // The precision applies while the integer part fits it: 12.345 at 3 digits reads 12.30. 1234.5
    // does not fit 3 digits and keeps its fraction as 1234.50, yet at 4 digits it fits and is
    // rounded to 1235.00.
    const Case cases[] = {
        {1821.0L, 3, "1821.00"},
        {999.7L, 3, "999.70"},
        {1234.5L, 3, "1234.50"},
        {10.5L, 3, "10.50"},
        {12.345L, 3, "12.30"},
        {-1821.0L, 3, "-1821.00"},
        {0.0L, 3, "0.00"},
        {12.345L, 4, "12.35"},
        {1234.5L, 4, "1235.00"},
        {12345.0L, 4, "12345.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatTimeLabel(c.t, c.precision), c.text)
            << static_cast<double>(c.t) << " " << c.precision;
}

TEST(Formatting, GeneralTexts)
{
    struct Case {
        long double value;
        const char* text;
    };
    // Fifteen significant digits without trailing zeros. The plain form covers 0.00001 up to below
    // 10^15, judged after rounding: 999999999999999.5 becomes 1E15, while 0.0000099999 is just too
    // small and reads 9.9999E-6.
    const Case cases[] = {
        {0.00005L, "0.00005"},
        {0.0000123L, "0.0000123"},
        {0.00001L, "0.00001"},
        {0.0000099999L, "9.9999E-6"},
        {0.0000015L, "1.5E-6"},
        {1e20L, "1E20"},
        {-1e20L, "-1E20"},
        {0.0L, "0"},
        {-0.0L, "0"},
        {1.0L, "1"},
        {-2.5L, "-2.5"},
        {0.1L, "0.1"},
        {1.0L / 3, "0.333333333333333"},
        {2.0L / 3, "0.666666666666667"},
        {123456789012345.0L, "123456789012345"},
        {999999999999999.0L, "999999999999999"},
        {999999999999999.5L, "1E15"},
        {1234567890123456.0L, "1.23456789012346E15"},
        {1e-300L, "1E-300"},
        {LDBL_MAX, "1.18973149535723E4932"},
        {0x1p-16445L, "3.64519953188247E-4951"},
        {0.5L, "0.5"},
        {100.0L, "100"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatGeneral(c.value), c.text) << static_cast<double>(c.value);
}

TEST(Formatting, NonFiniteValuesNeverBecomeTexts)
{
    EXPECT_THROW(formatGeneral(HUGE_VALL), ArithmeticError);
    EXPECT_THROW(formatFixed(-HUGE_VALL), ArithmeticError);
    EXPECT_THROW(formatGeneral(std::nanl("")), ArithmeticError);
}

TEST(Formatting, GeneralTextsParseBackToTheStoredDouble)
{
    for (double value : {0.1, 1.0 / 3, 123.456, 6.02214076e23, 1.5e-7}) {
        std::string text = formatGeneral(value);
        // Compares the text's value with the value after a second trip through text, not with the
        // original: fifteen digits need not restore a double such as 1/3.
        EXPECT_EQ(storeDouble(plainValue(text)), storeDouble(plainValue(formatGeneral(plainValue(text)))));
    }
}

// --- Property test against an exact decimal reference ----------------------------

// The exact decimal expansion of m × 2^e by schoolbook doubling and halving of
// a digit string: value = digits × 10^-fractionDigits.
struct ExactDecimal {
    std::string digits;
    // Counts the digits after the point, so 125 with 3 stands for 0.125. The digit string may
    // carry leading zeros.
    int fractionDigits = 0;
};

ExactDecimal exactDecimal(const std::string& integer, int exponent)
{
    ExactDecimal exact{integer, 0};
    // Doubles from the last digit forwards. The carry is 0 or 1, so a longer result can only gain
    // a leading 1: 75 gives 0 carry 1, then 5 carry 1, hence 150.
    for (; exponent > 0; --exponent) {
        int carry = 0;
        for (auto it = exact.digits.rbegin(); it != exact.digits.rend(); ++it) {
            int d = (*it - '0') * 2 + carry;
            *it = static_cast<char>('0' + d % 10);
            carry = d / 10;
        }
        if (carry)
            exact.digits.insert(exact.digits.begin(), '1');
    }
    for (; exponent < 0; ++exponent) {
        // An odd number has no whole half, so it is first multiplied by ten and the extra place is
        // counted: 5 becomes 50, then 25 with one fraction digit, which is 2.5. No remainder is
        // ever lost this way.
        if ((exact.digits.back() - '0') % 2 != 0) {
            exact.digits.push_back('0');
            ++exact.fractionDigits;
        }
        int rest = 0;
        std::string half;
        // Long division by two from the front. The length stays the same, so 10 becomes 05; later
        // steps have to allow for the leading zero.
        for (char c : exact.digits) {
            int d = rest * 10 + (c - '0');
            half.push_back(static_cast<char>('0' + d / 2));
            rest = d % 2;
        }
        exact.digits = half;
    }
    return exact;
}

ExactDecimal exactDecimal(std::uint64_t mantissa, int exponent)
{
    return exactDecimal(std::to_string(mantissa), exponent);
}

// The decimal integer text plus delta (-1 or 1), for a positive integer.
std::string plus(std::string integer, int delta)
{
    // A digit leaving the range 0 to 9 wraps and passes the delta on to the left: 199 plus 1 turns
    // both nines to 0 and stops at 2, giving 200. In the same way 200 minus 1 gives 199.
    for (auto it = integer.rbegin(); it != integer.rend(); ++it) {
        int d = *it - '0' + delta;
        *it = static_cast<char>('0' + (d + 10) % 10);
        if (d >= 0 && d <= 9)
            return integer;
    }
    // Reached only by adding 1 to a run of nines, as from 99 to 100; a positive integer minus 1
    // stops at its last nonzero digit at the latest.
    return "1" + integer;
}

// Returns -1, 0 or 1 as a is below, equal to or above b. The arguments are copies because both
// digit strings are rewritten.
int compareExact(ExactDecimal a, ExactDecimal b)
{
    // Brings both to the same number of fraction digits, so that the digits compare as integers:
    // 2.5 against 2.375 becomes 2500 against 2375.
    for (ExactDecimal* shorter : {&a, &b}) {
        const ExactDecimal& other = shorter == &a ? b : a;
        shorter->digits.append(std::max(0, other.fractionDigits - shorter->fractionDigits), '0');
    }
    // For zero no other digit is found, and the minimum then erases the whole string, so zeros of
    // different lengths compare equal.
    for (ExactDecimal* x : {&a, &b})
        x->digits.erase(0, std::min(x->digits.find_first_not_of('0'), x->digits.size()));
    // With leading zeros gone the longer integer is the larger; at equal length the order of the
    // text is the order of the numbers.
    if (a.digits.size() != b.digits.size())
        return a.digits.size() < b.digits.size() ? -1 : 1;
    return a.digits.compare(b.digits) < 0 ? -1 : (a.digits == b.digits ? 0 : 1);
}

// Rounds a digit string (d.ddd x 10^place) to `count` digits, halves away
// from zero.
void roundDigits(std::string& digits, std::size_t count, int& place)
{
    if (digits.size() <= count)
        return;
    // The first dropped digit alone decides, since the digits stand for a positive value and
    // halves go up.
    const bool up = digits[count] >= '5';
    digits.resize(count);
    if (!up)
        return;
    std::size_t i = count;
    while (i > 0 && digits[i - 1] == '9')
        digits[--i] = '0';
    // Nothing but nines was kept: 9996 to three digits becomes 000, then 1000, and is cut to 100
    // with the place one higher. A run that stops earlier only raises the digit before it, as from
    // 1996 to 200.
    if (i == 0) {
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++place;
    } else {
        ++digits[i - 1];
    }
}

// The reference: the exact value rounded to 18 digits, then rounded at the
// given number of significant digits. Returns digits and the place of the
// first one, as in d.ddd x 10^place.
std::pair<std::string, int> referenceRounding(const ExactDecimal& exact, int significant)
{
    // The value must not be zero, because the place is that of the first nonzero digit. For 00125
    // with 3 fraction digits it is 5 - 2 - 1 - 3 = -1, as in 1.25 x 10^-1.
    std::size_t first = exact.digits.find_first_not_of('0');
    int place = static_cast<int>(exact.digits.size() - first) - 1 - exact.fractionDigits;
    std::string digits = exact.digits.substr(first);
    // Rounding twice can differ from rounding once and is intended: 2.675 held just below its tie
    // becomes 2.675 at 18 digits and 2.68 at three, where a single rounding would give 2.67.
    roundDigits(digits, 18, place);
    digits.resize(std::max<std::size_t>(digits.size(), 18), '0');
    roundDigits(digits, static_cast<std::size_t>(significant), place);
    // digitsOfText strips trailing zeros too, so both sides compare in one form.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    return {digits, place};
}

// Digits and place of a formatted positive text ("0.00123", "1.5E-6", "120").
std::pair<std::string, int> digitsOfText(const std::string& text)
{
    std::string mantissa = text.substr(0, text.find('E'));
    int exponent = text.find('E') == std::string::npos ? 0 : std::stoi(text.substr(text.find('E') + 1));
    std::size_t point = mantissa.find('.');
    int integerDigits = static_cast<int>(point == std::string::npos ? mantissa.size() : point);
    std::string all = mantissa;
    if (point != std::string::npos)
        all.erase(point, 1);
    std::size_t first = all.find_first_not_of('0');
    std::string digits = all.substr(first);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    // For 0.00123 there is one integer digit and three leading zeros, so the place is 1 - 1 - 3 =
    // -3. For 1.5E-6 the exponent alone gives -6, and 120 yields 12 with place 2.
    return {digits, integerDigits - 1 - static_cast<int>(first) + exponent};
}

TEST(FormattingProperty, AgreesWithExactDecimalReference)
{
    std::mt19937_64 random(20270101);
    std::uniform_int_distribution<int> exponents(-90, 60);
    for (int i = 0; i < 4000; ++i) {
        std::uint64_t mantissa = random() | (std::uint64_t{1} << 63);
        // The shift is at most 59, so the top bit survives and the mantissa stays normalized.
        if (i % 4 == 0)
            mantissa &= ~std::uint64_t{0} << (random() % 60); // short binary fractions, exact ties
        int exponent = exponents(random) - 63;
        long double value = std::ldexp(static_cast<long double>(mantissa), exponent);
        ExactDecimal exact = exactDecimal(mantissa, exponent);

        // The full expansion has to read back as the very same value, however many digits it has.
        EXPECT_EQ(plainValue(exact.digits + "e-" + std::to_string(exact.fractionDigits)), value);

        auto general = referenceRounding(exact, 15);
        std::string generalText = formatGeneral(value);
        EXPECT_EQ(digitsOfText(generalText), general) << generalText;
        // The form is chosen by the place after rounding, so a value that rounds up to 10^15
        // already counts as scientific.
        EXPECT_EQ(generalText.find('E') != std::string::npos, general.second >= 15 || general.second < -5)
            << generalText;

        // Fixed rounds at the 10th significant digit or the 7th decimal,
        // whichever is coarser.
        const int place = referenceRounding(exact, 17).second;
        // From place -7 on, at least one digit is left to round; below place 9, rounding up cannot
        // reach the eleventh integer digit that would turn the text scientific.
        if (place >= -7 && place < 9) {
            // A first digit at place 2 allows ten digits, which end at the 7th decimal; at place
            // -3 only five digits fit before that decimal.
            auto fixed = referenceRounding(exact, std::min(10, place + 8));
            std::string fixedText = formatFixed(value);
            EXPECT_EQ(digitsOfText(fixedText), fixed) << fixedText;
            EXPECT_EQ(fixedText.size() - fixedText.find('.'), 8u) << fixedText;
            EXPECT_EQ(formatFixed(-value), "-" + fixedText);
        }

        // Every precision the program uses, scientific texts included.
        struct Format {
            int precision;
            int decimals;
        };
        for (const Format f : {Format{3, 2}, Format{4, 2}, Format{10, 7}}) {
            // With 3 digits and 2 decimals, a value of place -1 keeps two digits and one of place
            // 1 keeps three. Below one digit nothing is left for the reference to compare, so the
            // format is skipped.
            const int significant = std::min(f.precision, place + f.decimals + 1);
            if (significant < 1)
                continue;
            const auto reference = referenceRounding(exact, significant);
            const std::string text = formatFixed(value, f.precision, f.decimals);
            EXPECT_EQ(digitsOfText(text), reference) << text;
            // Judged after rounding: 999.7 at three digits becomes 1000 with place 3, which is no
            // longer below the precision.
            const bool scientific = reference.second >= f.precision;
            EXPECT_EQ(text.find('E') != std::string::npos, scientific) << text;
            if (!scientific) {
                EXPECT_EQ(text.size() - text.find('.'), static_cast<std::size_t>(f.decimals + 1)) << text;
            }
        }
    }
}

// A parsed value is correctly rounded when the text's exact value lies
// between the midpoints to its neighbours, ties going to the even mantissa.
TEST(ParsingProperty, RandomTextsAreCorrectlyRounded)
{
    std::mt19937_64 random(4951);
    for (int i = 0; i < 3000; ++i) {
        std::string digits = std::to_string(random() % 10000000000000000000ull);
        // Cuts the text to a random length, because full random numbers would nearly all have 18
        // or 19 digits.
        digits.resize(1 + random() % digits.size());
        const int exponent = static_cast<int>(random() % 81) - 40;
        const long double value = plainValue(digits + "e" + std::to_string(exponent));
        // The text's own value is built without the parser: a positive exponent appends zeros, a
        // negative one only counts fraction digits.
        ExactDecimal text = exponent >= 0 ? ExactDecimal{digits + std::string(exponent, '0'), 0}
                                          : ExactDecimal{digits, -exponent};
        // Zero has no normalized mantissa, and the neighbours below are built with plus, which
        // needs a positive integer.
        if (digits.find_first_not_of('0') == std::string::npos) {
            EXPECT_EQ(value, 0.0L);
            continue;
        }
        int binaryExponent = 0;
        // Scaling the fraction by 2^64 gives a whole number with its top bit set, so that the
        // value equals mantissa x 2^q.
        const std::uint64_t mantissa = static_cast<std::uint64_t>(std::ldexp(std::frexp(value, &binaryExponent), 64));
        const int q = binaryExponent - 64;
        // The midpoint above is (2m + 1) x 2^(q-1). Twice the mantissa no longer fits 64 bits, so
        // it is worked out as a digit string.
        const std::string twice = exactDecimal(mantissa, 1).digits;
        const std::string fourTimes = exactDecimal(mantissa, 2).digits;
        const ExactDecimal upper = exactDecimal(plus(twice, 1), q - 1);
        // Below a power of two the neighbours lie half as far apart, so the midpoint there is (4m
        // - 1) x 2^(q-2). For 1.0, with q = -63, that is 1 - 2^-65, whereas the upper midpoint is
        // 1 + 2^-64.
        const ExactDecimal lower = mantissa == (std::uint64_t{1} << 63) ? exactDecimal(plus(fourTimes, -1), q - 2)
                                                                        : exactDecimal(plus(twice, -1), q - 1);
        const int belowUpper = compareExact(text, upper);
        const int aboveLower = compareExact(text, lower);
        // On a midpoint the result is right only if its mantissa is even; an odd one means that
        // the tie went the wrong way.
        EXPECT_TRUE(belowUpper < 0 || (belowUpper == 0 && mantissa % 2 == 0)) << digits << "e" << exponent;
        EXPECT_TRUE(aboveLower > 0 || (aboveLower == 0 && mantissa % 2 == 0)) << digits << "e" << exponent;
    }
}

TEST(FormattingLocale, PointWhateverTheLocale)
{
    // Copied into a string, because a later setlocale call may overwrite the text the returned
    // pointer refers to.
    std::string saved = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr && std::setlocale(LC_ALL, "de_DE") == nullptr)
        GTEST_SKIP() << "no comma locale installed";
    EXPECT_EQ(plainValue("1.5"), 1.5L);
    EXPECT_FALSE(isPlainNumber("1,5"));
    EXPECT_EQ(formatGeneral(1.5L), "1.5");
    EXPECT_EQ(formatFixed(2.5L), "2.5000000");
    // The locale belongs to the whole process and would otherwise reach the tests that follow. The
    // skip above needs no such step, since a failed setlocale changes nothing.
    std::setlocale(LC_ALL, saved.c_str());
}

// The quick reading of a General text must give the text's value exactly:
// near halves of the 15th digit (the 18-digit rounding first), at the
// decades, at both ends of the quick range and beyond it.
TEST(Numbers, ViaTextIsTheValueOfTheGeneralText)
{
    std::vector<long double> values = {0.0L, -0.0L, 1.0L, -1.0L, 0.1L, 1.0L / 3, 2.0L / 3, 1e-13L, 1e28L, 1e300L};
    for (int decade = -16; decade <= 31; ++decade) {
        const long double ten = std::pow(10.0L, decade);
        for (const char* digits : {"1", "9.99999999999999", "9.999999999999995", "9.9999999999999949999",
                                   "1.000000000000005", "1.0000000000000049995", "1.0000000000000050001",
                                   "4.56789012345678499", "4.567890123456785", "7.2345678901234550004"}) {
            const long double v = toReal(digits) * ten;
            // Adds the closest representable values on both sides, where a shortcut would first
            // round differently from the text. The far target 1e4000 only gives the upward
            // direction.
            for (long double near : {v, std::nextafter(v, 0.0L), std::nextafter(v, 1e4000L)})
                values.insert(values.end(), {near, -near});
        }
    }
    unsigned long long state = 7;
    for (int i = 0; i < 20000; ++i) {
        // The product wraps modulo 2^64, which is defined for unsigned integers and gives the same
        // sequence on each run.
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The upper 53 bits divided by 2^53 give a number from 0 up to but not including 1; less
        // one half it covers both signs, and the powers run from 10^-18 to 10^31.
        const long double unit = static_cast<long double>(state >> 11) / 0x1p53L;
        values.push_back((unit - 0.5L) * std::pow(10.0L, static_cast<int>(state % 50) - 18));
    }
    for (long double v : values)
        ASSERT_EQ(viaText(v), toReal(formatGeneral(v))) << formatGeneral(v);
}

} // namespace
