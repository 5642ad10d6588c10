// A damaged list of saved translations is told of once: a list of which no translation reads (its
// line ends LF CR, each read as two) is named at start, kept aside, and the first save begins a new
// list in its place, as the message said, without saying it again. A list damaged after the window
// started is told of at the save that meets it.
#include "files_fixture.h"

#include <QFileInfo>

namespace {

// Two saved translations whose every line ends in LF CR.
QByteArray linesEndingLfCr() {
    return "2\n\rt1\n\r\n\rall compounds\n\r1/2/26\n\rOriginal\n\rTranslation\n\r\n\r<input>\n\r"
           "t2\n\r\n\rall compounds\n\r1/2/26\n\rOriginal\n\rTranslation\n\r\n\r<input>\n\r";
}

} // namespace

TEST_F(FilesTest, ADamagedListOfWhichNothingReadsIsToldOfOnce) {
    startOnList(linesEndingLfCr());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains("is damaged")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("No translation could be read from it; the next translation saved "
                                     "begins a new list in its place."))
        << messages[0].toStdString();
    EXPECT_EQ(engine::saved_count, 0);

    saveAs(QStringLiteral("new"));
    EXPECT_EQ(messages.size(), 1u) << messages.back().toStdString();
    EXPECT_EQ(titles(), std::vector<std::string>{"new"});
    ASSERT_EQ(linesOf(files::saved_solutions_file).size(), 9);
    EXPECT_EQ(bytesOf("Tamrel_mt.ldr.damaged"), linesEndingLfCr()) << "the original kept aside";

    // A list found so at a save, after a start on a sound one, is told of there.
    startOnList(savedFile(2));
    ASSERT_TRUE(messages.empty());
    writeDataFile(files::saved_solutions_file, linesEndingLfCr());
    saveAs(QStringLiteral("new"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains("is damaged")) << messages[0].toStdString();
    EXPECT_EQ(titles(), std::vector<std::string>{"new"});
}
