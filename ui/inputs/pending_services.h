// Side windows that buttons of the main window open: the glossary and the restrictor length
// calculator. Until a window lands, its call here does nothing; the comment says what it will do.
#pragma once

#include "restrictor/restrictor_button.h"

class TForm1;

namespace inputs::pending {

// Creates the glossary window through the application's form factory and shows it.
inline void openGlossary(TForm1&) {}

// Creates the restrictor length calculator window, which works on the prepared slot 12.
inline void openRestrictorCalculator(TForm1& window) {
    restrictor::openCalculator(window);
}

} // namespace inputs::pending
