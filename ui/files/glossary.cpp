// The glossary window and the product link of the glossary and of the main window's logo panel.
#include "files/glossary.h"

#include "state/shared_statics.h"

#include "files/data_files.h"
#include "files/file_handlers.h"
#include "main/application_forms.h"
#include "main/phase.h"
#include "main/window_statics.h"
#include "toolkit/desktop.h"
#include "toolkit/dialogs.h"
#include "toolkit/palette.h"
#include "toolkit/rtf.h"
#include "toolkit/screen_room.h"
#include "toolkit/text_encoding.h"
#include "ui_glossary.h"
#include "ui_phase.h"

#include <QDate>
#include <QFile>
#include <QScreen>

#include <sys/stat.h>

#include <algorithm>

namespace {

constexpr int wrap_width = 570; // pixels

void hoverColours(toolkit::Panel* p) {
    p->onMouseEnter = [p] { p->setColor(palette::button_hover_face); };
    p->onMouseLeave = [p] { p->setColor(palette::button_face); };
}

} // namespace

TForm4::TForm4(QWidget* parent) : toolkit::Form(parent), ui_(std::make_unique<Ui::TForm4>()) {
    ui_->setupUi(this);
    setClientSize(940, 680);
    onClose = [this] { FormClose(this); };
    onResize = [this] { FormResize(this); };
    onEscape = [this] { close(); }; // the desktop's key for closing a side window
    ui_->Panel117->onClick = [this] { Panel117Click(ui_->Panel117); };
    hoverColours(ui_->Panel117);
    FormCreate(this);
}

TForm4::~TForm4() = default;

void TForm4::FormCreate(QObject*) {
    Ui::TForm4& f = *ui_;
    f.RichEdit1->clear();
    f.lnotice->setCaption(
        QStringLiteral("\u00a9 %1 Method translator for HPLC and GC: terms used in the program")
            .arg(QDate::currentDate().year()));
    move(files::glossary_place(toolkit::taskbar()));
    const QString glossary = QString::fromLatin1(files::glossary_file);
    const files::data_bytes file = files::load_data_bytes(glossary, files::largest_glossary);
    const QString where =
        QStringLiteral("The glossary \"%1\" in the data folder \"%2\"").arg(glossary, files::data_folder());
    load_problem_.clear();
    if (file.state == files::read_result::absent) {
        load_problem_ =
            QStringLiteral("The glossary \"%1\" is not in the data folder \"%2\": there are no terms "
                           "to show.")
                .arg(glossary, files::data_folder());
        return;
    }
    if (file.state == files::read_result::unreadable) {
        load_problem_ =
            QStringLiteral("%1 could not be read: %2. There are no terms to show.").arg(where, file.reason);
        return;
    }
    if (!toolkit::looksLikeRtf(file.bytes))
        if (const toolkit::WideKind kind = toolkit::wideTextOf(file.bytes);
            kind.wide != toolkit::WideText::None) {
            load_problem_ = QStringLiteral("%1 is not text: %2. There are no terms to show.")
                                .arg(where, toolkit::wideTextReason(kind.wide, kind.mark));
            return;
        }
    f.RichEdit1->setWrapWidth(wrap_width);
    f.RichEdit1->loadBytes(file.bytes);
    if (!f.RichEdit1->holdsText())
        load_problem_ = QStringLiteral("%1 holds no text: there are no terms to show.").arg(where);
}

void TForm4::FormClose(QObject*) {
    window_state::glossary_open = false;
}

void TForm4::FormResize(QObject*) {
    // The design's margins at 940 x 680: the tab 8 pixels in, the notice 36 and the button 40 above
    // the foot, the button 168 pixels from the right edge.
    Ui::TForm4& f = *ui_;
    const int w = width();
    const int h = height();
    f.TabControl1->setGeometry(8, 8, w - 16, h - 58);
    f.Panel1->setBounds(0, 0, w - 22, h - 88);
    f.RichEdit1->setBounds(4, 4, w - 30, h - 96);
    f.lnotice->move(12, h - 36);
    f.Panel117->move(w - 168, h - 40);
}

void TForm4::placeOnScreen(const QScreen* screen, QMargins frame) {
    if (!screen)
        return;
    const QRect placed = files::glossary_frame(screen->geometry(), screen->availableGeometry(), frame,
                                               screen->devicePixelRatio());
    resize(placed.size().shrunkBy(frame));
    move(placed.topLeft());
}

void TForm4::Panel117Click(QObject*) {
    files::openProductPage(this);
}

void TForm1::Panel131Click(QObject*) {
    files::openProductPage(this);
}

void TForm1::set_richedit() {
    Ui::TForm1& f = *ui_;
    f.Chart3->setVisible(false);
    f.RichEdit1->bringToFront();
    f.RichEdit1->setFocus();
    f.RichEdit1->moveCaretToEnd();
}

namespace files {

QPoint glossary_place(const toolkit::Taskbar& bar) {
    const QRect r = bar.rect;
    if (bar.edge != toolkit::TaskbarEdge::None && !r.isEmpty() && r.top() == 0 && r.left() == 0 &&
        r.height() < 100)
        return {300, bar.bottomEdge()};
    return {300, 0};
}

QRect glossary_frame(const QRect& screen, const QRect& free_area, QMargins frame, qreal scale) {
    const QPoint corner = screen.topLeft();
    const QPoint place = corner + glossary_place(toolkit::taskbarOf(screen.translated(-corner),
                                                                    free_area.translated(-corner)));
    const QSize client = QSize(940, 680).boundedTo(toolkit::clientRoom(free_area, corner, frame, scale));
    return {toolkit::framePlace(place, client, frame, free_area, corner, scale), client.grownBy(frame)};
}

namespace {

// The folder the read-me lies in, as the start-up found it; empty before a start.
QByteArray& readme_folder() {
    static QByteArray folder;
    return folder;
}

// The read-me beside the data folder, as the bytes of its path: the folder the data folder lies in
// may be named in bytes that are no UTF-8 (on an old share), which no text would name again.
QByteArray product_page_file() {
    if (!readme_folder().isEmpty())
        return readme_path(readme_folder());
    const QByteArray folder = files::current_folder_path();
    if (folder.isEmpty())
        return "../README.md"; // the folder is gone, and with it the way to the page
    return readme_path(folder_above(folder));
}

} // namespace

QByteArray folder_above(const QByteArray& folder) {
    QByteArray above = folder;
    while (above.size() > 1 && above.endsWith('/'))
        above.chop(1);
    const qsizetype slash = above.lastIndexOf('/');
    if (slash < 0)
        return ".";
    above.truncate(std::max<qsizetype>(slash, 1)); // the root keeps its one slash
    return above;
}

QByteArray readme_path(const QByteArray& folder) {
    return folder.endsWith('/') ? folder + "README.md" : folder + "/README.md";
}

QString file_address(const QByteArray& path) {
    // Percent-encoded byte for byte, so that the desktop's program opens this very file.
    return QString::fromLatin1(QByteArray("file://") + path.toPercentEncoding("/"));
}

void remember_readme_folder(const QByteArray& folder) {
    readme_folder() = folder;
}

QString product_page_address() {
    return file_address(product_page_file());
}

void openProductPage(QWidget* parent) {
    const QByteArray page = product_page_file();
    const QString shown = QFile::decodeName(page);
    struct stat st {};
    if (::stat(page.constData(), &st) != 0) {
        toolkit::showMessage(QStringLiteral("The product page cannot be opened: %1 is not there.").arg(shown),
                             parent);
        return;
    }
    if (!toolkit::openUrl(product_page_address()))
        toolkit::showMessage(
            QStringLiteral("The product page cannot be opened: this desktop has no program set to open %1.")
                .arg(shown),
            parent);
}

TForm4* openGlossary(TForm1& window) {
    toolkit::FormFactory& forms = application_forms();
    // A glossary closed earlier is hidden, not freed: it goes now.
    while (TForm4* closed = forms.last<TForm4>())
        forms.destroy(closed);
    TForm4* glossary = forms.create<TForm4>();
    // On the main window's screen, within its free area: placed with the main window's frame before it
    // shows, and again with its own once the desktop has put one round it.
    const QMargins main_frame = toolkit::frameMargins(window);
    glossary->placeOnScreen(window.screen(), main_frame);
    glossary->show();
    if (const QMargins own = toolkit::frameMargins(*glossary); own != main_frame)
        glossary->placeOnScreen(window.screen(), own);
    if (!glossary->loadProblem().isEmpty())
        toolkit::showMessage(glossary->loadProblem(), glossary);
    return glossary;
}

void wireGlossary(TForm1& w) {
    Ui::TForm1& f = *w.form();
    f.Panel131->onClick = [&w, &f] { w.Panel131Click(f.Panel131); };
    hoverColours(f.Panel131);
}

} // namespace files
