// What the start-up tells the chromatographer about the list of saved translations: the start-up
// reads the list twice, and a list that is damaged or cannot be read is named once.
#include "main_window_fixture.h"

TEST_F(MainWindowTest, ASavedListThatIsDamagedOrCannotBeReadIsNamedOnceAtStartUp) {
    struct row {
        const char* name;
        bool folder;
        QByteArray bytes;
        const char* message;
    } rows[] = {{"a folder in its place", true, {}, "could not be read"},
                {"a count its lines do not hold", false, "2\ntitle\nnote\n", "damaged"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        QDir::setCurrent(folder());
        QDir(folder() + "/data").removeRecursively();
        if (r.folder)
            ASSERT_TRUE(QDir(folder()).mkpath(QStringLiteral("data/Tamrel_mt.ldr")));
        else
            writeDataFile("Tamrel_mt.ldr", r.bytes);
        messages.clear();
        start();
        QDir::setCurrent(folder());
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].contains(QString::fromLatin1(r.message))) << messages[0].toStdString();
    }
}

// Started from a folder without a data folder, the program says once where saved work is kept, and a
// translation saved then lands there. With a data folder nothing is said, nor when the program is
// started inside a data folder (one holding the phase list, the saved list or the default method).
TEST_F(MainWindowTest, WithoutADataFolderTheStartUpSaysOnceWhereSavedWorkIsKept) {
    start();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(
        messages[0].contains(QStringLiteral("There is no data folder \"data\" in \"%1\"").arg(folder())))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QStringLiteral("Saved translations and the default method are kept in "
                                                    "\"%1\" itself")
                                         .arg(folder())))
        << messages[0].toStdString();
    window->psavebtnClick(f().psavebtn);
    f().etitle->setText(QStringLiteral("A1"));
    window->btitleClick(f().pok);
    EXPECT_TRUE(QFile::exists(folder() + QStringLiteral("/Tamrel_mt.ldr")));
    EXPECT_EQ(messages.size(), 1u) << "said once";

    window.reset();
    QDir::setCurrent(folder());
    ASSERT_TRUE(QDir(folder()).mkpath(QStringLiteral("data")));
    messages.clear();
    start();
    EXPECT_EQ(messages.size(), 0u);

    for (const char* name : {"lcphases.txt", "Tamrel_mt.ldr", "default mt.ldr"}) {
        SCOPED_TRACE(name);
        window.reset();
        QDir::setCurrent(folder());
        QDir(folder() + "/data").removeRecursively();
        QFile::remove(QStringLiteral("Tamrel_mt.ldr"));
        writeDataFile(name, "");
        ASSERT_TRUE(QDir::setCurrent(folder() + "/data"));
        messages.clear();
        start();
        EXPECT_EQ(QDir::currentPath(), folder() + "/data");
        EXPECT_EQ(messages.size(), 0u);
    }
}
