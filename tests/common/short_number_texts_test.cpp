#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <random>
#include <string>

#include "common/command_error.h"
#include "common/numbers.h"

// Short texts take a one-pass path; every shape of the grammar must give the
// correctly rounded value (glibc's strtold in the C locale is one).
TEST(ShortNumberTexts, EveryShapeRoundsLikeStrtold)
{
    std::setlocale(LC_NUMERIC, "C");
    std::mt19937_64 random(77);
    for (int i = 0; i < 50000; ++i) {
        std::string text(random() % 3, ' ');
        const int sign = static_cast<int>(random() % 3);
        if (sign)
            text += sign == 1 ? '-' : '+';
        const int zeros = static_cast<int>(random() % 4);
        const int digits = 1 + static_cast<int>(random() % 21);
        const int point = static_cast<int>(random() % (zeros + digits + 2)) - 1;  // -1: no point
        for (int d = 0; d < zeros + digits; ++d) {
            if (d == point)
                text += '.';
            text += d < zeros ? '0' : static_cast<char>('0' + random() % 10);
        }
        if (point == zeros + digits)
            text += '.';
        if (random() % 2) {
            text += random() % 2 ? 'e' : 'E';
            if (random() % 2)
                text += random() % 2 ? '-' : '+';
            text += std::to_string(random() % 40);
        }
        ASSERT_EQ(toReal(text), std::strtold(text.c_str(), nullptr)) << "[" << text << "]";
        ASSERT_EQ(plainValue(text), toReal(text)) << "[" << text << "]";
    }
}

TEST(ShortNumberTexts, RefusedShapesStayRefused)
{
    for (const char* text : {"", " ", "-", "+.", ".", "1..2", "1.2.", "1e", "1e+", "e5", "1 ", "1x", "--1", "0x10",
                             "1,5", "inf", "nan", " -.e1"}) {
        EXPECT_FALSE(isPlainNumber(text)) << text;
        EXPECT_EQ(plainValue(text), 0.0L) << text;
        EXPECT_THROW(toReal(text), ConversionError) << text;
    }
    EXPECT_EQ(toReal("-0"), 0.0L);
    EXPECT_TRUE(std::signbit(toReal("-0.000")));
    EXPECT_EQ(toReal("1."), 1.0L);
    EXPECT_EQ(toReal(".5"), 0.5L);
}

// An exponent past the one-pass limit goes to the full parser, also where a
// long fraction brings the scale back into range.
TEST(ShortNumberTexts, LargeExponentsWithLongFractionsRoundLikeStrtold)
{
    std::setlocale(LC_NUMERIC, "C");
    const std::string tinyFraction = "0." + std::string(980, '0') + "25";
    for (const std::string& text : {tinyFraction + "e1200", tinyFraction + "E+1001", "-" + tinyFraction + "e1000",
                                    std::string("1e-1001"), std::string("0e5000")}) {
        ASSERT_EQ(toReal(text), std::strtold(text.c_str(), nullptr)) << text.substr(980);
    }
}
