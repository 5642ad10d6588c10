// A written method text read back before it is kept, with the method put back afterwards.
#include "text/read_back.h"

#include "state/common_stuff.h"
#include "state/method_snapshot.h"
#include "state/shared_statics.h"
#include "text/method_reader.h"
#include "text/parse_status.h"
#include "text/scan_text.h"

#include <algorithm>

namespace engine {

read_back_result read_back_method_text(const std::string& text) {
    common_stuff& cs = *engine_state;
    const method_snapshot before;
    const parse_status_record status = *parse_status;
    const std::string shown_text = scan_text;
    const bool translate = cs.method_translate;

    scan_text = text;
    cs.method_translate = true;
    parse_input_string();
    read_back_result out;
    out.reads = parse_status->text_valid;
    if (!out.reads) {
        out.token = std::string(parse_status->error_token.view());
        out.element = element_at(text, parse_status->error_pos);
    }

    // The copy puts back the method with the current slots (column_slot and active_slot, which the
    // reader sets to the method to be translated); the reader's record and the text are not in it.
    before.restore();
    *parse_status = status;
    scan_text = shown_text;
    cs.method_translate = translate;
    return out;
}

std::string element_at(const std::string& text, int position) {
    if (position < 1)
        return {};
    // The last tag that begins before the position: its content holds the position when it opens.
    // A position on the tag's own characters (its name, its attributes) lies in no content; its '>'
    // does, as the reader stands there before the value.
    const std::size_t at = std::min(static_cast<std::size_t>(position - 1), text.size());
    const std::size_t open = at == 0 ? std::string::npos : text.rfind('<', at - 1);
    if (open == std::string::npos || open + 1 >= text.size() || text[open + 1] == '/')
        return {};
    const std::size_t close = text.find('>', open + 1);
    if (close == std::string::npos || close > at)
        return {};
    return text.substr(open + 1, text.find_first_of(" >", open + 1) - open - 1);
}

} // namespace engine
