// End of the run: the shared texts are emptied and their storage given back, once. Texts that were
// never assigned are already empty and are left as they are.
#include "state/display_statics.h"
#include "state/shared_statics.h"
#include "text/scan_text.h"

namespace engine {

namespace {

void release(std::string& text) {
    std::string().swap(text);
}

template <typename Array> void release_all(Array& texts) {
    for (auto& text : texts)
        release(text);
}

} // namespace

void release_shared_texts() {
    release(scan_text);
    release(fc_text_copy);
    release(scan_text_copy);
    release(time_unit_text);
    release_all(original_caption);
    release_all(translation_caption);
    release_all(third_caption);
    release(saved_edit_text);
    for (auto& slot : undo_history)
        release_all(slot);
    for (auto& list : saved_solutions)
        release_all(list);
    release(notice_year_text);
    for (auto* names : {&eluent_a_names, &additive_a_names, &eluent_b_names, &additive_b_names}) {
        for (auto& slot : *names)
            release_all(slot);
    }
    release(saved_title);
    release_all(slot_titles);
}

} // namespace engine
