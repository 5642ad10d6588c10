// The main window's file, library, print and glossary controls hooked to their handlers.
#include "files/file_handlers.h"

#include "text/method_reader.h"
#include "text/parse_status.h"
#include "text/read_back.h"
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

namespace {

// The quantity an element of the method text holds, in words.
QString quantity_of(const std::string& element) {
    static const struct {
        const char* element;
        const char* words;
    } names[] = {{"injvol", "the injection volume"},
                 {"dv", "a dwell volume"},
                 {"ex", "an extra-column volume"},
                 {"le", "a column length"},
                 {"di", "a column diameter"},
                 {"ps", "a particle size"},
                 {"p_value", "a column factor"},
                 {"no_injections", "the number of injections"},
                 {"org_ret_time", "the retention time of the peak of interest"},
                 {"percent_b", "a %B of the gradient"},
                 {"flow", "a flow of the gradient"},
                 {"time", "a time of the gradient"},
                 {"flow_change", "the translated flow"},
                 {"detector", "the detector volume"},
                 {"detector_translated", "the translated detector volume"},
                 {"temp", "the column temperature"},
                 {"dwell_nudge_b", "the %B nudge of the dwell compensation"},
                 {"dwell_nudge_time", "the time nudge of the dwell compensation"},
                 {"ls", "the ln k slope of a named compound"},
                 {"lw", "the ln k at 0 %B of a named compound"},
                 {"column_rinses", "the number of column rinses"},
                 {"critical_pair_rs", "the resolution wanted for the critical pair"}};
    for (const auto& n : names)
        if (element == n.element)
            return QString::fromLatin1(n.words);
    return QStringLiteral("a value of the method");
}

} // namespace

QString unsaved_method_reason(const QString& what, const std::string& text) {
    const engine::read_back_result back = engine::read_back_method_text(text);
    if (back.reads)
        return {};
    QString token = qtext(back.token);
    if (token.size() > 40)
        token = token.left(37) + QStringLiteral("...");
    return QStringLiteral("%1 has not been saved: %2, \"%3\", lies outside the range a saved method is "
                          "read with, so it could not be opened again. Nothing has been written.")
        .arg(what, quantity_of(back.element), token);
}

void wireFileHandlers(TForm1& window) {
    wireSavedList(window);
    wireDefaultMethod(window);
    wireLibraries(window);
    wirePrintAndCopy(window);
    wireGlossary(window);
}

} // namespace files
