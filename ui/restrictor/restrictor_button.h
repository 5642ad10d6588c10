// Opening the restrictor length calculator window from the main window's restrictor button, once the
// button has prepared the restrictor slot 12 from the method translator's restrictor liner.
#pragma once

class TForm1;

namespace restrictor {

// Frees a calculator window closed earlier (closing only hides it), makes a new one through the
// application's form factory on the prepared slot and shows it. The window checks its fields with
// this main window, so it is freed with it.
void openCalculator(TForm1& main_window);

} // namespace restrictor
