/*
 * Finds bytes outside ASCII, converts Latin-1 to UTF-8 and checks UTF-8 that arrives in pieces.
 * The checker keeps its progress in members, so a character split between two pieces is still
 * checked as one.
 */
#include "worksheet/text_scan.h"

#include <cstdint>
#include <cstring>

namespace textscan {
bool hasHighBytes(std::string_view bytes)
{
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    return false;
}

void appendLatin1AsUtf8(std::string& out, std::string_view bytes)
{
    for (char c : bytes) {
        auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            out += c;
        } else {
            // The top two bits go into the first byte and the low six into the second: 0xE9
            // becomes 0xC3 0xA9.
            out += char(0xC0 | (b >> 6));
            out += char(0x80 | (b & 0x3F));
        }
    }
}

bool Utf8Check::feed(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size() && !bad_ && !ended_; ++i) {
        auto b = static_cast<unsigned char>(bytes[i]);
        if (need_ > 0) {
            if (b < low_ || b > high_) {
                bad_ = true;
                break;
            }
            --need_;
            // Only the first continuation byte can have a narrowed range; later ones get the full
            // range back.
            low_ = 0x80;
            high_ = 0xBF;
            continue;
        }
        if (b < 0x80) {
            if (b == ctrlZ) {
                ended_ = true;
                break;
            }
            // Skip plain ASCII eight bytes at a time.
            while (i + 8 < bytes.size()) {
                std::uint64_t word;
                // Byte i is already checked, so the word starts at i + 1; memcpy allows any
                // alignment.
                std::memcpy(&word, bytes.data() + i + 1, 8);
                std::uint64_t z = word ^ 0x1A1A1A1A1A1A1A1Aull; // a zero byte where Ctrl+Z is
                bool hasCtrlZ = ((z - 0x0101010101010101ull) & ~z & 0x8080808080808080ull) != 0;
                if ((word & 0x8080808080808080ull) || hasCtrlZ)
                    break;
                i += 8;
            }
            continue;
        }
        // 0xC0 and 0xC1 are refused because they could only begin overlong forms.
        if (b >= 0xC2 && b <= 0xDF)
            need_ = 1;
        else if (b >= 0xE0 && b <= 0xEF) {
            need_ = 2;
            // The narrowed ranges refuse overlong forms after 0xE0 and surrogates after 0xED.
            if (b == 0xE0)
                low_ = 0xA0;
            else if (b == 0xED)
                high_ = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            need_ = 3;
            // Likewise, this refuses overlong forms after 0xF0 and values above U+10FFFF after
            // 0xF4.
            if (b == 0xF0)
                low_ = 0x90;
            else if (b == 0xF4)
                high_ = 0x8F;
        } else
            bad_ = true;
    }
    return !bad_ && !ended_;
}
}
