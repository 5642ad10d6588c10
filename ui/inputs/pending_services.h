// Side windows that buttons of the main window open: the glossary and the restrictor length
// calculator.
#pragma once

#include "files/glossary.h"
#include "restrictor/restrictor_button.h"

class TForm1;

namespace inputs::pending {

// Creates the glossary window through the application's form factory and shows it.
inline void openGlossary(TForm1& window) {
    files::openGlossary(window);
}

// Creates the restrictor length calculator window, which works on the prepared slot 12.
inline void openRestrictorCalculator(TForm1& window) {
    restrictor::openCalculator(window);
}

} // namespace inputs::pending
