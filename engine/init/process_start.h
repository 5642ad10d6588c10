// Statics put back to what a new process holds: zero, false or empty for every static declared
// without a start value. For the engine's reset, which tests use to run one after another in one
// process as if each had a process of its own.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

// Clears the bytes of a plain value; a stretch already zero is only read, so that tables that were
// never written stay untouched memory.
inline void zero_bytes(void* data, std::size_t size) {
    constexpr std::size_t stretch = 1 << 16;
    auto* bytes = static_cast<unsigned char*>(data);
    for (std::size_t at = 0; at < size; at += stretch) {
        const std::size_t n = size - at < stretch ? size - at : stretch;
        unsigned char* p = bytes + at;
        if (p[0] != 0 || std::memcmp(p, p + 1, n - 1) != 0)
            std::memset(p, 0, n);
    }
}

template <typename T> void to_process_start(T& value) {
    if constexpr (std::is_trivially_copyable_v<T>)
        zero_bytes(&value, sizeof value);
    else if constexpr (std::is_same_v<T, std::string>)
        std::string().swap(value);
    else if constexpr (requires {
                           value.clear();
                           value.shrink_to_fit();
                       })
        T().swap(value); // a vector: empty, its memory returned
    else
        for (auto& item : value) // an array of texts
            to_process_start(item);
}

template <typename... T> void to_process_start_all(T&... values) {
    (to_process_start(values), ...);
}

} // namespace engine
