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
