// A main window started in a temporary data folder, with helpers to save the current method under a
// title through the title editor and to read back the files the window wrote (CR LF lines).
#pragma once

#include "../main/main_window_fixture.h"

#include "files/data_files.h"
#include "files/glossary.h"
#include "main/application_forms.h"
#include "state/display_statics.h"
#include "toolkit/richedit.h"
#include "ui_glossary.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>

#include <string>
#include <vector>

#include <unistd.h>

// Standard input closed while it lives and given back after, however the test ends: with no standard
// input (as in CI) the next descriptor the program opens, the data folder's lock or its sync, is 0.
struct StandardInputClosed {
    int kept = ::dup(0); // -1 when there is none already
    StandardInputClosed() { ::close(0); }
    ~StandardInputClosed() {
        if (kept >= 0) {
            ::dup2(kept, 0);
            ::close(kept);
        }
    }
    StandardInputClosed(const StandardInputClosed&) = delete;
    StandardInputClosed& operator=(const StandardInputClosed&) = delete;
};

class FilesTest : public MainWindowTest {
protected:
    // Starts the program with a data folder, which becomes the current folder.
    void startInDataFolder() {
        QDir(folder()).mkpath(QStringLiteral("data"));
        start();
        waits.clear();
        ASSERT_EQ(QDir::currentPath(), folder() + "/data");
    }

    // Starts the program afresh in the temporary folder, whose data folder holds only this saved list.
    void startOnList(const QByteArray& list) {
        QDir::setCurrent(folder());
        QDir(folder() + "/data").removeRecursively();
        writeDataFile(files::saved_solutions_file, list);
        messages.clear();
        start();
    }

    // "Save as ..", the title typed, OK.
    void saveAs(const QString& title) {
        window->psavebtnClick(f().psavebtn);
        f().etitle->setText(title);
        window->btitleClick(f().pok);
    }

    static QByteArray bytesOf(const char* name) {
        QFile file(QString::fromLatin1(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The lines of a data file written by the window: every line, the last one included, ends in CR LF.
    static QList<QByteArray> linesOf(const char* name) {
        const QByteArray bytes = bytesOf(name);
        EXPECT_TRUE(bytes.isEmpty() || bytes.endsWith("\r\n"));
        QList<QByteArray> lines = bytes.split('\n');
        lines.removeLast(); // after the last line end
        for (QByteArray& line : lines) {
            EXPECT_TRUE(line.endsWith('\r'));
            line.chop(1);
        }
        return lines;
    }

    // The titles the saved list holds now, newest first.
    static std::vector<std::string> titles() {
        std::vector<std::string> out;
        for (int k = 1; k <= engine::saved_count; ++k)
            out.push_back(engine::saved_solutions[engine::saved_field_title][k]);
        return out;
    }

    // Lets the window take its events until the glossary shows its whole text (a long one shows a step
    // at a time), in a bounded number of passes of the event loop.
    static void showWholeGlossary(TForm4* glossary) {
        const toolkit::RichEdit* text = glossary->form()->RichEdit1;
        for (int pass = 0; pass < 1000000 && text->loading(); ++pass)
            QCoreApplication::processEvents();
        EXPECT_FALSE(text->loading());
    }

    // A new start whose data folder holds only a glossary of these bytes, then the glossary button
    // pressed: the glossary window it opened (none: null), with what the window said in `messages`.
    TForm4* openGlossaryOf(const QByteArray& bytes) {
        QDir::setCurrent(folder());
        QDir(folder() + "/data").removeRecursively();
        writeDataFile(files::glossary_file, bytes);
        startInDataFolder();
        messages.clear();
        window->helpbtnClick(f().helpbtn);
        return application_forms().last<TForm4>();
    }

    // A saved-translations file of n entries, entry k titled "t<k>".
    static QByteArray savedFile(int n, const char* text = "<input>") {
        QByteArray bytes = QByteArray::number(n) + "\r\n";
        for (int k = 1; k <= n; ++k)
            bytes += "t" + QByteArray::number(k) +
                     "\r\n\r\nall compounds\r\n1/2/26\r\nOriginal\r\nTranslation\r\n\r\n" + text + "\r\n";
        return bytes;
    }
};
