// Two windows of the program on one data folder: each save and delete changes the list as
// "Tamrel_mt.ldr" holds it at that moment, so that what the other window saved or deleted stays, and
// the page then shows the list the file holds. The other window is played by changes of the file.
#include "files_fixture.h"

#include "files/saved_solutions.h"

#include <atomic>
#include <chrono>
#include <thread>

using namespace engine;

namespace {

// A list of the entries titled so, newest first, each as savedFile writes them.
QByteArray listOf(std::initializer_list<const char*> titles) {
    QByteArray bytes = QByteArray::number(static_cast<int>(titles.size())) + "\r\n";
    for (const char* title : titles)
        bytes += QByteArray(title) +
                 "\r\n\r\nall compounds\r\n1/2/26\r\nOriginal\r\nTranslation\r\n\r\n<input>\r\n";
    return bytes;
}

std::vector<std::string> shownTitles() {
    std::vector<std::string> out;
    for (int k = 1; k <= saved_count; ++k)
        out.push_back(saved_solutions[saved_field_title][k]);
    return out;
}

std::vector<std::string> titlesOnDisk() {
    std::vector<std::string> out;
    const auto lines = files::read_lines(QString::fromLatin1(files::saved_solutions_file));
    if (!lines)
        return out;
    for (std::size_t i = 1; i < lines->size(); i += 8)
        out.push_back((*lines)[i]);
    return out;
}

} // namespace

class TwoWindowsTest : public FilesTest {
protected:
    // This window shows t1, t2, t3; then the other window leaves the file as `other`.
    void startThenOtherWindowWrites(const QByteArray& other) {
        writeDataFile(files::saved_solutions_file, listOf({"t1", "t2", "t3"}));
        startInDataFolder();
        ASSERT_EQ(shownTitles(), (std::vector<std::string>{"t1", "t2", "t3"}));
        writeDataFile(files::saved_solutions_file, other);
    }
};

TEST_F(TwoWindowsTest, ASaveOrDeleteKeepsWhatTheOtherWindowChanged) {
    struct row {
        const char* name;
        QByteArray other; // the file after the other window's save or delete
        std::function<void()> act;
        std::vector<std::string> expected; // on disk and on the page
        const char* new_method_at;         // the title of the entry whose method is this window's
    } rows[] = {
        {"a new save after the other window saved A1",
         listOf({"A1", "t1", "t2", "t3"}),
         [this] { saveAs(QStringLiteral("B1")); },
         {"B1", "A1", "t1", "t2", "t3"},
         "B1"},
        {"an overwrite of t2 after the other window saved A1",
         listOf({"A1", "t1", "t2", "t3"}),
         [this] {
             saveAs(QStringLiteral("t2"));
             ASSERT_TRUE(f().psave->visible());
             window->Panel273Click(f().Panel273);
         },
         {"A1", "t1", "t2", "t3"},
         "t2"},
        {"an overwrite of t2 after the other window deleted it",
         listOf({"t1", "t3"}),
         [this] {
             saveAs(QStringLiteral("t2"));
             window->Panel273Click(f().Panel273);
         },
         {"t2", "t1", "t3"},
         "t2"},
        {"deleting row 3 (t3) after the other window saved A1",
         listOf({"A1", "t1", "t2", "t3"}),
         [this] {
             window->pdelete3Click(f().pdelete3);
             window->pdeleteyesClick(f().pdeleteyes);
         },
         {"A1", "t1", "t2"},
         nullptr},
        {"deleting row 3 (t3) after the other window deleted it",
         listOf({"t1", "t2"}),
         [this] {
             window->pdelete3Click(f().pdelete3);
             window->pdeleteyesClick(f().pdeleteyes);
         },
         {"t1", "t2"},
         nullptr},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        QDir::setCurrent(folder());
        QDir(folder() + "/data").removeRecursively();
        startThenOtherWindowWrites(r.other);
        messages.clear();
        r.act();
        EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
        EXPECT_EQ(titlesOnDisk(), r.expected);
        EXPECT_EQ(shownTitles(), r.expected) << "the page shows the list the file holds";
        EXPECT_EQ(f().llib1->caption(), QString::fromStdString(r.expected.front()));
        EXPECT_EQ(f().lsavenext->caption(), QString::number(r.expected.size()));
        // Only this window's entry holds this window's method; every other keeps "<input>".
        for (int k = 1; k <= saved_count; ++k) {
            const bool mine =
                r.new_method_at != nullptr && saved_solutions[saved_field_title][k] == r.new_method_at;
            EXPECT_EQ(saved_solutions[saved_field_tagged_text][k] == "<input>", !mine) << k;
        }
    }
}

// The other window holds the data folder's lock while it saves "A1" (the list read, 300 ms of
// writing, the lock let go): this window's save of "B1" waits for it and then adds to A1.
TEST_F(TwoWindowsTest, ASaveWaitsForTheOtherWindowsSave) {
    startThenOtherWindowWrites(listOf({"t1", "t2", "t3"}));
    const QString list = QDir::current().absoluteFilePath(QString::fromLatin1(files::saved_solutions_file));
    std::atomic<bool> held{false};
    std::thread other([&] {
        files::folder_lock lock(list, 1000);
        held = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        QFile file(list);
        if (file.open(QIODevice::WriteOnly))
            file.write(listOf({"A1", "t1", "t2", "t3"}));
    });
    while (!held)
        std::this_thread::yield();
    saveAs(QStringLiteral("B1"));
    other.join();
    EXPECT_EQ(titlesOnDisk(), (std::vector<std::string>{"B1", "A1", "t1", "t2", "t3"}));
    EXPECT_EQ(shownTitles(), (std::vector<std::string>{"B1", "A1", "t1", "t2", "t3"}));
}
