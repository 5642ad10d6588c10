// A program started in a folder whose name is no UTF-8, as folders on an old share are named in
// Latin-1 ("donn\xe9es"): the data folder in it, and every file of that data folder, is reached by the
// bytes the system gives, never by a name made into text and back.
#include "files_fixture.h"

#include "files/glossary.h"
#include "files/library_state.h"
#include "library_text.h"
#include "main/application_forms.h"
#include "ui_glossary.h"

#include <QUrl>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Removes what a folder holds, at any depth: by each folder's descriptor, as no path may be longer
// than 4096 bytes and the toolkit, which names files by text, could not name these.
void removeContents(int folder) {
    DIR* dir = ::fdopendir(::dup(folder));
    if (dir == nullptr)
        return;
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    ::closedir(dir);
    for (const std::string& name : names) {
        const int inner = ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (inner < 0) {
            ::unlinkat(folder, name.c_str(), 0);
            continue;
        }
        removeContents(inner);
        ::close(inner);
        ::unlinkat(folder, name.c_str(), AT_REMOVEDIR);
    }
}

// Makes the folder `name` in `parent` and opens it.
int makeFolder(int parent, const QByteArray& name) {
    if (::mkdirat(parent, name.constData(), 0755) != 0)
        return -1;
    return ::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// A file written and read by the bytes of its name, in the folder open as `folder` (AT_FDCWD: the
// current folder); "(none)" is read when there is no file.
void writeAt(int folder, const QByteArray& name, const QByteArray& bytes) {
    const int fd = ::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << name.toStdString();
    ASSERT_EQ(::write(fd, bytes.constData(), static_cast<std::size_t>(bytes.size())), bytes.size());
    ::close(fd);
}

QByteArray bytesAt(int folder, const QByteArray& name) {
    const int fd = ::openat(folder, name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return "(none)";
    QByteArray bytes;
    char buffer[65536];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, n);
    ::close(fd);
    return bytes;
}

// The same folder, by device and file number.
bool sameFolder(int a, int b) {
    struct stat sa {
    }, sb{};
    return ::fstat(a, &sa) == 0 && ::fstat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

} // namespace

class StartFolderBytesTest : public FilesTest {
protected:
    void TearDown() override {
        QDir::setCurrent(folder()); // out of the folders before they go
        if (const int here = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC); here >= 0) {
            removeContents(here);
            ::close(here);
        }
        FilesTest::TearDown();
    }

    // The folder "donn\xe9es" (Latin-1) in the test's folder, with a data folder; the test's process
    // then stands in it, as a program started there.
    void makeStartFolder() {
        start_folder = QFile::encodeName(folder()) + "/donn\xe9"
                                                     "es";
        ASSERT_EQ(::mkdir(start_folder.constData(), 0755), 0);
        ASSERT_EQ(::mkdir(data().constData(), 0755), 0);
    }
    void enterStartFolder() { ASSERT_EQ(::chdir(start_folder.constData()), 0); }

    QByteArray data() const { return start_folder + "/data"; }

    // Three translations of 150, 100 and 50 mm columns, saved by the program in an ordinary data folder.
    QByteArray threeTranslations() {
        startInDataFolder();
        for (const int length : {150, 100, 50}) {
            engine_state->lengths[1] = length;
            saveAs(QStringLiteral("Assay %1 mm").arg(length));
        }
        const QByteArray list = bytesOf(files::saved_solutions_file);
        window.reset();
        QDir::setCurrent(folder());
        return list;
    }

    QByteArray start_folder;
};

// The user's sequence: started in the folder with the three translations in its data folder, the
// program lists them without a word, loads one, and saves the next into that data folder.
TEST_F(StartFolderBytesTest, TheTranslationsOfADataFolderInALatin1FolderAreListedLoadedAndSavedThere) {
    const QByteArray list = threeTranslations();
    ASSERT_TRUE(list.startsWith("3\r\n"));
    makeStartFolder();
    writeAt(AT_FDCWD, data() + "/Tamrel_mt.ldr", list);
    enterStartFolder();
    messages.clear();
    start();
    EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
    char here[4096];
    ASSERT_NE(::getcwd(here, sizeof here), nullptr);
    EXPECT_EQ(QByteArray(here), data()) << "the data folder is the current folder";
    ASSERT_EQ(saved_count, 3);
    EXPECT_EQ(f().llib1->caption(), "Assay 50 mm");
    EXPECT_EQ(f().llib2->caption(), "Assay 100 mm");
    EXPECT_EQ(f().llib3->caption(), "Assay 150 mm");

    window->llib2Click(f().llib2);
    EXPECT_EQ(f().ltitle->caption(), "Assay 100 mm");
    EXPECT_EQ(engine_state->lengths[1], 100);

    engine_state->lengths[1] = 75;
    saveAs(QStringLiteral("Assay 75 mm"));
    EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
    const QByteArray saved = bytesAt(AT_FDCWD, data() + "/Tamrel_mt.ldr");
    EXPECT_TRUE(saved.startsWith("4\r\nAssay 75 mm\r\n")) << saved.left(40).toStdString();
    EXPECT_TRUE(saved.endsWith(list.mid(3))) << "the three translations kept as they were";
    EXPECT_EQ(bytesAt(AT_FDCWD, start_folder + "/Tamrel_mt.ldr"), "(none)")
        << "no new list in the start folder";

    // Started again there, the four are listed.
    start();
    EXPECT_EQ(saved_count, 4);
    EXPECT_EQ(f().llib1->caption(), "Assay 75 mm");
}

// Every other file of such a data folder: the default method saved and read at the next start, the
// phase list with the libraries of the phase listed and loaded (one of them named in Latin-1 itself), the
// glossary, the read-me beside the data folder that the product-page buttons open, a list reached through a
// link in the data folder (which stays a link), and the copy of a damaged list kept beside it.
TEST_F(StartFolderBytesTest, EveryFileOfADataFolderInALatin1FolderIsReachedByItsBytes) {
    makeStartFolder();
    writeAt(AT_FDCWD, data() + "/lcphases.txt", "Vantor C18\r\nLumar C8\r\n");
    using library_text::neutrals;
    using library_text::replaced;
    writeAt(AT_FDCWD, data() + "/a neutrals.mlc", QByteArray(neutrals));
    // A library named in Latin-1 too ("säure" with the byte e4).
    writeAt(AT_FDCWD, data() + "/s\xe4ure.mlc",
            replaced(replaced(neutrals, "Test neutrals", "Test acids"), "uracil", "benzoic acid").c_str());
    writeAt(AT_FDCWD, data() + "/Surm_MT_glossary.rtf",
            "{\\rtf1\\ansi Dwell volume: the volume from mixer to column.}");
    writeAt(AT_FDCWD, start_folder + "/README.md", "# Method translator\n");
    ASSERT_EQ(::mkdir((start_folder + "/share").constData(), 0755), 0);
    writeAt(AT_FDCWD, start_folder + "/share/Tamrel_mt.ldr",
            "x\r\n" + savedFile(2).mid(3)); // its count damaged
    ASSERT_EQ(::symlink("../share/Tamrel_mt.ldr", (data() + "/Tamrel_mt.ldr").constData()), 0);
    enterStartFolder();

    start();
    ASSERT_EQ(messages.size(), 1u) << "the damaged list";
    EXPECT_TRUE(messages[0].contains("It is kept unchanged as \"Tamrel_mt.ldr.damaged\"."))
        << messages[0].toStdString();
    EXPECT_EQ(bytesAt(AT_FDCWD, data() + "/Tamrel_mt.ldr.damaged"), "x\r\n" + savedFile(2).mid(3));
    EXPECT_EQ(bytesAt(AT_FDCWD, start_folder + "/share/Tamrel_mt.ldr"), savedFile(2))
        << "rewritten through the link";
    EXPECT_EQ(titles(), (std::vector<std::string>{"t1", "t2"}));

    // A save through the link: the shared list takes it, and the link stays.
    messages.clear();
    saveAs(QStringLiteral("Shared"));
    EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
    EXPECT_TRUE(bytesAt(AT_FDCWD, start_folder + "/share/Tamrel_mt.ldr").startsWith("3\r\nShared\r\n"));
    struct stat entry {};
    ASSERT_EQ(::lstat((data() + "/Tamrel_mt.ldr").constData(), &entry), 0);
    EXPECT_TRUE(S_ISLNK(entry.st_mode));

    // The default method: saved there, and read at the next start.
    engine_state->lengths[1] = 75;
    window->SpeedButton4Click(f().pfcorg);
    window->psavedefaultClick(f().psavedefault);
    EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
    EXPECT_TRUE(bytesAt(AT_FDCWD, data() + "/default mt.ldr").contains("<le>75</le>"));
    messages.clear();
    start();
    EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
    EXPECT_EQ(engine_state->lengths[1], 75);

    // The phase list and the library of the phase.
    results_ready = false;
    window->get_lcphases(window.get());
    EXPECT_EQ(items_of(f().cphase3), (QStringList{"Vantor C18", "Lumar C8"}));
    EXPECT_EQ(items_of(f().cdesign), (QStringList{"Test neutrals", "Test acids"}));
    EXPECT_EQ(library_record->lib_compound_count, 2);
    EXPECT_EQ(library_record->lib_name[1], "uracil");
    f().cdesign->setItemIndex(1);
    window->cdesignChange(f().cdesign);
    EXPECT_EQ(library_record->lib_name[1], "benzoic acid");

    // The glossary shows its terms, and the product page is the read-me beside the data folder.
    window->helpbtnClick(f().helpbtn);
    TForm4* glossary = application_forms().last<TForm4>();
    ASSERT_NE(glossary, nullptr);
    EXPECT_TRUE(glossary->loadProblem().isEmpty()) << glossary->loadProblem().toStdString();
    EXPECT_TRUE(glossary->form()->RichEdit1->toPlainText().contains("Dwell volume"));
    std::vector<QString> opened;
    const auto previous = toolkit::setOpenUrlHook([&](const QString& address) {
        opened.push_back(address);
        return true;
    });
    glossary->Panel117Click(glossary->form()->Panel117);
    toolkit::setOpenUrlHook(previous);
    glossary->close();
    EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
    ASSERT_EQ(opened.size(), 1u);
    const QUrl page(opened[0]);
    EXPECT_EQ(page.toEncoded(), "file://" + (start_folder + "/README.md").toPercentEncoding("/"));
    EXPECT_TRUE(opened[0].endsWith("/donn%E9es/README.md")) << opened[0].toStdString();
}

// The ways a laboratory reaches such a data folder: started in a folder reached through a link, a data
// folder that is itself a link into the Latin-1 folder, a folder name of the longest a name may be
// (255 bytes), and a start folder deeper than the 4096 bytes any one path may hold. In each the two
// translations of the list are listed without a word, and a save goes into that list.
TEST_F(StartFolderBytesTest, ADataFolderReachedThroughLinksOrAtTheLongestNamesIsReadAndSavedThere) {
    struct places {
        int start = -1; // the folder the program is started from
        int data = -1;  // the data folder its "data" leads to
    };
    const QByteArray latin1 = "donn\xe9"
                              "es";
    struct row {
        const char* name;
        std::function<places(int test_folder)> make;
    } rows[] = {
        {"the start folder reached through a link",
         [&](int top) {
             places p;
             p.start = makeFolder(top, latin1);
             p.data = makeFolder(p.start, "data");
             ::symlinkat(latin1.constData(), top, "link to the share");
             ::close(p.start);
             p.start = ::openat(top, "link to the share", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
             return p;
         }},
        {"a data folder that is a link into the Latin-1 folder",
         [&](int top) {
             places p;
             const int share = makeFolder(top, latin1);
             p.data = makeFolder(share, "data");
             ::close(share);
             p.start = makeFolder(top, "start");
             ::symlinkat(("../" + latin1 + "/data").constData(), p.start, "data");
             return p;
         }},
        {"a folder name of 255 bytes",
         [&](int top) {
             places p;
             p.start = makeFolder(top, latin1 + QByteArray(255 - latin1.size(), '\xe9'));
             p.data = makeFolder(p.start, "data");
             return p;
         }},
        {"a start folder deeper than 4096 bytes",
         [&](int top) {
             places p;
             p.start = ::dup(top);
             for (int level = 0; level < 20; ++level) { // 20 names of 250 bytes
                 const int next = makeFolder(p.start, latin1 + QByteArray(243, 'a' + level));
                 ::close(p.start);
                 p.start = next;
             }
             p.data = makeFolder(p.start, "data");
             return p;
         }},
    };
    int n = 0;
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        QDir::setCurrent(folder());
        const QByteArray own = "row " + QByteArray::number(++n);
        const int top = makeFolder(AT_FDCWD, own);
        ASSERT_GE(top, 0);
        const places p = r.make(top);
        ASSERT_GE(p.start, 0);
        ASSERT_GE(p.data, 0);
        writeAt(p.data, files::saved_solutions_file, savedFile(2));
        ASSERT_EQ(::fchdir(p.start), 0);
        messages.clear();
        start();
        EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
        const int here = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        EXPECT_TRUE(sameFolder(here, p.data)) << "the data folder is the current folder";
        ::close(here);
        EXPECT_EQ(titles(), (std::vector<std::string>{"t1", "t2"}));
        saveAs(QStringLiteral("Assay"));
        EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
        EXPECT_TRUE(bytesAt(p.data, files::saved_solutions_file).startsWith("3\r\nAssay\r\n"));
        EXPECT_EQ(bytesAt(p.start, files::saved_solutions_file), "(none)") << "no list in the start folder";
        ::close(p.start);
        ::close(p.data);
        ::close(top);
    }
}
