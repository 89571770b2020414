/*
 * Turns a save key into a 32-bit number: UTF-8 is decoded to UTF-16 units, then two running hashes
 * take alternate units and are merged. The arithmetic is unsigned, so overflow wraps in a defined
 * way.
 */
#include "framework/save/LegacyStringHash.h"

namespace Orvane {

std::int32_t LegacyStringHash::Compute(std::u16string_view units) {
    std::uint32_t h1 = 5381;
    std::uint32_t h2 = 5381;
    // Reading past the end gives 0, so the end of the text and a zero unit stop the loop alike.
    auto at = [&](std::size_t i) -> std::uint32_t { return i < units.size() ? units[i] : 0; };
    for (std::size_t i = 0; at(i) != 0; i += 2) {
        // For "a" (97), h1 becomes 177573 ^ 97 = 177604; the next unit is 0, so h2 stays 5381.
        h1 = (h1 * 33) ^ at(i);
        if (at(i + 1) == 0) break;
        h2 = (h2 * 33) ^ at(i + 1);
    }
    return static_cast<std::int32_t>(h1 + h2 * 1566083941u);
}

std::int32_t LegacyStringHash::Compute(std::string_view utf8) { return Compute(ToUtf16(utf8)); }

std::u16string LegacyStringHash::ToUtf16(std::string_view s) {
    std::u16string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::uint32_t cp;
        std::size_t len;
        if (b < 0x80) {
            cp = b;
            len = 1;
        } else if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1F;
            len = 2;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0F;
            len = 3;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07;
            len = 4;
        } else {
            out.push_back(u'\uFFFD');
            ++i;
            continue;
        }
        bool ok = i + len <= s.size();
        for (std::size_t k = 1; ok && k < len; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) ok = false;
            else cp = (cp << 6) | (c & 0x3F);
        }
        // Smallest code point for each sequence length, indexed by length. It rejects overlong
        // forms: C0 80 decodes to 0, below 0x80.
        static constexpr std::uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        if (!ok || cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(u'\uFFFD');
            // Only one byte is skipped, so decoding resumes at the very next one; a cut-off E2 82
            // gives two U+FFFD.
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600, which splits into the surrogates D83D and DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += len;
    }
    return out;
}

}  // namespace Orvane
