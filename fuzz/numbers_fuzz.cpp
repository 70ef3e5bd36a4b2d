#include "common/numbers.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Any text either is refused or converts; a value's General text reads back
// to a value whose General text is the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!isPlainNumber(text)) {
        if (plainValue(text) != 0.0L)
            __builtin_trap();
        return 0;
    }
    try {
        const std::string general = formatGeneral(plainValue(text));
        if (formatGeneral(plainValue(general)) != general)
            __builtin_trap();
        formatFixed(plainValue(text));
    } catch (const CommandError&) {
    }
    return 0;
}
