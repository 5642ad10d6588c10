// The text of a control from a standard string of the engine (UTF-8), written once for the windows.
#pragma once

#include <QString>

#include <string_view>

namespace toolkit {

inline QString text_of(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace toolkit
