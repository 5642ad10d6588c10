// Desktop services behind hooks, so that offscreen tests never block or sleep: busy-waits, message
// boxes, the print dialog, the browser; and the clipboard, window grabs, task bar and form factory.
#include "toolkit/busywait.h"
#include "toolkit/clipboard.h"
#include "toolkit/colors.h"
#include "toolkit/desktop.h"
#include "toolkit/dialogs.h"
#include "toolkit/form.h"
#include "toolkit/formfactory.h"
#include "toolkit/panel.h"
#include "toolkit/printing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

// The busy-wait hook records each requested time in milliseconds, and with it set every showFor
// hands its time to the hook and its end has run by the time the call returns. That is why ended
// is already 2 right after the loop. The hook that was there before is put back at the end, so
// this one reaches no later test.
TEST(TimedShow, TheHookTakesEveryTimeAndTheShowingEndsAtOnce) {
    std::vector<int> waits;
    auto previous = toolkit::setBusyWaitHook([&](int ms) { waits.push_back(ms); });
    QObject context;
    int ended = 0;
    for (int ms : {550, 950})
        toolkit::showFor(ms, &context, [&] { ++ended; });
    EXPECT_EQ(waits, (std::vector<int>{550, 950}));
    EXPECT_EQ(ended, 2);
    toolkit::setBusyWaitHook(previous);
}

// The call returns at once, events are handled while the display lasts, and its end comes from the
// event loop; a display whose owner is gone ends without a call.
TEST(TimedShow, TheWindowAnswersWhileADisplayLasts) {
    bool handled = false;
    bool ended = false;
    bool orphan_ended = false;
    // The context lives on the heap so that it can be destroyed while its display is still
    // pending.
    auto context = std::make_unique<QObject>();
    QObject owner;
    toolkit::showFor(30, &owner, [&] { ended = true; });
    toolkit::showFor(30, context.get(), [&] { orphan_ended = true; });
    // The orphan display's owner is gone before any event runs, so its 30 ms end comes due with no
    // owner.
    context.reset();
    // The timer of zero time is queued after both displays, so it runs only if the loop handles
    // other events while they last.
    QTimer::singleShot(0, [&] { handled = true; });
    EXPECT_FALSE(ended) << "no wait inside the call";
    EXPECT_TRUE(QTest::qWaitFor([&handled] { return handled; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&ended] { return ended; }, 5000));
    // By now the owner's display, which was also 30 ms, has ended; the orphan's end would have
    // been called too if it were still tied to anything.
    EXPECT_FALSE(orphan_ended);
}

TEST(Messages, TheHookAnswersNoticesAndQuestions) {
    struct Seen {
        toolkit::MessageKind kind;
        QString text;
    };
    std::vector<Seen> seen;
    // The hook captures the answer by reference, so setting it between calls changes what the next
    // question gets back.
    toolkit::Choice answer = toolkit::Choice::Yes;
    auto previous = toolkit::setMessageHook([&](toolkit::MessageKind kind, const QString& text) {
        seen.push_back({kind, text});
        return answer;
    });
    toolkit::showMessage("Maximum of 1000 saved files");
    EXPECT_EQ(toolkit::confirm("Overwrite  Existing  Translation"), toolkit::Choice::Yes);
    answer = toolkit::Choice::No;
    EXPECT_EQ(toolkit::confirm("Delete Translation"), toolkit::Choice::No);
    answer = toolkit::Choice::Ok; // anything but Yes is No
    EXPECT_EQ(toolkit::confirm("Delete Translation"), toolkit::Choice::No);
    // The four messages are one notice and three questions, and only the first two are checked for
    // kind and text.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].kind, toolkit::MessageKind::Information);
    EXPECT_EQ(seen[0].text, "Maximum of 1000 saved files");
    EXPECT_EQ(seen[1].kind, toolkit::MessageKind::Confirmation);
    EXPECT_EQ(seen[1].text, "Overwrite  Existing  Translation");
    toolkit::setMessageHook(previous);
}

// Without the hook the question is the desktop's, with the buttons Yes and No: its default answer is
// No, so that Enter keeps what the question is about; Yes must be chosen.
TEST(Messages, TheQuestionOffersYesAndNoAndEnterAnswersNo) {
    // The answer retries itself every 10 ms until the question box is the active modal widget,
    // since the timer can fire before confirm opens it. Holding it in a std::function lets the
    // lambda call itself through the captured reference.
    std::function<void(QMessageBox::StandardButton)> answer = [&](QMessageBox::StandardButton button) {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, [&answer, button] { answer(button); });
            return;
        }
        // NoButton stands for pressing Return, which takes the box's default button; a button the
        // box lacks makes the box reject.
        if (button == QMessageBox::NoButton)
            QTest::keyClick(box, Qt::Key_Return);
        else if (QAbstractButton* b = box->button(button))
            b->click();
        else
            box->reject();
    };
    // Each timer is queued before confirm, whose modal loop then runs it and returns the answer it
    // gives.
    QTimer::singleShot(10, [&] { answer(QMessageBox::NoButton); });
    EXPECT_EQ(toolkit::confirm("Delete Translation"), toolkit::Choice::No);
    QTimer::singleShot(10, [&] { answer(QMessageBox::Yes); });
    EXPECT_EQ(toolkit::confirm("Delete Translation"), toolkit::Choice::Yes);
}

TEST(Printing, DialogChoosesPrinterOrCancelsOrientationIsSetFirst) {
    QImage page(400, 300, QImage::Format_RGB32);
    page.fill(Qt::white);
    QTemporaryDir dir;
    struct Row {
        const char* step;
        bool landscape;
        bool confirm;
        bool printed;
    };
    const Row rows[] = {{"landscape, confirmed", true, true, true},
                        {"portrait, confirmed", false, true, true},
                        {"cancelled", true, false, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.step);
        // Each row writes its own file, named after its step, so a file from an earlier row cannot
        // pass for a later one.
        const QString pdf = dir.filePath(QString("%1.pdf").arg(r.step));
        // The hook sees the printer after printImage has set its orientation and a range of page 1
        // to 1. It sends the output to a PDF, so a confirmed print leaves a file and a cancelled
        // one leaves none.
        auto previous = toolkit::setPrintDialogHook([&](QPrinter& printer) {
            EXPECT_EQ(printer.pageLayout().orientation(),
                      r.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
            EXPECT_EQ(printer.fromPage(), 1);
            EXPECT_EQ(printer.toPage(), 1);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return r.confirm;
        });
        EXPECT_EQ(toolkit::printImage(page, r.landscape), r.printed);
        EXPECT_EQ(QFile::exists(pdf), r.printed);
        toolkit::setPrintDialogHook(previous);
    }
    EXPECT_FALSE(toolkit::printImage(QImage(), true)); // nothing to print: no dialog
}

TEST(Browser, TheHookReceivesTheAddress) {
    QString opened;
    // Returning true stands for an address that was opened; openUrl's own result is not checked
    // here.
    auto previous = toolkit::setOpenUrlHook([&](const QString& address) {
        opened = address;
        return true;
    });
    toolkit::openUrl("https://example.org/translator");
    EXPECT_EQ(opened, "https://example.org/translator");
    toolkit::setOpenUrlHook(previous);
}

TEST(Clipboard, HoldsTextOrAPicture) {
    toolkit::setClipboardText("Pk #\tName");
    EXPECT_EQ(toolkit::clipboardText(), "Pk #\tName");
    QImage picture(358, 572, QImage::Format_RGB32);
    // The picture is filled with one colour, so the pixel at (10, 10) read back must give 14590993
    // again.
    picture.fill(toolkit::toQColor(14590993));
    toolkit::setClipboardImage(picture);
    const QImage back = toolkit::clipboardImage();
    EXPECT_EQ(back.size(), QSize(358, 572));
    EXPECT_EQ(toolkit::fromQColor(back.pixelColor(10, 10)), 14590993);
    toolkit::clearClipboard();
    EXPECT_TRUE(toolkit::clipboardImage().isNull());
}

TEST(Grab, ARectangleOfTheWindowAsAPicture) {
    QWidget window;
    window.resize(300, 200);
    toolkit::Panel panel(&window);
    panel.setBounds(100, 50, 80, 40);
    panel.setBevel(toolkit::Bevel::None);
    panel.setColor(255);
    // The panel covers window x 100 to 179 and y 50 to 89, and the grab starts at (90, 40). So
    // picture pixel (40, 30) is window (130, 70), inside the panel, and (2, 2) is window (92, 42),
    // outside it.
    const QImage image = toolkit::grabRect(&window, QRect(90, 40, 100, 60));
    ASSERT_EQ(image.size(), QSize(100, 60));
    EXPECT_EQ(toolkit::fromQColor(image.pixelColor(40, 30)), 255); // inside the panel
    EXPECT_NE(toolkit::fromQColor(image.pixelColor(2, 2)), 255);   // beside it
    EXPECT_TRUE(toolkit::grabRect(&window, QRect()).isNull());
    EXPECT_TRUE(toolkit::grabRect(nullptr, QRect(0, 0, 10, 10)).isNull()) << "no window, no picture";
}

TEST(Taskbar, EdgeAndRectangleFromTheScreenAndItsAvailableArea) {
    const QRect screen(0, 0, 1920, 1080);
    struct Row {
        const char* where;
        QRect available;
        toolkit::TaskbarEdge edge;
        int bottom_edge, right_edge;
    };
    // The edge is the side of the screen that the available area leaves out. For example, a bar 40
    // high at the top ends at y 40 and x 1920, and one 60 wide on the left ends at x 60 and y
    // 1080. With no bar, both ends are 0.
    const Row rows[] = {
        {"top, 40 high", QRect(0, 40, 1920, 1040), toolkit::TaskbarEdge::Top, 40, 1920},
        {"left, 60 wide", QRect(60, 0, 1860, 1080), toolkit::TaskbarEdge::Left, 1080, 60},
        {"bottom", QRect(0, 0, 1920, 1040), toolkit::TaskbarEdge::Bottom, 1080, 1920},
        {"right", QRect(0, 0, 1860, 1080), toolkit::TaskbarEdge::Right, 1080, 1920},
        {"none", screen, toolkit::TaskbarEdge::None, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.where);
        const toolkit::Taskbar bar = toolkit::taskbarOf(screen, r.available);
        EXPECT_EQ(bar.edge, r.edge);
        EXPECT_EQ(bar.bottomEdge(), r.bottom_edge);
        EXPECT_EQ(bar.rightEdge(), r.right_edge);
    }
}

namespace {
// Two empty Form types, so that the factory's lookups by type can be told apart.
class SideWindow : public toolkit::Form {};
class OtherWindow : public toolkit::Form {};
} // namespace

TEST(FormFactory, EachRequestMakesAWindowOwnedUntilFreedClosingHides) {
    toolkit::FormFactory forms;
    EXPECT_EQ(forms.last<SideWindow>(), nullptr);
    // Each create makes a new window, and last returns the most recent window of that type still
    // held, or nullptr when there is none.
    SideWindow* first = forms.create<SideWindow>();
    SideWindow* second = forms.create<SideWindow>();
    OtherWindow* other = forms.create<OtherWindow>();
    EXPECT_NE(first, second);
    EXPECT_EQ(forms.last<SideWindow>(), second);
    EXPECT_EQ(forms.last<OtherWindow>(), other);
    EXPECT_EQ(forms.count(), 3);
    EXPECT_TRUE(first->isWindow());

    bool closed = false;
    // onClose runs on close, which only hides the window, so the factory still holds it.
    second->onClose = [&] { closed = true; };
    second->show();
    second->close();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(second->isHidden());
    EXPECT_EQ(forms.last<SideWindow>(), second); // hidden, not freed

    // The first destroy frees the window and returns true, and a second destroy of the same
    // pointer returns false. After it, last falls back to the first window.
    EXPECT_TRUE(forms.destroy(second));
    EXPECT_FALSE(forms.destroy(second));
    EXPECT_EQ(forms.last<SideWindow>(), first);
    EXPECT_EQ(forms.count(), 2);
}
