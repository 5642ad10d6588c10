// The program's side windows (ln k plot, glossary, page composer, restrictor calculator) are made by
// the application's one form factory and owned by it until freed or until the program ends.
#include "main/application_forms.h"

#include <QCoreApplication>

toolkit::FormFactory& application_forms() {
    // Windows must go while the application object still exists: its destructor runs the post
    // routines first, which free them.
    static toolkit::FormFactory* forms = [] {
        auto* made = new toolkit::FormFactory;
        qAddPostRoutine([] { application_forms().clear(); });
        return made;
    }();
    return *forms;
}
