// Managed texts of the state record (the merged-library and design-library names): text of any length
// held on the heap, so that the record itself stays plain data in zero-filled memory.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// A text of any length, owned by the record that holds it. All bytes zero is the empty text, so a
// zero-filled record starts with every managed text empty and needs no construction. Texts are only
// assigned as text; assigning one managed_text to another is refused at compile time, and release()
// frees the heap text (the engine reset calls it before the record's storage is returned).
// The copy constructor stays trivial so that the record remains trivially copyable; the record is never
// copied as a whole, and a byte copy would share the text.
struct managed_text {
    std::string* text;

    managed_text() = default;
    managed_text(const managed_text&) = default;
    managed_text& operator=(const managed_text&) = delete;

    managed_text& operator=(std::string_view value) {
        if (value.empty()) {
            if (text)
                text->clear();
            return *this;
        }
        if (text)
            text->assign(value);
        else
            text = new std::string(value);
        return *this;
    }
    managed_text& operator=(const char* value) { return *this = std::string_view(value); }
    managed_text& operator=(const std::string& value) { return *this = std::string_view(value); }

    std::string_view view() const { return text ? std::string_view(*text) : std::string_view(); }
    std::string str() const { return std::string(view()); }
    bool empty() const { return view().empty(); }
    std::size_t size() const { return view().size(); }

    void release() {
        delete text;
        text = nullptr;
    }

    friend bool operator==(const managed_text& a, std::string_view b) { return a.view() == b; }
};

static_assert(std::is_trivially_copyable_v<managed_text>);
static_assert(std::is_trivially_default_constructible_v<managed_text>);

} // namespace engine
