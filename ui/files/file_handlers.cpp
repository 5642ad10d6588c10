// The main window's file, library, print and glossary controls hooked to their handlers.
#include "files/file_handlers.h"

#include "text/method_reader.h"
#include "text/parse_status.h"
#include "text/scan_text.h"

#include "files/data_files.h"

namespace files {

QString method_text_fault() {
    using namespace engine;
    if (trimmed_line(scan_text).empty())
        return QStringLiteral("it is empty");
    // A text cut short is named by the element it ends in, not by its last character.
    if (parse_status->text_ended) {
        if (QString element = qtext(cut_element(scan_text)); !element.isEmpty()) {
            if (element.size() > 40)
                element = element.left(37) + QStringLiteral("...");
            return QStringLiteral("it ends within the element %1 (after character %2): the rest of the "
                                  "method is missing")
                .arg(element)
                .arg(qtext(scan_text).size());
        }
    }
    if (parse_status->error_pos > 0) {
        QString token = qtext(parse_status->error_token.view());
        if (token.size() > 40)
            token = token.left(37) + QStringLiteral("...");
        return QStringLiteral("\"%1\" at character %2 is not accepted")
            .arg(token)
            .arg(parse_status->error_pos);
    }
    return QStringLiteral("it ends before the method does");
}

QString method_text_refusal(const QString& origin) {
    return QStringLiteral("%1 could not be read: %2. The method on screen stays.")
        .arg(origin, method_text_fault());
}

void wireFileHandlers(TForm1& window) {
    wireSavedList(window);
    wireDefaultMethod(window);
    wireLibraries(window);
    wirePrintAndCopy(window);
    wireGlossary(window);
}

} // namespace files
