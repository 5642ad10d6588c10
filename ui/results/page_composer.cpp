// The page composer: a window that is never shown. Its creation lays out the picture its caller put
// on the clipboard (a copied area of the main window), a footer band and the maker's logo, and puts
// the composed page back on the clipboard; the caller frees it at once.
#include "results/page_composer.h"

#include "results/result_statics.h"
#include "state/common_stuff.h"
#include "toolkit/clipboard.h"
#include "toolkit/colors.h"
#include "toolkit/palette.h"
#include "ui_page_composer.h"

#include <QLayout>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

namespace {

// The footer band: a blue rule over a light band with the program's line.
QPixmap footer_picture() {
    QPixmap picture(1500, 300);
    picture.fill(toolkit::toQColor(palette::page_band));
    QPainter painter(&picture);
    painter.fillRect(0, 0, 1500, 3, toolkit::toQColor(palette::page_title));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(toolkit::toQColor(palette::page_title));
    painter.drawText(QRect(6, 38, 1488, 14), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Method translator for HPLC and GC"));
    return picture;
}

// The maker's logo: the program's name on its title blue.
QPixmap logo_picture() {
    QPixmap picture(165, 54);
    picture.fill(toolkit::toQColor(palette::page_title));
    QPainter painter(&picture);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(15);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 4, 165, 28), Qt::AlignCenter, QStringLiteral("Method"));
    painter.drawText(QRect(0, 24, 165, 28), Qt::AlignCenter, QStringLiteral("Translator"));
    return picture;
}

} // namespace

TForm6::TForm6(QWidget* parent) : toolkit::Form(parent), ui_(std::make_unique<Ui::TForm6>()) {
    ui_->setupUi(this);
    setColor(toolkit::fromQColor(palette().color(QPalette::Window)));
    ui_->Image2->setPicture(footer_picture());
    ui_->tamrellogo->setPicture(logo_picture());
    FormCreate(this);
}

TForm6::~TForm6() = default;

void TForm6::FormCreate(QObject*) {
    ui_->Image1->setPicture(QPixmap::fromImage(toolkit::clipboardImage()));
    ui_->tamrellogo->setVisible(!(engine::engine_state && engine::engine_state->lib_active));
    if (results::page_fc_only) {
        setClientSize(358, 572);
        ui_->tamrellogo->move(85, 518);
        ui_->Image2->move(0, 518);
    }
    // The window is never shown: lay it out before its client area is drawn.
    if (layout())
        layout()->activate();
    toolkit::setClipboardImage(grab(QRect(0, 0, clientWidth(), clientHeight())).toImage());
}
