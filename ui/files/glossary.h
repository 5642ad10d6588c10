// The glossary window: the program's terms, read from "Surm_MT_glossary.rtf" of the data folder and
// wrapped at 570 pixels, with a button to the product web page. It opens beside a task bar at the top
// of the screen, otherwise at the top of the screen 300 pixels from the left. Esc closes it.
#pragma once

#include "toolkit/desktop.h"
#include "toolkit/form.h"

#include <QByteArray>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>

namespace Ui {
class TForm4;
}

class QScreen;
class TForm1;

class TForm4 : public toolkit::Form {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);
    ~TForm4() override;

    Ui::TForm4* form() const { return ui_.get(); }

    // Clears the text, writes the notice, places the window and loads the glossary; runs at creation.
    void FormCreate(QObject* sender);
    void FormClose(QObject* sender);
    // The text takes the room the window has; the notice and the product-page button keep to its foot.
    void FormResize(QObject* sender);
    void Panel117Click(QObject* sender);

    // Why the glossary shows no terms (no file, a file that cannot be read or is too large, no text);
    // empty when it shows them.
    const QString& loadProblem() const { return load_problem_; }

    // Places the window on a screen, within its free area (glossary_frame), given the frame the
    // desktop puts round a window.
    void placeOnScreen(const QScreen* screen, QMargins frame);

private:
    std::unique_ptr<Ui::TForm4> ui_;
    QString load_problem_;
};

namespace files {

// The largest glossary that is read, 256 KiB, far above the shipped glossary of terms. The window
// shows a glossary a step at a time and no taller than 1,000,000 pixels, so that this size bounds how
// long the whole takes to show and the memory it takes; BM_GlossaryWindowAtTheLargestSize (bench/window)
// measures both for every kind of glossary at this size.
inline constexpr qint64 largest_glossary = 256 * 1024;

// Where the glossary window opens: top 0, left 300, or just below a task bar along the top of the
// screen (less than 100 pixels high).
QPoint glossary_place(const toolkit::Taskbar& bar);

// The glossary window's frame on a screen (`screen` its whole area, `free_area` what the task bars
// leave, `frame` the frame round the client area, `scale` the screen's device pixels a window pixel):
// at its place beside a task bar along the top, counted from the screen's own corner; a client area of
// 940 x 680 where the free area has room for it and its frame, else as large as the free area lets it
// (toolkit::clientRoom); moved left and up as far as it must to end inside the free area. At 150 % on
// a 1366 x 768 screen the free area is given as 911 x 512 pixels, of which 910 x 512 fit its device
// pixels.
QRect glossary_frame(const QRect& screen, const QRect& free_area, QMargins frame, qreal scale);

// The product web page. The program ships no address of its own: it opens the project's own read-me
// beside the data folder as a neutral page: in the folder the program was started from when it entered
// the data folder there (where `run.sh` starts it), also when "data" is a link to a folder elsewhere;
// in the folder above the start folder when that serves as the data folder.
QString product_page_address();
// The start-up names the folder the read-me lies in, as the bytes of its path.
void remember_readme_folder(const QByteArray& folder);
// The folder that holds a folder ("/" for "/data", "." for a name without a slash), the read-me in a
// folder, and the file address of a path, all as the bytes of the path.
QByteArray folder_above(const QByteArray& folder);
QByteArray readme_path(const QByteArray& folder);
QString file_address(const QByteArray& path);

// Opens the product web page; when it cannot be opened (the page is not there, or the desktop has no
// program that opens it) a message says why.
void openProductPage(QWidget* parent);

// Makes the glossary window through the application's form factory (freeing a closed one first) and
// shows it.
TForm4* openGlossary(TForm1& window);

} // namespace files
