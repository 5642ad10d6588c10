// Reading and writing the text files of the data folder, whole, with the replace-only-when-complete
// rule for every write.
#include "files/data_files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace files {

bool data_file_present(const QString& name) {
    const QFileInfo info(name);
    return info.exists() && info.isFile() && info.size() > 10;
}

std::optional<std::vector<std::string>> read_lines(const QString& name) {
    if (!data_file_present(name))
        return std::nullopt;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    QString text;
    if (const auto encoding = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decode(*encoding); // drops the byte order mark
        text = decode(bytes);
    } else {
        text = QString::fromLocal8Bit(bytes);
    }
    std::vector<std::string> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        const bool last = end < 0;
        if (last)
            end = text.size();
        QStringView line = QStringView(text).mid(start, end - start);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        lines.push_back(line.toString().toStdString());
        start = end + 1;
    }
    return lines;
}

QString write_lines(const QString& name, const std::vector<std::string>& lines) {
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    for (const std::string& line : lines) {
        const QByteArray bytes = qtext(line).toLocal8Bit() + "\r\n";
        if (file.write(bytes) != bytes.size()) {
            const QString why = file.errorString();
            file.cancelWriting();
            return why;
        }
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

QString remove_file(const QString& name) {
    QFile file(name);
    if (!file.exists() || file.remove())
        return {};
    return file.errorString();
}

std::string trimmed_line(std::string_view text) {
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

QString qtext(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string utf8(const QString& text) {
    return text.toStdString();
}

} // namespace files
