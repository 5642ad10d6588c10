// A main window started as the program starts it, in a temporary folder of its own (the data
// folder, when a test makes one, holds the start-up's files). Busy waits and message boxes are
// recorded instead of shown; the engine is returned after each test. Engine headers come first:
#pragma once

#include "init/engine_start.h"
#include "main/window_statics.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "text/method_writer.h"
#include "text/scan_text.h"

#include "fresh_process_statics.h"

#include "main/phase.h"
#include "toolkit/busywait.h"
#include "toolkit/combobox.h"
#include "toolkit/dialogs.h"
#include "toolkit/edit.h"
#include "ui_phase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

// The engine's state record, as the tests read and set it.
inline engine::common_stuff& cs() {
    return *engine::engine_state;
}

// The texts of a list's items, in order.
inline QStringList items_of(const toolkit::ComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

class MainWindowTest : public ::testing::Test {
protected:
    // The typing of a chromatographer: clicks into the field, selects its text with the keyboard, types
    // over it.
    static void typeInto(toolkit::Edit* field, const QString& typed) {
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(4, field->height() / 2));
        QTest::keyClick(field, Qt::Key_Home);
        QTest::keyClick(field, Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClicks(field, typed);
    }
    // Types over the field's text and leaves it with Tab.
    static void typeAndTab(toolkit::Edit* field, const QString& typed) {
        typeInto(field, typed);
        QTest::keyClick(field, Qt::Key_Tab);
    }

    void SetUp() override {
        old_wait_ = toolkit::setBusyWaitHook([this](int ms) { waits.push_back(ms); });
        old_message_ = toolkit::setMessageHook([this](toolkit::MessageKind, const QString& text) {
            messages.push_back(text);
            return toolkit::Choice::Ok;
        });
        old_dir_ = QDir::currentPath();
        ASSERT_TRUE(folder_.isValid());
        QDir::setCurrent(folder_.path());
    }

    void TearDown() override {
        window.reset();
        engine::shutdown_engine();
        QDir::setCurrent(old_dir_);
        toolkit::setBusyWaitHook(old_wait_);
        toolkit::setMessageHook(old_message_);
    }

    // Writes a file of the data folder (made on first use).
    void writeDataFile(const char* name, const QByteArray& bytes) {
        QDir(folder_.path()).mkpath(QStringLiteral("data"));
        QFile file(folder_.path() + "/data/" + QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The temporary folder emptied and made the current one again, as on a fresh install: what an
    // earlier start saved there (saved translations, a default method, a data folder) is gone.
    void emptyFolder() {
        ASSERT_TRUE(QDir::setCurrent(folder_.path()));
        const QDir dir(folder_.path());
        for (const QFileInfo& entry :
             dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
            const bool gone = entry.isDir() && !entry.isSymLink() ? QDir(entry.filePath()).removeRecursively()
                                                                  : QFile::remove(entry.filePath());
            ASSERT_TRUE(gone) << entry.filePath().toStdString();
        }
    }

    // The program's start: a fresh engine and window statics, then the window's start-up.
    void start() {
        fresh_process::reset_statics();
        window = std::make_unique<TForm1>();
        window->CreateForm(window.get());
        messages_at_start = messages.size();
    }

    Ui::TForm1& f() { return *window->form(); }

    // The modeller page on the default method (the design-point and factor controls are live there).
    void modeller() {
        engine::engine_state->method_translate = false;
        engine::vi_translator_mode = false;
        engine::simple_view = false;
    }
    // The page refreshed twice, as the program refreshes it after a change.
    void refreshTwice() {
        window->reset_screena(window.get());
        window->reset_screena(window.get());
    }
    QString folder() const { return folder_.path(); }

    std::unique_ptr<TForm1> window;
    std::vector<int> waits;
    std::vector<QString> messages;
    std::size_t messages_at_start = 0;

private:
    QTemporaryDir folder_;
    QString old_dir_;
    toolkit::BusyWaitHook old_wait_;
    toolkit::MessageHook old_message_;
};
