// The main window's file, library, print and glossary controls hooked to their handlers.
#include "files/file_handlers.h"

namespace files {

void wireFileHandlers(TForm1& window) {
    wireSavedList(window);
    wireDefaultMethod(window);
    wireLibraries(window);
    wirePrintAndCopy(window);
    wireGlossary(window);
}

} // namespace files
