// Program start: the application object, the main window and the message loop.
#include "main/phase.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TForm1 window;
    window.show();
    return QApplication::exec();
}
