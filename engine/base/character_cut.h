// Where a name in UTF-8 is cut to the bytes it is kept in (a phase or compound name of 55 bytes, a
// token of the method text of 80): at a character's boundary, never inside a character such as the
// "µ" of "5 µm", so that a cut name is still text and its characters are those of the name.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// The longest start of `text` of at most `max_bytes` bytes that ends between two characters. Bytes
// that form no UTF-8 character are cut between any two of them.
constexpr std::string_view utf8_prefix(std::string_view text, std::size_t max_bytes) {
    if (text.size() <= max_bytes)
        return text;
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const auto continues = [&byte](std::size_t i) { return (byte(i) & 0xC0) == 0x80; };
    // The cut falls inside a character when the byte after it continues one that began before it.
    std::size_t lead = max_bytes;
    while (lead > 0 && max_bytes - lead < 3 && continues(lead))
        --lead;
    const unsigned char b = byte(lead);
    const std::size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    if (lead < max_bytes && b >= 0xC0 && lead + length > max_bytes)
        return text.substr(0, lead);
    return text.substr(0, max_bytes);
}

} // namespace engine
