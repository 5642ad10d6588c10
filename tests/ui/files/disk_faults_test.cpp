// Saving translations and the default method when the disk fails: a full disk, a drive error, a
// read-only file or data folder, a data folder removed while the program runs, and a list that cannot
// be read. Each failed save says why in plain words and leaves every translation saved before readable.
#include "files_fixture.h"
#include "ordinary_user.h"

#include "files/data_files.h"
#include "files/saved_solutions.h"

#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <vector>

using namespace engine;

namespace {

// The disk calls of a save with one of them failing with `error`. A failing write first puts parts of
// what it is asked on the disk, one call each: a part n > 0 is n bytes, a part -k all but the last k
// bytes asked. Such a short write succeeds and leaves errno 0 (a system call that succeeds need not
// set it).
files::disk_calls failing(const std::string& call, int error, std::vector<long> parts = {}) {
    files::disk_calls calls = files::system_disk_calls();
    if (call == "write")
        calls.write = [error, parts, next = std::size_t{0}](int fd, const char* data,
                                                            std::size_t size) mutable -> long {
            if (next == parts.size()) {
                errno = error;
                return -1;
            }
            const long part = parts[next++];
            const long asked = static_cast<long>(size);
            const long n =
                ::write(fd, data, static_cast<std::size_t>(std::min(asked, part > 0 ? part : asked + part)));
            errno = 0;
            return n;
        };
    if (call == "sync")
        calls.sync = [error](int) {
            errno = error;
            return -1;
        };
    if (call == "close")
        calls.close = [error](int fd) {
            ::close(fd);
            errno = error; // reported by the close, as a network disk does
            return -1;
        };
    if (call == "rename")
        calls.rename = [error](const char*, const char*) {
            errno = error;
            return -1;
        };
    return calls;
}

// The disk calls of saves stopped as a killed one stops, before their rename: each leaves its
// temporary file, whose name goes into `temporaries`.
files::disk_calls stopped_before_rename(std::vector<QString>& temporaries) {
    files::disk_calls calls = files::system_disk_calls();
    calls.rename = [&temporaries](const char* from, const char*) {
        temporaries.push_back(QFile::decodeName(from));
        return 0;
    };
    return calls;
}

mode_t mode_of(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// The names in a folder, temporary files of a failed save included.
QStringList names_in(const QString& folder) {
    return QDir(folder).entryList(
        QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class DiskFaultTest : public FilesTest {
protected:
    void TearDown() override {
        files::set_disk_calls(files::system_disk_calls());
        QFile::setPermissions(dataFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        FilesTest::TearDown();
    }

    QString dataFolder() const { return folder() + "/data"; }

    // Three saved translations and a saved default method, written through the window.
    void startWithThreeSaved() {
        writeDataFile(files::saved_solutions_file, savedFile(3));
        startInDataFolder();
        window->SpeedButton4Click(f().pfcorg);
        window->psavedefaultClick(f().psavedefault);
        ASSERT_TRUE(QFile::exists(files::default_method_file));
        ASSERT_EQ(saved_count, 3);
    }

    std::size_t newMessages(std::size_t since) const { return messages.size() - since; }
};

TEST_F(DiskFaultTest, AFailedSaveSaysWhyAndKeepsEveryEarlierTranslation) {
    struct row {
        const char* name;
        std::function<void()> fault;
        std::function<void()> mend;
        const char* words; // in the message; {folder} stands for the data folder
    };
    const auto seam = [](std::string call, int error, std::vector<long> parts = {}) {
        return [=] { files::set_disk_calls(failing(call, error, parts)); };
    };
    const auto no_seam = [] { files::set_disk_calls(files::system_disk_calls()); };
    const auto file_mode = [](mode_t mode) {
        return [mode] {
            for (const char* name : {files::saved_solutions_file, files::default_method_file})
                ASSERT_EQ(::chmod(name, mode), 0);
        };
    };
    const auto folder_mode = [this](mode_t mode) {
        return [this, mode] { ASSERT_EQ(::chmod(QFile::encodeName(dataFolder()), mode), 0); };
    };
    const row rows[] = {
        {"disk full at the first write", seam("write", ENOSPC), no_seam, "the disk is full"},
        {"disk full half way through the file", seam("write", ENOSPC, {40}), no_seam, "the disk is full"},
        // A write that takes one byte goes on with the next; one that takes part of the rest is asked
        // for what is left after it, and not a byte more.
        {"disk full after one byte", seam("write", ENOSPC, {1}), no_seam, "the disk is full"},
        {"disk full after two short writes in a row", seam("write", ENOSPC, {40, -1}), no_seam,
         "the disk is full"},
        {"disk full when the data reach the disk", seam("sync", ENOSPC), no_seam, "the disk is full"},
        {"quota exceeded when the file is closed", seam("close", EDQUOT), no_seam, "the disk is full"},
        {"drive error when the data reach the disk", seam("sync", EIO), no_seam,
         "the disk reported a write error"},
        {"drive error when the file is closed", seam("close", EIO), no_seam,
         "the disk reported a write error"},
        {"file replaced by another program", seam("rename", EBUSY), no_seam, "the system reported"},
        {"disk made read-only", seam("rename", EROFS), no_seam,
         "the data folder \"{folder}\" is on a read-only disk"},
        {"write permission taken away", seam("rename", EACCES), no_seam,
         "this user is not allowed to write in the data folder \"{folder}\""},
        {"write not permitted", seam("sync", EPERM), no_seam,
         "this user is not allowed to write in the data folder \"{folder}\""},
        {"data folder gone before the rename", seam("rename", ENOENT), no_seam,
         "the data folder \"{folder}\" no longer exists"},
        {"too many files open in the program", seam("close", EMFILE), no_seam, "too many files are open"},
        {"too many files open in the system", seam("sync", ENFILE), no_seam, "too many files are open"},
        {"read-only file", file_mode(0444), file_mode(0644), "is read-only"},
        {"read-only data folder", folder_mode(0555), folder_mode(0755),
         "the data folder \"{folder}\" is read-only"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        QDir::setCurrent(folder());
        QDir(dataFolder()).removeRecursively();
        startWithThreeSaved();
        const QByteArray saved = bytesOf(files::saved_solutions_file);
        const QByteArray method = bytesOf(files::default_method_file);
        const QStringList names = names_in(dataFolder());
        const mode_t usual = mode_of(files::saved_solutions_file);
        EXPECT_EQ(mode_of(files::default_method_file), usual) << "a new file gets the usual permissions";
        waits.clear();
        r.fault();
        const mode_t modes[] = {mode_of(files::saved_solutions_file), mode_of(files::default_method_file)};

        const std::size_t before = messages.size();
        saveAs(QStringLiteral("new"));
        window->pdelete2Click(f().pdelete2);
        window->pdeleteyesClick(f().pdeleteyes);
        window->SpeedButton4Click(f().pfcorg);
        window->psavedefaultClick(f().psavedefault);
        ASSERT_EQ(newMessages(before), 3u);
        const QString words = QString::fromLatin1(r.words).replace("{folder}", QDir::currentPath());
        for (std::size_t m = before; m < messages.size(); ++m) {
            SCOPED_TRACE(messages[m].toStdString());
            EXPECT_TRUE(messages[m].contains(words));
            EXPECT_FALSE(messages[m].contains("Unknown error"));
        }
        EXPECT_TRUE(messages[before].contains("Tamrel_mt.ldr"));
        EXPECT_TRUE(messages[before + 2].contains("default mt.ldr"));
        EXPECT_TRUE(waits.empty()) << "no confirmation of a save that failed";
        EXPECT_EQ(titles(), (std::vector<std::string>{"t1", "t2", "t3"}));
        EXPECT_EQ(bytesOf(files::saved_solutions_file), saved);
        EXPECT_EQ(bytesOf(files::default_method_file), method);
        EXPECT_EQ(mode_of(files::saved_solutions_file), modes[0]);
        EXPECT_EQ(mode_of(files::default_method_file), modes[1]);
        EXPECT_EQ(names_in(dataFolder()), names) << "no temporary file is left behind";

        // Once the fault is mended, the next save keeps the earlier translations too.
        r.mend();
        saveAs(QStringLiteral("after"));
        EXPECT_EQ(newMessages(before), 3u);
        EXPECT_EQ(mode_of(files::saved_solutions_file), usual)
            << "the new file keeps the old one's permissions";
        start();
        EXPECT_EQ(titles(), (std::vector<std::string>{"after", "t1", "t2", "t3"}));
    }
}

// A list saved for the first time gets the permissions any new file of the user gets: read and write
// for all, less what the user's file-creation mask takes away (022: 0644, 077: 0600).
TEST_F(DiskFaultTest, ANewListGetsThePermissionsOfANewFileOfTheUser) {
    startInDataFolder();
    for (const auto& [mask, mode] : {std::pair<mode_t, mode_t>{022, 0644}, {077, 0600}, {0, 0666}}) {
        SCOPED_TRACE(mask);
        ASSERT_TRUE(QFile::remove(files::saved_solutions_file) ||
                    !QFile::exists(files::saved_solutions_file));
        files::set_saved_entries({});
        const mode_t before = ::umask(mask);
        saveAs(QStringLiteral("first"));
        ::umask(before);
        EXPECT_EQ(mode_of(files::saved_solutions_file), mode);
    }
}

// The user removes the data folder while the program runs, then saves.
TEST_F(DiskFaultTest, ASaveIntoARemovedDataFolderNamesTheFolder) {
    startWithThreeSaved();
    const QString data = QDir::currentPath();
    ASSERT_TRUE(QDir(data).removeRecursively());
    const std::size_t before = messages.size();
    saveAs(QStringLiteral("new"));
    window->SpeedButton4Click(f().pfcorg);
    window->psavedefaultClick(f().psavedefault);
    ASSERT_EQ(newMessages(before), 2u);
    for (std::size_t m = before; m < messages.size(); ++m) {
        SCOPED_TRACE(messages[m].toStdString());
        EXPECT_TRUE(messages[m].contains("the data folder \"" + data + "\" no longer exists"));
    }
    EXPECT_EQ(titles(), (std::vector<std::string>{"t1", "t2", "t3"}));
    EXPECT_TRUE(waits.empty());
    EXPECT_FALSE(QDir(data).exists()) << "nothing is written in its place";
}

// A list kept elsewhere through a link: the save writes where the link points and the link stays.
TEST_F(DiskFaultTest, AListReachedThroughALinkIsWrittenWhereTheLinkPoints) {
    QDir(folder()).mkpath(QStringLiteral("elsewhere"));
    QFile list(folder() + "/elsewhere/list.ldr");
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write(savedFile(2));
    list.close();
    QDir(folder()).mkpath(QStringLiteral("data"));
    ASSERT_EQ(::symlink("../elsewhere/list.ldr", QFile::encodeName(dataFolder() + "/Tamrel_mt.ldr")), 0);
    startInDataFolder();
    ASSERT_EQ(saved_count, 2);
    // A save of the list stopped before its rename left its temporary file beside the list, and a start
    // stopped while it copied the list aside as damaged left its own beside the link.
    for (const QString& stopped : {folder() + "/elsewhere/list.ldr.unfinished-save-k1L2m3",
                                   dataFolder() + "/Tamrel_mt.ldr.unfinished-save-n4P5q6"}) {
        QFile leftover(stopped);
        ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    }
    saveAs(QStringLiteral("new"));
    EXPECT_TRUE(QFileInfo(files::saved_solutions_file).isSymLink());
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    EXPECT_TRUE(list.readAll().startsWith("3\r\nnew\r\n"));
    EXPECT_EQ(names_in(folder() + "/elsewhere"), QStringList{"list.ldr"}) << "the leftover goes";
    EXPECT_EQ(names_in(dataFolder()), QStringList{"Tamrel_mt.ldr"}) << "the leftover goes";

    // A save stopped before its rename leaves its temporary file beside the list, not beside the link,
    // and the next save removes it there.
    std::vector<QString> temporaries;
    files::set_disk_calls(stopped_before_rename(temporaries));
    saveAs(QStringLiteral("stopped"));
    files::set_disk_calls(files::system_disk_calls());
    ASSERT_EQ(temporaries.size(), 1u);
    const QFileInfo temporary(temporaries[0]);
    EXPECT_EQ(temporary.absoluteDir(), QDir(folder() + "/elsewhere")) << temporaries[0].toStdString();
    EXPECT_TRUE(temporary.fileName().startsWith("list.ldr.unfinished-save-")) << temporaries[0].toStdString();
    EXPECT_EQ(names_in(folder() + "/elsewhere").size(), 2);
    saveAs(QStringLiteral("after"));
    EXPECT_EQ(names_in(folder() + "/elsewhere"), QStringList{"list.ldr"}) << "the leftover goes";
    EXPECT_EQ(names_in(dataFolder()), QStringList{"Tamrel_mt.ldr"});
}

// A real full disk: the data folder on a small file system of its own, filled up before the save.
// Only where this test may mount one (root with the right to make a private mount table).
TEST_F(DiskFaultTest, ASaveOntoAFullDiskKeepsTheList) {
    QDir(folder()).mkpath(QStringLiteral("data"));
    const QByteArray data = QFile::encodeName(dataFolder());
    if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", data.constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no small file system can be made here; the writer's seam covers a full disk";
    struct unmount {
        QByteArray at;
        ~unmount() { ::umount2(at.constData(), MNT_DETACH); }
    } unmount_at_end{data};

    writeDataFile(files::saved_solutions_file, savedFile(3));
    startInDataFolder();
    const QByteArray saved = bytesOf(files::saved_solutions_file);
    {
        QFile filler(QStringLiteral("filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
    }
    const std::size_t before = messages.size();
    saveAs(QStringLiteral("new"));
    ASSERT_EQ(newMessages(before), 1u);
    EXPECT_TRUE(messages[before].contains("the disk is full")) << messages[before].toStdString();
    EXPECT_EQ(bytesOf(files::saved_solutions_file), saved);
    EXPECT_EQ(titles(), (std::vector<std::string>{"t1", "t2", "t3"}));

    ASSERT_TRUE(QFile::remove(QStringLiteral("filler")));
    saveAs(QStringLiteral("new"));
    start();
    EXPECT_EQ(titles(), (std::vector<std::string>{"new", "t1", "t2", "t3"}));
}

// A list the user may not read (or that no one can read) is reported at start-up and never written
// over; once it can be read, the next save adds to its translations.
TEST_F(DiskFaultTest, AListThatCannotBeReadIsNeverWrittenOver) {
    struct row {
        const char* name;
        std::function<void()> fault;
        std::function<void()> mend;
        const char* reason;
        bool needs_ordinary_user;
    } rows[] = {{"no permission to read", [] { ASSERT_EQ(::chmod(files::saved_solutions_file, 0), 0); },
                 [] { ASSERT_EQ(::chmod(files::saved_solutions_file, 0666), 0); },
                 "this user is not allowed to read it", true},
                {"a folder of that name",
                 [] {
                     ASSERT_TRUE(QFile::rename(files::saved_solutions_file, "kept"));
                     ASSERT_TRUE(QDir().mkdir(files::saved_solutions_file));
                 },
                 [] {
                     ASSERT_TRUE(QDir().rmdir(files::saved_solutions_file));
                     ASSERT_TRUE(QFile::rename("kept", files::saved_solutions_file));
                 },
                 "it is a folder, not a file", false},
                {"a link that leads back to itself",
                 [] {
                     ASSERT_TRUE(QFile::rename(files::saved_solutions_file, "kept"));
                     ASSERT_EQ(::symlink(files::saved_solutions_file, files::saved_solutions_file), 0);
                 },
                 [] {
                     ASSERT_TRUE(QFile::remove(files::saved_solutions_file));
                     ASSERT_TRUE(QFile::rename("kept", files::saved_solutions_file));
                 },
                 "it is a link that leads back to itself", false}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        QDir::setCurrent(folder());
        QDir(dataFolder()).removeRecursively();
        writeDataFile(files::saved_solutions_file, savedFile(2));
        const QByteArray saved = savedFile(2);
        QDir::setCurrent(dataFolder());
        ASSERT_EQ(::chmod(files::saved_solutions_file, 0666), 0); // the ordinary user may write it
        r.fault();
        ASSERT_EQ(::chmod(QFile::encodeName(folder()), 0777), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(dataFolder()), 0777), 0);
        OrdinaryUser user;
        if (r.needs_ordinary_user && !user.ordinary()) {
            ADD_FAILURE() << "the test could not run as an ordinary user";
            continue;
        }
        messages.clear();
        waits.clear();
        start();
        ASSERT_EQ(messages.size(), 1u) << "reported once at start-up";
        EXPECT_TRUE(messages[0].contains("could not be read: " + QString::fromLatin1(r.reason)))
            << messages[0].toStdString();
        EXPECT_EQ(saved_count, 0);

        saveAs(QStringLiteral("new"));
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_TRUE(messages[1].contains("could not be read")) << messages[1].toStdString();
        EXPECT_TRUE(waits.empty()) << "no confirmation of a save that failed";

        // Mended, the next save reads the list first and adds to it.
        user.back();
        r.mend();
        EXPECT_EQ(bytesOf(files::saved_solutions_file), saved);
        OrdinaryUser again;
        saveAs(QStringLiteral("new"));
        EXPECT_EQ(titles(), (std::vector<std::string>{"new", "t1", "t2"}));
        again.back();
        start();
        EXPECT_EQ(titles(), (std::vector<std::string>{"new", "t1", "t2"}));
    }
}

// The user saves under the title of "t3", and while the overwrite question stands gives a new title
// instead, whose save fails on a full disk. The question about "t3" no longer stands: a Yes to it
// would put the method titled "new" in place of "t3". Once the disk has room, "new" is saved beside
// the three.
TEST_F(DiskFaultTest, ANewTitleTakesAwayTheOverwriteQuestionOfTheTitleBefore) {
    writeDataFile(files::saved_solutions_file, savedFile(3));
    startInDataFolder();
    saveAs(QStringLiteral("t3"));
    ASSERT_TRUE(f().psave->visible());
    files::set_disk_calls(failing("write", ENOSPC));
    const std::size_t before = messages.size();
    saveAs(QStringLiteral("new"));
    ASSERT_EQ(newMessages(before), 1u);
    EXPECT_TRUE(messages[before].contains("the disk is full")) << messages[before].toStdString();
    EXPECT_FALSE(f().psave->visible());
    EXPECT_EQ(f().ltitle->caption(), "new");

    files::set_disk_calls(files::system_disk_calls());
    saveAs(QStringLiteral("new"));
    start();
    EXPECT_EQ(titles(), (std::vector<std::string>{"new", "t1", "t2", "t3"}));
    EXPECT_EQ(saved_solutions[saved_field_tagged_text][4], "<input>") << "t3 as it was saved";
}

// A save makes the data folder's entry for its new file last too. With no standard input (as in CI or
// a start from a desktop launcher), the descriptor the system gives the folder for this is 0, and the
// folder is synced there all the same: at a save of the default method, which holds no lock on the
// folder, and at a save of a translation.
TEST_F(DiskFaultTest, TheDataFolderIsSyncedOnDescriptorZeroToo) {
    writeDataFile(files::saved_solutions_file, savedFile(3));
    startInDataFolder();
    struct stat data {};
    ASSERT_EQ(::stat(QFile::encodeName(dataFolder()).constData(), &data), 0);
    std::vector<int> folder_syncs; // the descriptors the data folder was synced on
    files::disk_calls calls = files::system_disk_calls();
    calls.sync = [&folder_syncs, data](int fd) {
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_ino == data.st_ino &&
            st.st_dev == data.st_dev)
            folder_syncs.push_back(fd);
        return ::fsync(fd);
    };
    files::set_disk_calls(calls);
    const StandardInputClosed closed;

    window->SpeedButton4Click(f().pfcorg);
    window->psavedefaultClick(f().psavedefault);
    EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
    EXPECT_EQ(folder_syncs, std::vector<int>{0}) << "the default method's save";

    folder_syncs.clear();
    saveAs(QStringLiteral("new"));
    EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
    EXPECT_EQ(folder_syncs.size(), 1u) << "the translation's save";
    EXPECT_EQ(saved_count, 4);
}

TEST_F(DiskFaultTest, AnUnreadableDefaultMethodIsReportedOnceAndNotUsed) {
    QDir(folder()).mkpath(QStringLiteral("data"));
    ASSERT_TRUE(QDir(dataFolder()).mkdir(files::default_method_file));
    start();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains("\"default mt.ldr\" could not be read: it is a folder, not a file"))
        << messages[0].toStdString();
    EXPECT_DOUBLE_EQ(engine_state->lengths[1], 150) << "the program's own default method";
}

// Fields read from the list are written again byte for byte when a later save rewrites the file:
// a zero-width no-break space in front, characters beyond the Latin ones, blanks at either end.
TEST_F(DiskFaultTest, EveryFieldOfAnEarlierTranslationIsWrittenAgainByteForByte) {
    const QByteArray entry =
        "\xEF\xBB\xBFGradient \xC2\xB5m\r\n" // U+FEFF in front of the title
        "\r\n"                               // the note, emptied by every save
        "  all compounds  \r\n"              // blanks at either end
        "01.02.2026\r\n"
        "Original       150mm x 4.6mm, 5.0\xCE\xBCm\r\n" // Greek mu
        "Translation  100mm x 3.0mm, 2.7\xCE\xBCm\r\n"
        "\xEF\xBB\xBF\xF0\x9F\xA7\xAA \xE2\x80\x93 \xE2\x80\x8B\r\n" // U+FEFF U+1F9EA U+2013 U+200B
        "<input>\r\n";
    writeDataFile(files::saved_solutions_file, "1\r\n" + entry);
    startInDataFolder();
    ASSERT_EQ(saved_count, 1);
    EXPECT_EQ(saved_solutions[saved_field_title][1], "\xEF\xBB\xBFGradient \xC2\xB5m");

    saveAs(QStringLiteral("new"));
    const QByteArray after = bytesOf(files::saved_solutions_file);
    EXPECT_TRUE(after.startsWith("2\r\n"));
    EXPECT_TRUE(after.endsWith(entry)) << "the earlier entry, byte for byte";

    window->pdelete1Click(f().pdelete1);
    window->pdeleteyesClick(f().pdeleteyes);
    EXPECT_EQ(bytesOf(files::saved_solutions_file), "1\r\n" + entry);
}

// A save stopped between writing its temporary file and putting it in place (the program killed)
// leaves the temporary file beside the list; the next start deletes it, and so does the next save.
// The user's own copies ("Tamrel_mt.ldr.backup", ".old123", ".201612"), names that only resemble the
// save's own, and files that are not plain files of this user or that a running save holds, are kept.
TEST_F(DiskFaultTest, TemporaryFilesOfStoppedSavesGoAtTheNextStartOrSave) {
    startWithThreeSaved();
    const QByteArray saved = bytesOf(files::saved_solutions_file);
    // A rename that never comes: the save stops as a killed one does.
    std::vector<QString> temporaries;
    files::set_disk_calls(stopped_before_rename(temporaries));
    saveAs(QStringLiteral("killed"));
    window->SpeedButton4Click(f().pfcorg);
    window->psavedefaultClick(f().psavedefault);
    files::set_disk_calls(files::system_disk_calls());
    ASSERT_EQ(temporaries.size(), 2u);
    for (const QString& t : temporaries)
        ASSERT_TRUE(QFile::exists(t)) << t.toStdString();
    EXPECT_EQ(bytesOf(files::saved_solutions_file), saved);

    const auto plain = [this](const char* name) { writeDataFile(name, "1\r\n"); };
    const char* const others[] = {
        // copies the user keeps beside the files, the leftovers of earlier versions among them
        "Tamrel_mt.ldr.backup", "Tamrel_mt.ldr.old123", "Tamrel_mt.ldr.201612", "default mt.ldr.backup",
        "Tamrel_mt.ldr.Q9z8Y7", "Tamrel_mt.ldr.damaged", "Tamrel_mt.ldr.unfinished",
        // names beside those of the temporary files
        "Tamrel_mt.ldr.unfinished-save-a1B2c", "Tamrel_mt.ldr.unfinished-save-a1B2c3d",
        "Tamrel_mt.ldr.unfinished-save-a1B-c3", "Tamrel_mt.ldr.unfinished-save.a1B2c3",
        "xTamrel_mt.ldr.unfinished-save-a1B2c3", "Other.ldr.unfinished-save-a1B2c3",
        "Tamrel_mt.ldr.unfinished-save-a1B2c3.bak",
        // a character just beside each range of letters and digits
        "Tamrel_mt.ldr.unfinished-save-a1B2c@", "Tamrel_mt.ldr.unfinished-save-a1B2c[",
        "Tamrel_mt.ldr.unfinished-save-a1B2c`", "Tamrel_mt.ldr.unfinished-save-a1B2c{",
        "Tamrel_mt.ldr.unfinished-save-a1B2c:", "Tamrel_mt.ldr.unfinished-save-a1B2c "};
    for (const char* name : others)
        plain(name);
    plain("Tamrel_mt.ldr.unfinished-save-Q9z8Y7"); // more leftovers of the same kind
    plain("Tamrel_mt.ldr.unfinished-save-AZaz09");
    ASSERT_TRUE(QDir(dataFolder()).mkdir("Tamrel_mt.ldr.unfinished-save-Folder"));
    ASSERT_TRUE(QFile::link("Other.ldr.unfinished-save-a1B2c3",
                            dataFolder() + "/Tamrel_mt.ldr.unfinished-save-Link01"));
    // A file of another user, whatever its name: only root can make one here.
    plain("Tamrel_mt.ldr.unfinished-save-Other1");
    const bool other_user =
        ::geteuid() == 0 && ::chown("Tamrel_mt.ldr.unfinished-save-Other1", 65534, 65534) == 0;
    if (!other_user)
        QFile::remove("Tamrel_mt.ldr.unfinished-save-Other1");
    // A save of another window of the program, still writing.
    plain("Tamrel_mt.ldr.unfinished-save-Busy01");
    const int busy = ::open("Tamrel_mt.ldr.unfinished-save-Busy01", O_RDONLY);
    ASSERT_GE(busy, 0);
    ASSERT_EQ(::flock(busy, LOCK_EX), 0);

    start();
    EXPECT_EQ(titles(), (std::vector<std::string>{"t1", "t2", "t3"}));
    QStringList kept = {"Tamrel_mt.ldr", "default mt.ldr", "Tamrel_mt.ldr.unfinished-save-Folder",
                        "Tamrel_mt.ldr.unfinished-save-Link01", "Tamrel_mt.ldr.unfinished-save-Busy01"};
    for (const char* name : others)
        kept << QString::fromLatin1(name);
    if (other_user)
        kept << "Tamrel_mt.ldr.unfinished-save-Other1";
    kept.sort();
    EXPECT_EQ(names_in(dataFolder()), kept);

    // A leftover found at the next save goes then.
    plain("Tamrel_mt.ldr.unfinished-save-r2D2c3");
    plain("default mt.ldr.unfinished-save-C3p0xx");
    ::close(busy);
    saveAs(QStringLiteral("after"));
    window->SpeedButton4Click(f().pfcorg);
    window->psavedefaultClick(f().psavedefault);
    kept.removeOne("Tamrel_mt.ldr.unfinished-save-Busy01");
    EXPECT_EQ(names_in(dataFolder()), kept);
    EXPECT_EQ(titles(), (std::vector<std::string>{"after", "t1", "t2", "t3"}));
}

// Another window's start or save clears the temporary files of stopped saves while this window writes
// the list, then while it copies a damaged list aside: the file being written is no leftover, and
// the save and the copy go through. A file that takes the copy's name meanwhile (another window,
// another program) is never replaced: the list is then not written over.
TEST_F(DiskFaultTest, AFileBeingWrittenIsLeftAloneByAnotherWindow) {
    startWithThreeSaved();
    // `meanwhile` runs once, when the first bytes go to the disk.
    const auto while_writing = [](std::function<void()> meanwhile) {
        files::disk_calls calls = files::system_disk_calls();
        calls.write = [meanwhile, done = false](int fd, const char* data, std::size_t size) mutable -> long {
            if (!done) {
                done = true;
                meanwhile();
            }
            return ::write(fd, data, size);
        };
        files::set_disk_calls(calls);
    };
    const auto other_window_clears_leftovers = [] {
        files::remove_save_leftovers(QString::fromLatin1(files::saved_solutions_file));
    };
    const auto start_on = [this](const QByteArray& list) {
        QDir::setCurrent(folder());
        writeDataFile(files::saved_solutions_file, list);
        messages.clear();
        start();
        files::set_disk_calls(files::system_disk_calls());
    };

    const std::size_t before = messages.size();
    while_writing(other_window_clears_leftovers);
    saveAs(QStringLiteral("new"));
    files::set_disk_calls(files::system_disk_calls());
    EXPECT_EQ(newMessages(before), 0u);
    EXPECT_EQ(titles(), (std::vector<std::string>{"new", "t1", "t2", "t3"}));
    EXPECT_TRUE(bytesOf(files::saved_solutions_file).startsWith("4\r\nnew\r\n"));
    EXPECT_EQ(names_in(dataFolder()), (QStringList{"Tamrel_mt.ldr", "default mt.ldr"}));

    const QByteArray damaged = "x\r\n" + savedFile(1).mid(3);
    while_writing(other_window_clears_leftovers);
    start_on(damaged);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains("It is kept unchanged as \"Tamrel_mt.ldr.damaged\"."))
        << messages[0].toStdString();
    EXPECT_EQ(bytesOf("Tamrel_mt.ldr.damaged"), damaged);
    EXPECT_EQ(bytesOf(files::saved_solutions_file), savedFile(1));

    // The next free name, ".damaged-2", taken while the copy is written.
    const QByteArray theirs = "another program's file\r\n";
    const QByteArray damaged_again = "y\r\n" + savedFile(1).mid(3);
    while_writing([&theirs] {
        QFile file(QStringLiteral("Tamrel_mt.ldr.damaged-2"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(theirs);
    });
    start_on(damaged_again);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains("It could not be kept as \"Tamrel_mt.ldr.damaged-2\""))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("so nothing is saved over it.")) << messages[0].toStdString();
    EXPECT_EQ(bytesOf("Tamrel_mt.ldr.damaged-2"), theirs) << "never replaced";
    EXPECT_EQ(bytesOf(files::saved_solutions_file), damaged_again) << "not written over";
    EXPECT_EQ(names_in(dataFolder()), (QStringList{"Tamrel_mt.ldr", "Tamrel_mt.ldr.damaged",
                                                   "Tamrel_mt.ldr.damaged-2", "default mt.ldr"}))
        << "nothing of the copy is left behind";
}

// A data folder on a file system that cannot rename a file without replacing one (it refuses with
// EINVAL; a system without the call with ENOSYS), as some network disks: the copy of a damaged list
// takes its name as a second name of its temporary file, which then goes; the copy is kept and the
// list rewritten with the translation that reads cleanly. A network disk whose answer is lost makes
// the second name and reports it taken when the request is sent again: the name is the copy's own, and
// the copy is kept too (it was reported not kept, and the list never rewritten). A disk that refuses
// second names, or a name another program took meanwhile, keeps nothing: no part of the copy stays,
// the message says so and the list is not written over. A rename refused for another reason is no
// limit of the file system: no second name is asked for. A list of which no translation reads (its line
// ends LF CR, each read as two) is kept as well and not rewritten, with no temporary name left beside it.
TEST_F(DiskFaultTest, ADamagedListIsKeptOnADiskThatCannotRenameWithoutReplacing) {
    struct row {
        const char* name;
        int refused;      // why the rename that replaces nothing is refused
        int link_refused; // the second name refused with this error; 0: asked of the disk
        bool lost_answer; // the disk makes the second name, and the link reports it taken
        bool taken;       // another program's file takes the name before the second name is asked for
        bool kept;
        bool nothing_reads = false;
    };
    const row rows[] = {
        {"the file system cannot", EINVAL, 0, false, false, true},
        {"the file system cannot, and no translation reads", EINVAL, 0, false, false, true, true},
        {"the system has no such call", ENOSYS, 0, false, false, true},
        {"the answer to the second name lost", EINVAL, 0, true, false, true},
        {"the file system has no second names", EINVAL, EPERM, false, false, false},
        {"the name taken meanwhile", ENOSYS, 0, false, true, false},
        {"a rename refused for another reason", EACCES, 0, false, false, false},
    };
    const QByteArray damaged = "x\r\n" + savedFile(1).mid(3);
    const QByteArray nothing_reads =
        "2\n\rt1\n\r\n\rall compounds\n\r1/2/26\n\rOriginal\n\rTranslation\n\r\n\r<input>\n\r";
    const QByteArray theirs = "another program's file\r\n";
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        int links = 0;
        files::disk_calls calls = files::system_disk_calls();
        calls.rename_new = [&r](const char*, const char*) {
            errno = r.refused;
            return -1;
        };
        calls.link = [&r, &links, &theirs](const char* from, const char* to) {
            ++links;
            if (r.taken) {
                QFile file(QFile::decodeName(to));
                EXPECT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(theirs);
            }
            if (r.link_refused != 0) {
                errno = r.link_refused;
                return -1;
            }
            const int made = ::link(from, to);
            if (made == 0 && r.lost_answer) {
                errno = EEXIST;
                return -1;
            }
            return made;
        };
        files::set_disk_calls(calls);
        const QByteArray& list = r.nothing_reads ? nothing_reads : damaged;
        startOnList(list);
        files::set_disk_calls(files::system_disk_calls());

        EXPECT_EQ(links, r.refused == EACCES ? 0 : 1);
        ASSERT_EQ(messages.size(), 1u);
        const std::string message = messages[0].toStdString();
        if (r.kept) {
            EXPECT_TRUE(messages[0].contains("It is kept unchanged as \"Tamrel_mt.ldr.damaged\"."))
                << message;
            EXPECT_EQ(bytesOf("Tamrel_mt.ldr.damaged"), list);
            EXPECT_EQ(bytesOf(files::saved_solutions_file), r.nothing_reads ? list : savedFile(1))
                << "the list is rewritten with what reads";
            EXPECT_EQ(titles(),
                      r.nothing_reads ? std::vector<std::string>{} : std::vector<std::string>{"t1"});
        } else {
            EXPECT_TRUE(messages[0].contains("It could not be kept as \"Tamrel_mt.ldr.damaged\"")) << message;
            EXPECT_TRUE(messages[0].contains("so nothing is saved over it.")) << message;
            EXPECT_EQ(bytesOf(files::saved_solutions_file), list) << "not written over";
            if (r.taken) {
                EXPECT_EQ(bytesOf("Tamrel_mt.ldr.damaged"), theirs) << "never replaced";
            }
        }
        const QStringList names = r.kept || r.taken ? QStringList{"Tamrel_mt.ldr", "Tamrel_mt.ldr.damaged"}
                                                    : QStringList{"Tamrel_mt.ldr"};
        EXPECT_EQ(names_in(dataFolder()), names) << "nothing of the copy is left behind";
    }
}

// A start killed (kill -9) while it sets a large damaged list aside leaves no part of the copy under
// the copy's name. The next start removes what the killed one left, as it removes what a killed save
// leaves, and makes the whole copy under the first name, ".damaged".
TEST_F(DiskFaultTest, AStartKilledWhileADamagedListIsSetAsideLeavesNoPartOfTheCopy) {
    QByteArray damaged = savedFile(300, QByteArray(10000, 'a')); // some 3 MB
    ASSERT_TRUE(damaged.startsWith("300\r\n"));
    damaged.replace(0, 3, "x"); // a count line that is no number
    writeDataFile(files::saved_solutions_file, damaged);
    QDir::setCurrent(dataFolder());

    // The start, in a process of its own: its copy goes onto the disk up to the first megabyte, then
    // it waits there until it is killed.
    constexpr std::size_t written_before_kill = 1 << 20;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t start_process = ::fork();
    ASSERT_GE(start_process, 0);
    if (start_process == 0) {
        ::close(ready[0]);
        files::disk_calls stopped = files::system_disk_calls();
        stopped.write = [tell = ready[1], done = std::size_t{0}](int fd, const char* data,
                                                                 std::size_t size) mutable -> long {
            if (done == written_before_kill) {
                const char reached = 1;
                [[maybe_unused]] const ssize_t told = ::write(tell, &reached, 1);
                for (;;)
                    ::pause();
            }
            const long n = ::write(fd, data, std::min(size, written_before_kill - done));
            done += static_cast<std::size_t>(std::max(n, 0L));
            return n;
        };
        files::set_disk_calls(stopped);
        files::read_saved_solutions();
        ::_exit(0); // the copy never reached the point of the kill
    }
    ::close(ready[1]);
    struct pollfd answer {
        ready[0], POLLIN, 0
    };
    char reached = 0;
    const bool in_copy = ::poll(&answer, 1, 60000) == 1 && ::read(ready[0], &reached, 1) == 1;
    ::kill(start_process, SIGKILL);
    int status = 0;
    ::waitpid(start_process, &status, 0);
    ::close(ready[0]);
    ASSERT_TRUE(in_copy) << "the killed start was setting the list aside";

    EXPECT_FALSE(QFileInfo(QStringLiteral("Tamrel_mt.ldr.damaged")).exists()) << "no part of the copy";
    EXPECT_EQ(bytesOf(files::saved_solutions_file), damaged);

    QDir::setCurrent(folder());
    start();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains("It is kept unchanged as \"Tamrel_mt.ldr.damaged\"."))
        << messages[0].toStdString();
    EXPECT_EQ(bytesOf("Tamrel_mt.ldr.damaged"), damaged);
    EXPECT_EQ(names_in(dataFolder()), (QStringList{"Tamrel_mt.ldr", "Tamrel_mt.ldr.damaged"}))
        << "the killed start's temporary copy is gone";
    EXPECT_EQ(saved_count, 300);
}

// A data file counts as present when it holds more than 10 bytes; a shorter one, a missing one and a
// folder of that name count as absent.
TEST(DataFilePresent, MoreThanTenBytesMakeAFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto file_of = [&](const char* name, const QByteArray& bytes) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    EXPECT_FALSE(files::data_file_present(file_of("ten", "0123456789")));
    EXPECT_TRUE(files::data_file_present(file_of("eleven", "0123456789\n")));
    EXPECT_FALSE(files::data_file_present(dir.filePath("missing")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    EXPECT_FALSE(files::data_file_present(dir.filePath("folder")));
}
