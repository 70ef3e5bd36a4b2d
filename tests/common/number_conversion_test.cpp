#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <random>
#include <string>

#include "common/numbers.h"

// Short decimals take the product-or-quotient path, long ones the exact
// big-number path; both must agree with the C library's correctly rounded strtold.
TEST(NumberConversion, ShortAndLongDecimalsRoundLikeStrtold)
{
    std::setlocale(LC_NUMERIC, "C");
    std::mt19937_64 random(5);
    for (int i = 0; i < 20000; ++i) {
        const int digits = 1 + static_cast<int>(random() % 24);
        const int point = static_cast<int>(random() % (digits + 1));
        std::string text = random() % 2 ? "-" : "";
        for (int d = 0; d < digits; ++d) {
            if (d == digits - point)
                text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        const int exponent = static_cast<int>(random() % 80) - 40;
        text += 'E';
        text += std::to_string(exponent);
        ASSERT_EQ(plainValue(text), std::strtold(text.c_str(), nullptr)) << text;
    }
}
