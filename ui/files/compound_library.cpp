// What is wrong with a library file, in the window's words: each code of the engine's reader becomes
// a sentence that names the line at fault and the value that cannot be.
#include "files/compound_library.h"

namespace files {
namespace {

const char* count_name(engine::library_count count) {
    using engine::library_count;
    switch (count) {
    case library_count::parts:
        return "the part count";
    case library_count::conditions:
        return "the condition count";
    case library_count::additives:
        return "the additive count";
    case library_count::temperatures:
        return "the temperature count";
    case library_count::gradients:
        return "the gradient count";
    case library_count::gradient_levels:
        return "the gradient level count";
    }
    return "";
}

} // namespace

QString library_problem_text(const engine::library_problem& p) {
    using engine::library_fault;
    switch (p.fault) {
    case library_fault::none:
        return {};
    case library_fault::ends_in_header:
        return QStringLiteral("it ends within its header");
    case library_fault::ends_in_gradients:
        return QStringLiteral("it ends within its gradients");
    case library_fault::short_line:
        return QStringLiteral("line %1: the line ends before its fields do").arg(p.line);
    case library_fault::count_beyond_tables:
        return QStringLiteral("line %1: %2")
            .arg(p.line)
            .arg(QStringLiteral("%1 %2 is beyond the %3 that can be held")
                     .arg(QString::fromLatin1(count_name(p.count)))
                     .arg(p.count_read)
                     .arg(p.count_limit));
    case library_fault::reference_column:
        return QStringLiteral("line 3: a reference column of %1 mm \u00d7 %2 mm with %3 \u00b5m particles "
                              "cannot be: each must be above 0")
            .arg(p.length)
            .arg(p.diameter)
            .arg(p.particle);
    case library_fault::reference_flow:
        return QStringLiteral("line %1: reference gradient %2 runs at %3 mL/min; its flow must be above 0")
            .arg(p.line)
            .arg(p.gradient)
            .arg(p.value);
    case library_fault::reference_length:
        return QStringLiteral("line %1: reference gradient %2 lasts %3 min; it must last more than 0 min")
            .arg(p.line)
            .arg(p.gradient)
            .arg(p.value);
    case library_fault::no_library_line:
        return QStringLiteral("its header has no closing line \"Library\"");
    case library_fault::ends_before_condition_count:
        return QStringLiteral("it ends before its condition count");
    case library_fault::no_end_line:
        return QStringLiteral("its compound list has no closing line \"end\"");
    case library_fault::merged_no_library_line:
        return QStringLiteral("it has no line \"Library\"");
    }
    return {};
}

library_file parse_library(const std::vector<std::string>& lines) {
    engine::library_read read = engine::read_compound_library(lines);
    return {std::move(read.header), std::move(read.compounds), library_problem_text(read.problem),
            std::move(read.notes)};
}

merged_file parse_merged_library(const std::vector<std::string>& lines, int conditions, int per_condition) {
    engine::merged_read read = engine::read_merged_library(lines, conditions, per_condition);
    return {std::move(read.compounds), library_problem_text(read.problem), std::move(read.notes)};
}

} // namespace files
