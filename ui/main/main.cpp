// Program start: the application object, the main window with its start-up, and the message loop.
// Closing the main window ends the program; nothing is saved on the way out, and the shared texts
// (method texts, undo history, saved solutions) are given back once the window is gone.

#include "state/common_stuff.h"
#include "state/shared_statics.h"

#include "main/phase.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int code = 0;
    {
        TForm1 window;
        window.CreateForm(&window);
        if (!engine::engine_state)
            return 1; // the calculations could not start; the window has said so
        window.show();
        code = QApplication::exec();
    }
    engine::release_shared_texts();
    return code;
}
