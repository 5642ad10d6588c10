// The data-folder files the start-up reads (the default method file and the saved-solutions list,
// each used only above 10 bytes) and the main window's place beside the task bar, in pixels.

#include "base/number_format.h"
#include "base/numeric.h"
#include "state/display_statics.h"

#include "main/startup_files.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace engine;

namespace {

// The file's lines (counted from 0), when it exists and is larger than 10 bytes.
std::optional<std::vector<std::string>> lines_of(const char* file_name) {
    const QFileInfo info(QString::fromLocal8Bit(file_name));
    if (!info.exists() || info.size() <= 10)
        return std::nullopt;
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    std::vector<std::string> lines;
    std::string line;
    for (const char c : bytes) {
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

} // namespace

std::optional<std::string> method_line_of_default_file(const char* file_name) {
    const auto lines = lines_of(file_name);
    if (!lines || lines->size() < 9)
        return std::nullopt;
    return (*lines)[8];
}

void read_saved_solutions(const char* file_name) {
    const auto lines = lines_of(file_name);
    if (!lines)
        return;
    const auto count = parse_number(lines->front());
    const int stated = count && *count == std::trunc(*count) ? saturate_to_int(*count) : 0;
    const int present = static_cast<int>((lines->size() - 1) / 8);
    const int n = std::clamp(std::min(stated, present), 0, max_saved_solutions);
    // Fields of an entry, in the file's order.
    static constexpr saved_field order[] = {
        saved_field_title,     saved_field_note,      saved_field_library,   saved_field_date,
        saved_field_caption_1, saved_field_caption_2, saved_field_caption_3, saved_field_tagged_text};
    for (int k = 1; k <= n; ++k)
        for (int j = 0; j < 8; ++j)
            saved_solutions[order[j]][k] = (*lines)[8 * (k - 1) + 1 + j];
    saved_count = n;
}

QPoint window_place(const toolkit::Taskbar& bar) {
    const QRect r = bar.rect;
    if (bar.edge == toolkit::TaskbarEdge::None || r.isEmpty())
        return {0, 0};
    if (r.top() == 0 && r.left() == 0 && bar.bottomEdge() < 100)
        return {0, bar.bottomEdge()}; // a task bar along the top
    if (r.left() <= 200 && r.width() <= 200)
        return {r.width(), 0}; // a task bar on the left edge
    return {0, 0};
}
