// The main window's file, library, print and glossary controls hooked to their handlers.
#include "files/file_handlers.h"

#include "text/method_reader.h"
#include "text/method_writer.h"
#include "text/parse_status.h"
#include "text/read_back.h"
#include "text/scan_text.h"

#include "files/data_files.h"

namespace files {

// Checks come in a fixed order: an empty or blank text first, then a text cut short inside an
// element, then the first refused token, and only when none of these applies the generic ending.
// Because of this order, a cut-short text is reported by its element even when the reader also
// recorded an error position.
QString method_text_fault() {
    using namespace engine;
    if (trimmed_line(scan_text).empty())
        return QStringLiteral("it is empty");
    // A text cut short is named by the element it ends in, not by its last character.
    if (parse_status->text_ended) {
        // An empty element name falls through to the error-position check below, so a text that
        // ended between elements is reported by its refused token instead.
        if (QString element = qtext(cut_element(scan_text)); !element.isEmpty()) {
            // Long names are cut to 40 characters. For example, a 55-character element keeps its
            // first 37 characters, and "..." is added after them.
            if (element.size() > 40)
                element = element.left(37) + QStringLiteral("...");
            return QStringLiteral("it ends within the element %1 (after character %2): the rest of the "
                                  "method is missing")
                .arg(element)
                .arg(qtext(scan_text).size());
        }
    }
    // A position of 0 or less means the reader recorded no refused token.
    if (parse_status->error_pos > 0) {
        QString token = qtext(parse_status->error_token.view());
        if (token.size() > 40)
            token = token.left(37) + QStringLiteral("...");
        return QStringLiteral("\"%1\" at character %2 is not accepted")
            .arg(token)
            .arg(parse_status->error_pos);
    }
    // Reached when the text is not empty and the reader named neither a cut-off element nor a
    // refused token.
    return QStringLiteral("it ends before the method does");
}

// The fault is worked out from the reader's state at the time of the call, so this must run right
// after the refusal and before another text is read.
QString method_text_refusal(const QString& origin) {
    return QStringLiteral("%1 could not be read: %2. The method on screen stays.")
        .arg(origin, method_text_fault());
}

namespace {

// The quantity a value of the method text is, in words; the writer names its element.
QString quantity_of(engine::method_value value) {
    using engine::method_value;
    // The enumerator none, and any value this switch does not name, fall through to the generic
    // words after it.
    switch (value) {
    case method_value::injection_volume:
        return QStringLiteral("the injection volume");
    case method_value::dwell_volume:
        return QStringLiteral("a dwell volume");
    case method_value::extra_column_volume:
        return QStringLiteral("an extra-column volume");
    case method_value::column_length:
        return QStringLiteral("a column length");
    case method_value::column_diameter:
        return QStringLiteral("a column diameter");
    case method_value::particle_size:
        return QStringLiteral("a particle size");
    case method_value::column_factor:
        return QStringLiteral("a column factor");
    case method_value::injection_count:
        return QStringLiteral("the number of injections");
    case method_value::retention_time:
        return QStringLiteral("the retention time of the peak of interest");
    case method_value::gradient_b:
        return QStringLiteral("a %B of the gradient");
    case method_value::gradient_flow:
        return QStringLiteral("a flow of the gradient");
    case method_value::gradient_time:
        return QStringLiteral("a time of the gradient");
    case method_value::translated_flow:
        return QStringLiteral("the translated flow");
    case method_value::detector_volume:
        return QStringLiteral("the detector volume");
    case method_value::translated_detector_volume:
        return QStringLiteral("the translated detector volume");
    case method_value::column_temperature:
        return QStringLiteral("the column temperature");
    case method_value::dwell_nudge_b:
        return QStringLiteral("the %B nudge of the dwell compensation");
    case method_value::dwell_nudge_time:
        return QStringLiteral("the time nudge of the dwell compensation");
    case method_value::compound_slope:
        return QStringLiteral("the ln k slope of a named compound");
    case method_value::compound_ln_k0:
        return QStringLiteral("the ln k at 0 %B of a named compound");
    case method_value::column_rinses:
        return QStringLiteral("the number of column rinses");
    case method_value::critical_pair_rs:
        return QStringLiteral("the resolution wanted for the critical pair");
    case method_value::none:
        break;
    }
    return QStringLiteral("a value of the method");
}

} // namespace

// The text goes through the same read-back a later load would use. When it reads, the result is
// empty and the save may go ahead. Otherwise the element the reader stopped in is mapped to its
// quantity, and the quantity is named together with the offending token, for example "a column
// length, \"9999\"".
QString unsaved_method_reason(const QString& what, const std::string& text) {
    const engine::read_back_result back = engine::read_back_method_text(text);
    if (back.reads)
        return {};
    // The token is cut to 40 characters, in the same way as the refused tokens in
    // method_text_fault.
    QString token = qtext(back.token);
    if (token.size() > 40)
        token = token.left(37) + QStringLiteral("...");
    return QStringLiteral("%1 has not been saved: %2, \"%3\", lies outside the range a saved method is "
                          "read with, so it could not be opened again. Nothing has been written.")
        .arg(what, quantity_of(engine::value_in_element(back.element)), token);
}

// Each part hooks up only its own page or bar of the window. This is meant to run once, because
// running it again would hook the handlers a second time.
void wireFileHandlers(TForm1& window) {
    wireSavedList(window);
    wireDefaultMethod(window);
    wireLibraries(window);
    wirePrintAndCopy(window);
    wireGlossary(window);
}

} // namespace files
