// Where the saved translations and the default method live in a laboratory: a list reached through a
// link to a shared drive (mounted or not), a named pipe or a device in a file's place, a data folder
// shared by a group, and a data folder this user cannot enter. A save writes through a link that
// leads to a file, and never puts a file in place of anything else.
#include "files_fixture.h"
#include "ordinary_user.h"

#include "files/saved_solutions.h"

#include <QFileInfo>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace engine;

namespace {

struct stat status_of(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// A group as a message names it: its name in quotes, or its number where it has none.
QString groupName(gid_t group) {
    const struct group* entry = ::getgrgid(group);
    return entry != nullptr ? QStringLiteral("\"%1\"").arg(QString::fromLocal8Bit(entry->gr_name))
                            : QString::number(group);
}

// A group of the laboratory other than the user's own: any group for root, else one the user is a
// member of besides the primary one; 0 when there is none.
gid_t labGroup() {
    if (::geteuid() == 0)
        return 100;
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
    const int n = ::getgroups(static_cast<int>(groups.size()), groups.data());
    for (int k = 0; k < n; ++k)
        if (groups[static_cast<std::size_t>(k)] != ::getegid())
            return groups[static_cast<std::size_t>(k)];
    return 0;
}

// The file-creation mask of a desktop (022) while the test runs.
struct UsualMask {
    mode_t before = ::umask(022);
    ~UsualMask() { ::umask(before); }
};

} // namespace

class FilePlacesTest : public FilesTest {
protected:
    void TearDown() override {
        // Whatever a test took away, the temporary folder can be removed again.
        ::chmod(QFile::encodeName(folder() + "/data").constData(), 0755);
        FilesTest::TearDown();
    }

    QString dataFolder() const { return folder() + "/data"; }

    // Saves the method shown as the default method, through the question's Yes.
    void saveDefault() {
        window->SpeedButton4Click(f().pfcorg);
        window->psavedefaultClick(f().psavedefault);
    }

    std::vector<QString> newMessages(std::size_t since) const {
        return {messages.begin() + static_cast<std::ptrdiff_t>(since), messages.end()};
    }
};

// The lab's list lies on a shared drive, reached through a link in the data folder. With the drive not
// mounted the link leads nowhere: the start says so, and a save is refused and leaves the link as it
// was. Once the drive is there, the next save reaches the shared list through the link.
TEST_F(FilePlacesTest, AListLinkedToASharedDriveThatIsNotMountedIsNamedAndNeverReplaced) {
    const QString share = folder() + "/share";
    const QString shared_list = share + "/Tamrel_mt.ldr";
    QDir(folder()).mkpath(QStringLiteral("data"));
    ASSERT_EQ(::symlink(QFile::encodeName(shared_list).constData(),
                        QFile::encodeName(dataFolder() + "/Tamrel_mt.ldr").constData()),
              0);
    startInDataFolder();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(
        messages[0].contains(QStringLiteral("\"Tamrel_mt.ldr\" in the data folder \"%1\" could not be "
                                            "read: it is a link to \"%2\", where there is no file")
                                 .arg(dataFolder(), shared_list)))
        << messages[0].toStdString();
    EXPECT_EQ(saved_count, 0);

    saveAs(QStringLiteral("new"));
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_TRUE(messages[1].contains("could not be read (it is a link to")) << messages[1].toStdString();
    EXPECT_TRUE(waits.empty()) << "no confirmation of a save that failed";
    EXPECT_TRUE(QFileInfo(files::saved_solutions_file).isSymLink()) << "the link stays a link";
    EXPECT_EQ(QFileInfo(files::saved_solutions_file).symLinkTarget(), shared_list);
    EXPECT_FALSE(QFileInfo::exists(share)) << "nothing is made on the way to the drive";

    // The drive mounted, with the lab's two translations on it.
    QDir(folder()).mkpath(QStringLiteral("share"));
    writeFile(shared_list, savedFile(2));
    saveAs(QStringLiteral("new"));
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_TRUE(QFileInfo(files::saved_solutions_file).isSymLink());
    QFile list(shared_list);
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    EXPECT_TRUE(list.readAll().startsWith("3\r\nnew\r\n"));
    EXPECT_EQ(titles(), (std::vector<std::string>{"new", "t1", "t2"}));
}

// A list reached through a link goes on being reached through it: deleting its last translation
// empties the shared list and keeps the link, and a damaged shared list is set aside and rewritten
// through the link; one from which nothing could be read stays where it is, link and all.
TEST_F(FilePlacesTest, ALinkedListKeepsItsLinkWhenEmptiedOrFoundDamaged) {
    const QString shared_list = folder() + "/share/Tamrel_mt.ldr";
    QDir(folder()).mkpath(QStringLiteral("share"));
    QDir(folder()).mkpath(QStringLiteral("data"));
    ASSERT_EQ(::symlink(QFile::encodeName(shared_list).constData(),
                        QFile::encodeName(dataFolder() + "/Tamrel_mt.ldr").constData()),
              0);
    const auto sharedBytes = [&shared_list] {
        QFile list(shared_list);
        return list.open(QIODevice::ReadOnly) ? list.readAll() : QByteArray("(gone)");
    };
    const QByteArray nothing_readable = QByteArray(4096, '\0');
    struct row {
        const char* name;
        QByteArray bytes;
        std::vector<std::string> listed;
        QByteArray after_start; // the shared list after the start
    } rows[] = {
        {"count line damaged", "x\r\n" + savedFile(2).mid(3), {"t1", "t2"}, savedFile(2)},
        {"no entry can be read", nothing_readable, {}, nothing_readable},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        QDir::setCurrent(folder());
        QFile::remove(dataFolder() + "/Tamrel_mt.ldr.damaged");
        writeFile(shared_list, r.bytes);
        messages.clear();
        start();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].contains("It is kept unchanged as \"Tamrel_mt.ldr.damaged\"."))
            << messages[0].toStdString();
        EXPECT_EQ(titles(), r.listed);
        EXPECT_EQ(bytesOf("Tamrel_mt.ldr.damaged"), r.bytes);
        EXPECT_TRUE(QFileInfo(files::saved_solutions_file).isSymLink());
        EXPECT_EQ(sharedBytes(), r.after_start);
    }

    // The list of the first row again: its two translations deleted one after the other.
    QDir::setCurrent(folder());
    writeFile(shared_list, savedFile(2));
    start();
    ASSERT_EQ(saved_count, 2);
    for (int k = 0; k < 2; ++k) {
        window->pdelete1Click(f().pdelete1);
        window->pdeleteyesClick(f().pdeleteyes);
    }
    EXPECT_EQ(saved_count, 0);
    EXPECT_TRUE(QFileInfo(files::saved_solutions_file).isSymLink()) << "the link stays";
    EXPECT_EQ(sharedBytes(), "0\r\n") << "the shared list is there, empty";
    saveAs(QStringLiteral("next"));
    EXPECT_TRUE(sharedBytes().startsWith("1\r\nnext\r\n"));
}

// A named pipe or a device in the place of the saved list or of the default method, by itself or at
// the end of a link (as root, a link to the null device would otherwise be replaced, device and all),
// and a folder there: the start names it, and neither a save of a translation nor Save as Program
// Default Settings puts a file in its place. The device is made in the test's own folder.
TEST_F(FilePlacesTest, APipeADeviceOrAFolderInAFilesPlaceIsNamedAndNeverReplaced) {
    struct row {
        const char* name;
        std::function<bool(const QString& place, const QString& elsewhere)> make;
        const char* words;
        mode_t kind; // of what is at the end of the name
        bool link;
    } const rows[] = {
        {"a named pipe",
         [](const QString& place, const QString&) {
             return ::mkfifo(QFile::encodeName(place).constData(), 0666) == 0;
         },
         "it is not an ordinary file but a named pipe", S_IFIFO, false},
        {"a link to a named pipe",
         [](const QString& place, const QString& elsewhere) {
             return ::mkfifo(QFile::encodeName(elsewhere).constData(), 0666) == 0 &&
                    ::symlink(QFile::encodeName(elsewhere).constData(),
                              QFile::encodeName(place).constData()) == 0;
         },
         "which is a named pipe, not an ordinary file", S_IFIFO, true},
        {"a link to a device",
         [](const QString& place, const QString& elsewhere) {
             return ::mknod(QFile::encodeName(elsewhere).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0 &&
                    ::symlink(QFile::encodeName(elsewhere).constData(),
                              QFile::encodeName(place).constData()) == 0;
         },
         "which is a device, not an ordinary file", S_IFCHR, true},
        {"a folder", [](const QString& place, const QString&) { return QDir().mkdir(place); },
         "it is a folder, not a file", S_IFDIR, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        QDir::setCurrent(folder());
        QDir(dataFolder()).removeRecursively();
        QDir(folder() + "/elsewhere").removeRecursively();
        QDir(folder()).mkpath(QStringLiteral("data"));
        QDir(folder()).mkpath(QStringLiteral("elsewhere"));
        bool made = true;
        for (const char* file : {files::saved_solutions_file, files::default_method_file})
            made = made && r.make(dataFolder() + "/" + file, folder() + "/elsewhere/" + file);
        if (!made) {
            EXPECT_EQ(r.kind, S_IFCHR) << "only a device needs the right to make one";
            continue;
        }
        messages.clear();
        start();
        ASSERT_EQ(messages.size(), 2u) << "both files named at start";
        for (const QString& m : messages)
            EXPECT_TRUE(m.contains(QString::fromLatin1(r.words))) << m.toStdString();

        saveAs(QStringLiteral("new"));
        saveDefault();
        ASSERT_EQ(messages.size(), 4u);
        EXPECT_TRUE(messages[2].contains("\"Tamrel_mt.ldr\" could not be read")) << messages[2].toStdString();
        EXPECT_TRUE(messages[3].contains("The default method could not be written to \"default mt.ldr\""))
            << messages[3].toStdString();
        EXPECT_TRUE(waits.empty());
        for (const char* file : {files::saved_solutions_file, files::default_method_file}) {
            SCOPED_TRACE(file);
            struct stat st {};
            ASSERT_EQ(::stat(file, &st), 0);
            EXPECT_EQ(st.st_mode & S_IFMT, r.kind) << "still what it was";
            EXPECT_EQ(QFileInfo(QString::fromLatin1(file)).isSymLink(), r.link);
        }
    }
}

// A data folder shared by a laboratory group: the list and the default method belong to the group and
// may be written by it. A save keeps their permissions and their group, so that the others go on
// saving. A user who is no member of that group may save all the same; the file then gets that user's
// own group, as the system allows no other.
TEST_F(FilePlacesTest, ASaveKeepsTheGroupAndPermissionsOfAFileOfASharedFolder) {
    writeDataFile(files::saved_solutions_file, savedFile(2));
    startInDataFolder();
    saveDefault();
    const gid_t lab = labGroup();
    if (lab == 0)
        GTEST_SKIP() << "this user is a member of one group only: no file of another group can be made";
    for (const char* file : {files::saved_solutions_file, files::default_method_file}) {
        ASSERT_EQ(::chown(file, static_cast<uid_t>(-1), lab), 0);
        ASSERT_EQ(::chmod(file, 0664), 0);
    }
    saveAs(QStringLiteral("new"));
    saveDefault();
    EXPECT_EQ(messages.size(), 0u);
    for (const char* file : {files::saved_solutions_file, files::default_method_file}) {
        SCOPED_TRACE(file);
        const struct stat st = status_of(QString::fromLatin1(file));
        EXPECT_EQ(st.st_gid, lab) << "the group of the file replaced";
        EXPECT_EQ(st.st_mode & 07777, 0664u);
    }
    EXPECT_EQ(titles(), (std::vector<std::string>{"new", "t1", "t2"}));

    // Another user, no member of the group, in the group-writable folder.
    if (::geteuid() != 0)
        return; // only root can be another user here
    ASSERT_EQ(::chmod(QFile::encodeName(folder()).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(dataFolder()).constData(), 0777), 0);
    for (const char* file : {files::saved_solutions_file, files::default_method_file})
        ASSERT_EQ(::chmod(file, 0666), 0);
    waits.clear();
    OrdinaryUser other;
    ASSERT_TRUE(other.ordinary());
    saveAs(QStringLiteral("other"));
    saveDefault();
    // Both saves go through, and each says which group the file lost.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(waits, std::vector<int>{950}) << "the translation's save is confirmed";
    const QString lost = QStringLiteral("could not keep its group %1 (this user is no member of it): it now "
                                        "belongs to the group %2")
                             .arg(groupName(lab), groupName(::getegid()));
    EXPECT_TRUE(messages[0].startsWith("The saved translations are written to \"Tamrel_mt.ldr\", but the "
                                       "file " +
                                       lost))
        << messages[0].toStdString();
    EXPECT_TRUE(
        messages[1].startsWith("The default method is written to \"default mt.ldr\", but the file " + lost))
        << messages[1].toStdString();
    for (const char* file : {files::saved_solutions_file, files::default_method_file}) {
        SCOPED_TRACE(file);
        const struct stat st = status_of(QString::fromLatin1(file));
        EXPECT_EQ(st.st_gid, ::getegid()) << "the saver's own group: the system allows no other";
        EXPECT_EQ(st.st_mode & 07777, 0666u);
    }
    EXPECT_EQ(titles(), (std::vector<std::string>{"other", "new", "t1", "t2"}));
}

// The data folder is there but this user may not enter it (its permissions were taken away): the
// start says so, as it does when there is no data folder, and saved work goes to the folder the
// program was started from. Run as an ordinary user, so that the folder is closed for real.
TEST_F(FilePlacesTest, ADataFolderThatCannotBeEnteredIsNamedAtStart) {
    writeDataFile(files::saved_solutions_file, savedFile(2));
    ASSERT_EQ(::chmod(QFile::encodeName(folder()).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(dataFolder()).constData(), 0), 0);
    {
        OrdinaryUser user;
        ASSERT_TRUE(user.ordinary()) << "the test could not run as an ordinary user";
        start();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(
            messages[0].contains(QStringLiteral("The data folder \"%1\" cannot be opened: this user is "
                                                "not allowed to open it.")
                                     .arg(dataFolder())))
            << messages[0].toStdString();
        EXPECT_TRUE(
            messages[0].contains(QStringLiteral("saved translations and the default method are kept in "
                                                "\"%1\", the folder the program was started from")
                                     .arg(folder())))
            << messages[0].toStdString();
        EXPECT_EQ(QDir::currentPath(), folder());
        EXPECT_EQ(saved_count, 0);
        saveAs(QStringLiteral("new"));
        EXPECT_EQ(messages.size(), 1u);
    }
    EXPECT_TRUE(QFile::exists(folder() + "/Tamrel_mt.ldr"));
    ASSERT_EQ(::chmod(QFile::encodeName(dataFolder()).constData(), 0755), 0);
    EXPECT_EQ(bytesOf("data/Tamrel_mt.ldr"), savedFile(2)) << "the list in the data folder untouched";
}

// The laboratory's list (read and written by the group "users", in a folder that gives its files the
// group) with one translation. Deleting it leaves an empty list that keeps the list's permissions and
// group, so that the next save, by any member, still writes a list the group may write.
TEST_F(FilePlacesTest, DeletingTheLastTranslationOfASharedListKeepsItsPermissionsAndGroup) {
    const UsualMask mask;
    const gid_t lab = labGroup();
    if (lab == 0)
        GTEST_SKIP() << "this user is a member of one group only: no file of another group can be made";
    writeDataFile(files::saved_solutions_file, savedFile(1));
    const QByteArray data = QFile::encodeName(dataFolder());
    ASSERT_EQ(::chown(data.constData(), static_cast<uid_t>(-1), lab), 0);
    ASSERT_EQ(::chmod(data.constData(), 02775), 0);
    const QString list = dataFolder() + "/Tamrel_mt.ldr";
    ASSERT_EQ(::chown(QFile::encodeName(list).constData(), static_cast<uid_t>(-1), lab), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(list).constData(), 0664), 0);
    startInDataFolder();
    ASSERT_EQ(saved_count, 1);

    window->pdelete1Click(f().pdelete1);
    window->pdeleteyesClick(f().pdeleteyes);
    EXPECT_EQ(saved_count, 0);
    EXPECT_EQ(bytesOf(files::saved_solutions_file), "0\r\n") << "an empty list";
    EXPECT_EQ(status_of(list).st_mode & 07777, 0664u);
    EXPECT_EQ(status_of(list).st_gid, lab);
    start();
    EXPECT_EQ(saved_count, 0);
    EXPECT_TRUE(messages.empty()) << messages[0].toStdString();

    saveAs(QStringLiteral("next"));
    EXPECT_EQ(titles(), std::vector<std::string>{"next"});
    EXPECT_EQ(status_of(list).st_mode & 07777, 0664u);
    EXPECT_EQ(status_of(list).st_gid, lab);
    EXPECT_TRUE(messages.empty()) << messages[0].toStdString();
}

// The list is a link to a file in a folder elsewhere (a shared drive) that cannot take the new file:
// the message names that folder, not the data folder, which could.
TEST_F(FilePlacesTest, ASaveThroughALinkNamesTheFolderOfTheFileItLeadsTo) {
    const QString share = folder() + "/share";
    QDir(folder()).mkpath(QStringLiteral("share"));
    QDir(folder()).mkpath(QStringLiteral("data"));
    writeFile(share + "/lab.ldr", savedFile(2));
    ASSERT_EQ(::symlink("../share/lab.ldr", QFile::encodeName(dataFolder() + "/Tamrel_mt.ldr").constData()),
              0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder()).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(dataFolder()).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(share + "/lab.ldr").constData(), 0666), 0);
    struct row {
        const char* name;
        mode_t share_mode;
        bool ordinary_user;
        QString words;
    } const rows[] = {
        {"a read-only folder", 0555, false, QStringLiteral("the folder \"%1\" is read-only").arg(share)},
        {"a folder of another user", 0755, true,
         QStringLiteral("this user is not allowed to write in the folder \"%1\"").arg(share)},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        if (r.ordinary_user && ::geteuid() != 0)
            continue; // only root can be another user here
        QDir::setCurrent(folder());
        ASSERT_EQ(::chmod(QFile::encodeName(share).constData(), r.share_mode), 0);
        OrdinaryUser user;
        if (!r.ordinary_user)
            user.back();
        messages.clear();
        start();
        ASSERT_EQ(saved_count, 2);
        saveAs(QStringLiteral("new"));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].contains(r.words)) << messages[0].toStdString();
        EXPECT_FALSE(messages[0].contains("data folder")) << messages[0].toStdString();
        EXPECT_EQ(titles(), (std::vector<std::string>{"t1", "t2"}));
    }
    ::chmod(QFile::encodeName(share).constData(), 0755);
}

// A list with a second name in the same file system (a hard link, as a copy made with "ln" is): a
// save puts a new file in place of the list, and the other name keeps the translations it held. Only
// a symbolic link leads a save to the file it names.
TEST_F(FilePlacesTest, AListWithASecondNameIsReplacedByANewFileAtASave) {
    writeDataFile(files::saved_solutions_file, savedFile(2));
    const QString second = dataFolder() + "/lab copy.ldr";
    ASSERT_EQ(::link(QFile::encodeName(dataFolder() + "/Tamrel_mt.ldr").constData(),
                     QFile::encodeName(second).constData()),
              0);
    startInDataFolder();
    saveAs(QStringLiteral("new"));
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(bytesOf(files::saved_solutions_file).startsWith("3\r\nnew\r\n"));
    EXPECT_EQ(status_of(dataFolder() + "/Tamrel_mt.ldr").st_nlink, 1u) << "a file of its own";
    EXPECT_EQ(bytesOf("lab copy.ldr"), savedFile(2)) << "the other name keeps the old translations";
    EXPECT_EQ(status_of(second).st_nlink, 1u);
}

// A laboratory's data folder shared with the sticky bit (mode 3777, group lab): a member may write there,
// but may replace only her own files. Her save over a list another user owns (group lab, which she may
// write) is refused, and the message names the sticky bit and the list's owner, not a folder she may
// not write in. The list keeps its translations, and no temporary file stays.
TEST_F(FilePlacesTest, ASaveOverAnotherUsersListInAStickyFolderNamesTheStickyBit) {
    const gid_t lab = labGroup();
    if (::geteuid() != 0 || lab == 0)
        GTEST_SKIP() << "only root can be a member of the laboratory besides the list's owner";
    writeDataFile(files::saved_solutions_file, savedFile(2));
    const QByteArray data = QFile::encodeName(dataFolder());
    const QByteArray list = data + "/Tamrel_mt.ldr";
    ASSERT_EQ(::chown(list.constData(), 0, lab), 0);
    ASSERT_EQ(::chmod(list.constData(), 0664), 0);
    ASSERT_EQ(::chown(data.constData(), 0, lab), 0);
    ASSERT_EQ(::chmod(data.constData(), 03777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder()).constData(), 0777), 0);
    // A member of the laboratory's group who is not the list's owner.
    struct member {
        explicit member(gid_t group) : switched(::setegid(group) == 0 && ::seteuid(65534) == 0) {}
        bool switched;
        ~member() {
            EXPECT_EQ(::seteuid(0), 0);
            EXPECT_EQ(::setegid(0), 0);
        }
    };
    {
        const member ana(lab);
        ASSERT_TRUE(ana.switched);
        start();
        ASSERT_TRUE(messages.empty()) << messages.front().toStdString();
        ASSERT_EQ(saved_count, 2);
        saveAs(QStringLiteral("new"));
    }
    ASSERT_EQ(messages.size(), 1u);
    const std::string said = messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(
        QStringLiteral("the file belongs to the user \"root\", and the data folder \"%1\" has its sticky "
                       "bit set, which lets only a file's owner (or the folder's) replace it")
            .arg(dataFolder())))
        << said;
    EXPECT_FALSE(messages[0].contains("not allowed to write")) << said;
    EXPECT_EQ(bytesOf(files::saved_solutions_file), savedFile(2));
    EXPECT_EQ(QDir(dataFolder()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file";
}

// The untouched copy of a damaged list is readable by no more users than the list: it has the list's
// permissions and group, or, where this user may not give it the group, no permissions for a group.
// A list removed (by another window, say) between its reading and its copy leaves no permissions to
// take: the copy is then this user's alone.
TEST_F(FilePlacesTest, TheCopyOfADamagedListIsNoWiderOpenThanTheList) {
    const UsualMask mask;
    const gid_t lab = labGroup();
    const gid_t own = ::getegid();
    struct row {
        const char* name;
        mode_t list_mode;
        bool lab_list;      // the list belongs to the laboratory's group, else to the user's own
        bool ordinary_user; // the list copied by a user who is no member of the laboratory's group
        mode_t copy_mode;
        gid_t copy_group;
        bool vanishes = false; // the list is removed just before the copy looks at it
    } const rows[] = {
        {"a private list", 0600, false, false, 0600, own},
        {"a list read by all", 0644, false, false, 0644, own},
        {"a list of the laboratory's group", 0640, true, false, 0640, lab},
        {"a list the group writes", 0660, true, false, 0660, lab},
        {"a list of a group the user is no member of", 0664, true, true, 0604, 65534},
        {"a list read by all, removed as it is copied", 0644, false, false, 0600, own, true},
        {"a list of the laboratory's group, removed as it is copied", 0660, true, false, 0600, own, true},
    };
    const QByteArray damaged = "x\r\n" + savedFile(2).mid(3);
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        if ((r.lab_list && lab == 0) || (r.ordinary_user && ::geteuid() != 0))
            continue; // no second group to give the list, or no other user to be
        QDir::setCurrent(folder());
        QDir(dataFolder()).removeRecursively();
        writeDataFile(files::saved_solutions_file, damaged);
        const QByteArray list = QFile::encodeName(dataFolder() + "/Tamrel_mt.ldr");
        ASSERT_EQ(::chown(list.constData(), r.ordinary_user ? 65534 : static_cast<uid_t>(-1),
                          r.lab_list ? lab : own),
                  0);
        ASSERT_EQ(::chmod(list.constData(), r.list_mode), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(folder()).constData(), 0777), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(dataFolder()).constData(), 0777), 0);
        OrdinaryUser user;
        if (!r.ordinary_user)
            user.back();
        messages.clear();
        files::disk_calls calls = files::system_disk_calls();
        if (r.vanishes)
            calls.stat = [](const char* path, struct stat* st) {
                ::unlink(path);
                return ::stat(path, st);
            };
        files::set_disk_calls(calls);
        start();
        files::set_disk_calls(files::system_disk_calls());
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].contains("It is kept unchanged as \"Tamrel_mt.ldr.damaged\"."))
            << messages[0].toStdString();
        // The list rewritten with what could be read from it: as every save, it says so when it loses
        // its group.
        EXPECT_EQ(
            messages[0].contains(QStringLiteral("The rewritten \"Tamrel_mt.ldr\" could not keep its group %1")
                                     .arg(groupName(lab))),
            r.ordinary_user)
            << messages[0].toStdString();
        user.back();
        const QString copy = dataFolder() + "/Tamrel_mt.ldr.damaged";
        EXPECT_EQ(bytesOf("Tamrel_mt.ldr.damaged"), damaged);
        EXPECT_EQ(status_of(copy).st_mode & 07777, r.copy_mode);
        EXPECT_EQ(status_of(copy).st_gid, r.copy_group);
    }
}
