// The words of the translator page as the program starts: no caption, heading or notice holds a
// double blank between its words, which reads as a fault.
#include "main_window_fixture.h"

#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/radiobutton.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTest>

namespace {

TEST_F(MainWindowTest, NoCaptionOnThePageHoldsADoubleBlank) {
    start();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    static const QRegularExpression double_blank(QStringLiteral(R"(\S {2,}\S)"));
    QStringList found;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window.get()))
            continue;
        QString text;
        if (auto* l = qobject_cast<const toolkit::Label*>(w))
            text = l->caption();
        else if (auto* p = qobject_cast<const toolkit::Panel*>(w))
            text = p->caption();
        else if (auto* r = qobject_cast<const toolkit::RadioButton*>(w))
            text = r->text();
        if (double_blank.match(text).hasMatch())
            found << w->objectName() + ": " + text;
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(" | ").toStdString();
}

} // namespace
