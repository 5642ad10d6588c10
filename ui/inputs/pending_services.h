// Services of other parts of the program that the switches and buttons of the main window start:
// the glossary window, the restrictor length calculator window, the loading of the phase library
// chosen in the library list, and the saving of the current method as a saved solution. Until those
// parts land, each call here does nothing; the comment says what it will do.
#pragma once

class TForm1;

namespace inputs::pending {

// Creates the glossary window through the application's form factory and shows it.
inline void openGlossary(TForm1&) {}

// Creates the restrictor length calculator window, which works on the prepared slot 12.
inline void openRestrictorCalculator(TForm1&) {}

// Loads the phase library chosen in the library list cdesign (cdesignChange) and refreshes.
inline void loadChosenLibrary(TForm1&) {}

// Saves the current method as a saved solution (save_all): a new entry, or over the remembered one.
inline void saveSolution(TForm1&) {}

} // namespace inputs::pending
