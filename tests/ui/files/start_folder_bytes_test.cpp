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

#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace engine;

namespace {

// A file's bytes, named by its path's bytes; "(none)" when there is no file.
QByteArray rawBytes(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return "(none)";
    QByteArray bytes;
    char buffer[65536];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, n);
    ::close(fd);
    return bytes;
}

void rawWrite(const QByteArray& path, const QByteArray& bytes) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << path.toStdString();
    ASSERT_EQ(::write(fd, bytes.constData(), static_cast<std::size_t>(bytes.size())), bytes.size());
    ::close(fd);
}

bool rawExists(const QByteArray& path) {
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0;
}

// Removes a tree that the toolkit, which names files by text, could not remove.
void removeTree(const QByteArray& path) {
    ::nftw(
        path.constData(),
        [](const char* name, const struct stat*, int kind, struct FTW*) {
            return kind == FTW_DP ? ::rmdir(name) : ::unlink(name);
        },
        16, FTW_DEPTH | FTW_PHYS);
}

} // namespace

class StartFolderBytesTest : public FilesTest {
protected:
    void TearDown() override {
        QDir::setCurrent(folder()); // out of the folder before it goes
        removeTree(start_folder);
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
    rawWrite(data() + "/Tamrel_mt.ldr", list);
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
    const QByteArray saved = rawBytes(data() + "/Tamrel_mt.ldr");
    EXPECT_TRUE(saved.startsWith("4\r\nAssay 75 mm\r\n")) << saved.left(40).toStdString();
    EXPECT_TRUE(saved.endsWith(list.mid(3))) << "the three translations kept as they were";
    EXPECT_FALSE(rawExists(start_folder + "/Tamrel_mt.ldr")) << "no new list in the start folder";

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
    rawWrite(data() + "/lcphases.txt", "Vantor C18\r\nLumar C8\r\n");
    using library_text::neutrals;
    using library_text::replaced;
    rawWrite(data() + "/a neutrals.mlc", QByteArray(neutrals));
    // A library named in Latin-1 too ("säure" with the byte e4).
    rawWrite(data() + "/s\xe4ure.mlc",
             replaced(replaced(neutrals, "Test neutrals", "Test acids"), "uracil", "benzoic acid").c_str());
    rawWrite(data() + "/Surm_MT_glossary.rtf",
             "{\\rtf1\\ansi Dwell volume: the volume from mixer to column.}");
    rawWrite(start_folder + "/README.md", "# Method translator\n");
    ASSERT_EQ(::mkdir((start_folder + "/share").constData(), 0755), 0);
    rawWrite(start_folder + "/share/Tamrel_mt.ldr", "x\r\n" + savedFile(2).mid(3)); // its count damaged
    ASSERT_EQ(::symlink("../share/Tamrel_mt.ldr", (data() + "/Tamrel_mt.ldr").constData()), 0);
    enterStartFolder();

    start();
    ASSERT_EQ(messages.size(), 1u) << "the damaged list";
    EXPECT_TRUE(messages[0].contains("It is kept unchanged as \"Tamrel_mt.ldr.damaged\"."))
        << messages[0].toStdString();
    EXPECT_EQ(rawBytes(data() + "/Tamrel_mt.ldr.damaged"), "x\r\n" + savedFile(2).mid(3));
    EXPECT_EQ(rawBytes(start_folder + "/share/Tamrel_mt.ldr"), savedFile(2)) << "rewritten through the link";
    EXPECT_EQ(titles(), (std::vector<std::string>{"t1", "t2"}));

    // A save through the link: the shared list takes it, and the link stays.
    messages.clear();
    saveAs(QStringLiteral("Shared"));
    EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
    EXPECT_TRUE(rawBytes(start_folder + "/share/Tamrel_mt.ldr").startsWith("3\r\nShared\r\n"));
    struct stat entry {};
    ASSERT_EQ(::lstat((data() + "/Tamrel_mt.ldr").constData(), &entry), 0);
    EXPECT_TRUE(S_ISLNK(entry.st_mode));

    // The default method: saved there, and read at the next start.
    engine_state->lengths[1] = 75;
    window->SpeedButton4Click(f().pfcorg);
    window->psavedefaultClick(f().psavedefault);
    EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
    EXPECT_TRUE(rawBytes(data() + "/default mt.ldr").contains("<le>75</le>"));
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
