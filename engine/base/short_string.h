// Short texts of fixed capacity held inline: compound, phase, library and solvent-part names
// (str55) and the method-text reader's tokens (str80). Longer text is cut at the capacity, between
// two characters (utf8_prefix).
#pragma once

#include "base/character_cut.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

template <std::size_t Capacity> struct short_string {
    static_assert(Capacity <= 255, "a short text holds at most 255 characters");
    static constexpr std::size_t capacity = Capacity;

    unsigned char length;
    char chars[Capacity];

    short_string() = default;
    short_string(std::string_view text) { assign(text); } // NOLINT: implicit, like an assignment

    short_string& operator=(std::string_view text) {
        assign(text);
        return *this;
    }
    short_string& operator=(const char* text) { return *this = std::string_view(text); }
    short_string& operator=(const std::string& text) { return *this = std::string_view(text); }

    void assign(std::string_view text) {
        const std::size_t n = utf8_prefix(text, Capacity).size();
        std::memmove(chars, text.data(), n);
        length = static_cast<unsigned char>(n);
    }
    void clear() { length = 0; }

    std::size_t size() const { return length; }
    bool empty() const { return length == 0; }
    std::string_view view() const { return std::string_view(chars, length); }
    std::string str() const { return std::string(chars, length); }
    operator std::string_view() const { return view(); } // NOLINT: reads as the text it holds

    friend bool operator==(const short_string& a, const short_string& b) { return a.view() == b.view(); }
    friend bool operator==(const short_string& a, std::string_view b) { return a.view() == b; }
};

using str55 = short_string<55>;
using str80 = short_string<80>;

static_assert(std::is_trivially_copyable_v<str55>);
static_assert(std::is_trivially_default_constructible_v<str80>);

} // namespace engine
