// Two windows of the program on one data folder: each save and delete changes the list as
// "Tamrel_mt.ldr" holds it at that moment, so that what the other window saved or deleted stays, it
// reaches exactly the entry the user chose, what the other window did to that entry is said, and the
// page then shows the list the file holds. The other window is played by changes of the file and by a
// lock on the data folder held through a descriptor of the test's own. The start reads the list once
// and never waits for that lock; a save or delete waits for it a second at most.
#include "files_fixture.h"

#include "files/saved_solutions.h"

#include <QCursor>
#include <QGuiApplication>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The same list with the method of entry `k` (1-based) replaced, as another window's overwrite leaves it.
QByteArray withMethodChanged(QByteArray list, int k) {
    qsizetype at = -1;
    for (int n = 1; n <= k; ++n)
        at = list.indexOf("<input>", at + 1);
    return list.replace(at, 7, "<input>other window</input>");
}

std::vector<std::string> shownTitles() {
    std::vector<std::string> out;
    for (int k = 1; k <= saved_count; ++k)
        out.push_back(saved_solutions[saved_field_title][k]);
    return out;
}

std::vector<files::saved_entry> entriesOf(const QByteArray& bytes) {
    return files::parse_saved_solutions(files::lines_of_text(bytes)).entries;
}

std::vector<std::string> titlesOnDisk() {
    std::vector<std::string> out;
    const files::data_bytes file =
        files::load_data_bytes(QString::fromLatin1(files::saved_solutions_file), files::largest_saved_list);
    if (file.state != files::read_result::read)
        return out;
    const std::vector<std::string> lines = files::lines_of_text(file.bytes);
    for (std::size_t i = 1; i < lines.size(); i += 8)
        out.push_back(lines[i]);
    return out;
}

// The other window's hold on the data folder's lock, through a descriptor of its own.
class OtherWindowsLock {
public:
    explicit OtherWindowsLock(const QString& folder)
        : fd_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        held_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
    }
    ~OtherWindowsLock() { release(); }
    OtherWindowsLock(const OtherWindowsLock&) = delete;
    OtherWindowsLock& operator=(const OtherWindowsLock&) = delete;
    bool held() const { return held_; }
    void release() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
        held_ = false;
    }

private:
    int fd_;
    bool held_ = false;
};

// How the window went for the data folder's lock: the tries, and the time it would have waited between
// them (the test does not wait: each pause moves the clock of the wait on by the time asked), and
// whether the busy cursor was shown through every pause.
struct lock_record {
    int tries = 0;
    int paused_ms = 0;
    std::chrono::steady_clock::time_point clock{};
    bool busy_cursor_in_every_pause = true;
};
bool busyCursorShown() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor != nullptr && cursor->shape() == Qt::WaitCursor;
}
files::disk_calls recordingLocks(lock_record& record) {
    files::disk_calls calls = files::system_disk_calls();
    calls.lock = [&record](int fd, int operation) {
        ++record.tries;
        return ::flock(fd, operation);
    };
    calls.pause = [&record](int ms) {
        record.paused_ms += ms;
        record.clock += std::chrono::milliseconds(ms);
        record.busy_cursor_in_every_pause = record.busy_cursor_in_every_pause && busyCursorShown();
    };
    calls.now = [&record] { return record.clock; };
    return calls;
}

// Counts the openings of one file of a folder, as the system reports them.
class OpeningsOf {
public:
    OpeningsOf(const QString& folder, const char* name)
        : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), name_(name) {
        EXPECT_GE(fd_, 0);
        EXPECT_GE(::inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN), 0);
    }
    ~OpeningsOf() { ::close(fd_); }
    OpeningsOf(const OpeningsOf&) = delete;
    OpeningsOf& operator=(const OpeningsOf&) = delete;
    int count() {
        alignas(inotify_event) char buffer[8192];
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n <= 0)
                return count_;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && std::string(event->name) == name_)
                    ++count_;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int fd_;
    std::string name_;
    int count_ = 0;
};

} // namespace

class TwoWindowsTest : public FilesTest {
protected:
    void TearDown() override {
        files::set_disk_calls(files::system_disk_calls());
        FilesTest::TearDown();
    }

    // The window's tries of the data folder's lock from here on, for the rest of the test.
    void recordLocks() {
        locks = {};
        files::set_disk_calls(recordingLocks(locks));
    }
    lock_record locks;

    // This window shows `shown`; then the other window leaves the file as `other`.
    void startThenOtherWindowWrites(const QByteArray& other,
                                    std::initializer_list<const char*> shown = {"t1", "t2", "t3"}) {
        QDir::setCurrent(folder());
        QDir(folder() + "/data").removeRecursively();
        writeDataFile(files::saved_solutions_file, listOf(shown));
        startInDataFolder();
        ASSERT_EQ(shownTitles(), std::vector<std::string>(shown.begin(), shown.end()));
        writeDataFile(files::saved_solutions_file, other);
        messages.clear();
    }

    // "Save as .." with the title of an entry, and Yes to the overwrite.
    void overwrite(const char* title) {
        saveAs(QString::fromLatin1(title));
        ASSERT_TRUE(f().psave->visible());
        window->Panel273Click(f().Panel273);
    }

    // The delete button of row k, and Yes.
    void deleteRow(int k) {
        toolkit::Panel* const buttons[] = {f().pdelete1, f().pdelete2, f().pdelete3, f().pdelete4,
                                           f().pdelete5};
        buttons[k - 1]->onClick();
        window->pdeleteyesClick(f().pdeleteyes);
    }

    // The page and the file hold `expected`; only the entry titled `mine` holds this window's method,
    // and every other entry the method the other window's file gave it.
    void expectList(const std::vector<std::string>& expected, const char* mine, const QByteArray& other) {
        EXPECT_EQ(titlesOnDisk(), expected);
        EXPECT_EQ(shownTitles(), expected) << "the page shows the list the file holds";
        EXPECT_EQ(f().llib1->caption(), QString::fromStdString(expected.front()));
        EXPECT_EQ(f().lsavenext->caption(), QString::number(expected.size()));
        const std::vector<files::saved_entry> before = entriesOf(other);
        const std::vector<files::saved_entry> now = files::saved_entries();
        ASSERT_EQ(entriesOf(bytesOf(files::saved_solutions_file)), now);
        for (const files::saved_entry& e : now) {
            SCOPED_TRACE(e.title);
            const bool this_windows = e.text.rfind("<input type=", 0) == 0;
            EXPECT_EQ(this_windows, mine != nullptr && e.title == mine);
            if (!this_windows) {
                const auto same =
                    std::find_if(before.begin(), before.end(),
                                 [&e](const files::saved_entry& b) { return b.title == e.title; });
                ASSERT_NE(same, before.end());
                EXPECT_EQ(e.text, same->text);
            }
        }
    }
};

// What the other window did to the entry this window saves over or deletes is said in one sentence;
// the file and the page then hold the list as it is.
TEST_F(TwoWindowsTest, ASaveOrDeleteKeepsWhatTheOtherWindowChangedAndSaysWhatHappened) {
    const QByteArray changed_t2 = withMethodChanged(listOf({"t1", "t2", "t3"}), 2);
    const QByteArray changed_t3 = withMethodChanged(listOf({"t1", "t2", "t3"}), 3);
    struct row {
        const char* name;
        QByteArray other; // the file after the other window's save or delete
        std::function<void()> act;
        std::vector<std::string> expected; // on disk and on the page
        const char* new_method_at;         // the title of the entry whose method is this window's
        const char* message;               // nullptr: none
    } rows[] = {
        {"a new save after the other window saved A1",
         listOf({"A1", "t1", "t2", "t3"}),
         [this] { saveAs(QStringLiteral("B1")); },
         {"B1", "A1", "t1", "t2", "t3"},
         "B1",
         nullptr},
        {"an overwrite of t2 after the other window saved A1",
         listOf({"A1", "t1", "t2", "t3"}),
         [this] { overwrite("t2"); },
         {"A1", "t1", "t2", "t3"},
         "t2",
         nullptr},
        {"an overwrite of t2 after the other window deleted it",
         listOf({"t1", "t3"}),
         [this] { overwrite("t2"); },
         {"t2", "t1", "t3"},
         "t2",
         "\"t2\" had been deleted in another window, so this method is saved as a new translation of that "
         "name."},
        {"an overwrite of t2 after the other window overwrote it",
         changed_t2,
         [this] { overwrite("t2"); },
         {"t1", "t2", "t3"},
         nullptr,
         "\"t2\" has been changed in another window since this list was shown, so nothing has been saved "
         "over it; the list now shows it as it is."},
        // Windows saving one new title at the same moment: the first adds it, and a later one finds
        // it on the list under the lock and asks, as the title editor asks, whether to overwrite it.
        {"a new save of A1 after the other window saved A1, and Yes to the overwrite",
         listOf({"A1", "t1", "t2", "t3"}),
         [this] {
             saveAs(QStringLiteral("A1"));
             ASSERT_TRUE(f().psave->visible()) << "the overwrite question";
             EXPECT_EQ(f().llib1->caption(), "A1") << "the page shows the other window's A1";
             window->Panel273Click(f().Panel273);
         },
         {"A1", "t1", "t2", "t3"},
         "A1",
         "A translation titled \"A1\" has been saved in another window since this list was shown; the list "
         "now shows it."},
        {"a new save of A1 after the other window saved A1, and No to the overwrite",
         listOf({"A1", "t1", "t2", "t3"}),
         [this] {
             saveAs(QStringLiteral("A1"));
             ASSERT_TRUE(f().psave->visible()) << "the overwrite question";
             window->Panel277Click(f().Panel277);
             EXPECT_EQ(f().ltitle->caption(), "Untitled") << "the title names what is on the screen";
         },
         {"A1", "t1", "t2", "t3"},
         nullptr,
         "A translation titled \"A1\" has been saved in another window since this list was shown; the list "
         "now shows it."},
        {"deleting row 3 (t3) after the other window saved A1",
         listOf({"A1", "t1", "t2", "t3"}),
         [this] { deleteRow(3); },
         {"A1", "t1", "t2"},
         nullptr,
         nullptr},
        {"deleting row 3 (t3) after the other window deleted it",
         listOf({"t1", "t2"}),
         [this] { deleteRow(3); },
         {"t1", "t2"},
         nullptr,
         "\"t3\" had been deleted in another window."},
        {"deleting row 3 (t3) after the other window overwrote it",
         changed_t3,
         [this] { deleteRow(3); },
         {"t1", "t2", "t3"},
         nullptr,
         "\"t3\" has been changed in another window since this list was shown, so it has not been "
         "deleted; the list now shows it as it is."},
    };
    // The delete question is answered and gone before the message about the delete stands.
    bool question_open_at_message = false;
    toolkit::setMessageHook([this, &question_open_at_message](toolkit::MessageKind, const QString& text) {
        messages.push_back(text);
        question_open_at_message = question_open_at_message || f().pmySurmdelete->visible();
        return toolkit::Choice::Ok;
    });
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        startThenOtherWindowWrites(r.other);
        r.act();
        EXPECT_FALSE(question_open_at_message);
        if (r.message == nullptr) {
            EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
        } else {
            EXPECT_EQ(messages, std::vector<QString>{QString::fromUtf8(r.message)});
        }
        expectList(r.expected, r.new_method_at, r.other);
        if (r.message != nullptr && r.new_method_at == nullptr) {
            EXPECT_TRUE(bytesOf(files::saved_solutions_file) == r.other) << "nothing written";
        }
    }
}

// After another window's change elsewhere in the list, a delete or an overwrite reaches exactly the
// entry its row showed, wherever that entry stands now; with no change, the entry at its own place.
TEST_F(TwoWindowsTest, ADeleteOrOverwriteReachesExactlyTheEntryTheUserChose) {
    const QByteArray five = listOf({"t1", "t2", "t3", "t4", "t5"});
    struct row {
        const char* name;
        QByteArray other;
        std::function<void()> act;
        std::vector<std::string> expected;
        const char* new_method_at;
    } rows[] = {
        {"delete row 3 (t3) after the other window deleted row 1",
         listOf({"t2", "t3", "t4", "t5"}),
         [this] { deleteRow(3); },
         {"t2", "t4", "t5"},
         nullptr},
        {"overwrite t3 after the other window deleted row 1",
         listOf({"t2", "t3", "t4", "t5"}),
         [this] { overwrite("t3"); },
         {"t2", "t3", "t4", "t5"},
         "t3"},
        {"delete row 4 (t4) after the other window saved A1 and deleted t5",
         listOf({"A1", "t1", "t2", "t3", "t4"}),
         [this] { deleteRow(4); },
         {"A1", "t1", "t2", "t3"},
         nullptr},
        {"overwrite t4 after the other window saved A1 and deleted t5",
         listOf({"A1", "t1", "t2", "t3", "t4"}),
         [this] { overwrite("t4"); },
         {"A1", "t1", "t2", "t3", "t4"},
         "t4"},
        {"delete row 3 (t3) with nothing changed",
         five,
         [this] { deleteRow(3); },
         {"t1", "t2", "t4", "t5"},
         nullptr},
        {"overwrite t3 with nothing changed",
         five,
         [this] { overwrite("t3"); },
         {"t1", "t2", "t3", "t4", "t5"},
         "t3"},
        {"delete row 5, the last",
         listOf({"t2", "t3", "t4", "t5"}),
         [this] { deleteRow(5); },
         {"t2", "t3", "t4"},
         nullptr},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        startThenOtherWindowWrites(r.other, {"t1", "t2", "t3", "t4", "t5"});
        r.act();
        EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
        expectList(r.expected, r.new_method_at, r.other);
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

// While another window holds the data folder's lock, the start lists the saved translations without
// waiting for it, reading the file once. A clean list needs no lock; a damaged one is listed, and set
// aside only once the lock is free.
TEST_F(TwoWindowsTest, TheStartReadsTheListOnceAndNeverWaitsForTheLock) {
    QByteArray damaged = listOf({"t1", "t2", "t3"});
    damaged.replace(0, 1, "4"); // announces one entry more than it holds
    struct row {
        const char* name;
        QByteArray list;
        int tries; // of the lock
        const char* words;
    } rows[] = {
        {"a clean list", listOf({"t1", "t2", "t3"}), 0, nullptr},
        {"a damaged list", damaged, 1,
         "It could not be kept as \"Tamrel_mt.ldr.damaged\" (another window of the program is saving in "
         "the data folder), so nothing is saved over it."},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        QDir::setCurrent(folder());
        QDir(folder() + "/data").removeRecursively();
        writeDataFile(files::saved_solutions_file, r.list);
        const OtherWindowsLock other(folder() + "/data");
        ASSERT_TRUE(other.held());
        recordLocks();
        OpeningsOf openings(folder() + "/data", files::saved_solutions_file);
        messages.clear();
        startInDataFolder();
        EXPECT_EQ(locks.paused_ms, 0) << "the start waits for no lock";
        EXPECT_EQ(locks.tries, r.tries);
        EXPECT_EQ(openings.count(), 1) << "the list is read once";
        EXPECT_EQ(shownTitles(), (std::vector<std::string>{"t1", "t2", "t3"}));
        EXPECT_TRUE(bytesOf(files::saved_solutions_file) == r.list) << "the start writes nothing";
        EXPECT_EQ(QDir().entryList(QDir::Files), QStringList{"Tamrel_mt.ldr"});
        if (r.words == nullptr) {
            EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
        } else {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_TRUE(messages[0].contains(QString::fromUtf8(r.words))) << messages[0].toStdString();
        }
    }
}

// A save, an overwrite or a delete that finds the lock held waits for it a second at most, then says
// so and changes nothing; once the other window lets go, the save goes through.
TEST_F(TwoWindowsTest, ASaveOrDeleteWaitsASecondAtMostForAHeldLockThenSaysSo) {
    const QByteArray three = listOf({"t1", "t2", "t3"});
    startThenOtherWindowWrites(three);
    OtherWindowsLock other(folder() + "/data");
    ASSERT_TRUE(other.held());
    const QString busy =
        QStringLiteral("Another window of the program kept the saved translations in the data "
                       "folder \"%1\" busy for a second. Nothing has been changed; please try "
                       "again.")
            .arg(folder() + "/data");
    struct row {
        const char* name;
        std::function<void()> act;
    } rows[] = {
        {"a new save", [this] { saveAs(QStringLiteral("B1")); }},
        {"an overwrite", [this] { overwrite("t2"); }},
        {"a delete", [this] { deleteRow(1); }},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        recordLocks();
        messages.clear();
        waits.clear();
        r.act();
        EXPECT_EQ(messages, std::vector<QString>{busy});
        EXPECT_EQ(locks.paused_ms, 1000) << "the other window is given its second";
        EXPECT_TRUE(locks.busy_cursor_in_every_pause);
        EXPECT_FALSE(busyCursorShown()) << "the cursor is the user's again";
        EXPECT_TRUE(bytesOf(files::saved_solutions_file) == three);
        EXPECT_EQ(shownTitles(), (std::vector<std::string>{"t1", "t2", "t3"}));
        EXPECT_TRUE(waits.empty()) << "no confirmation of a save";
    }
    other.release();
    messages.clear();
    saveAs(QStringLiteral("B1"));
    EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
    EXPECT_EQ(titlesOnDisk(), (std::vector<std::string>{"B1", "t1", "t2", "t3"}));
}

// The second of the wait for a held lock is measured by the clock, however long each try of the lock
// and each pause take (a loaded machine wakes late, a pause may end early): the window gives up at the
// first try that finds the second gone, no pause reaches past it, and the busy cursor shows through
// every pause and is gone afterwards. Pauses are asked for 10 ms; the clock of the test moves by the
// time each call takes.
TEST_F(TwoWindowsTest, TheWaitForAHeldLockIsASecondByTheClock) {
    startInDataFolder();
    struct row {
        const char* name;
        int try_ms;   // each try of the lock takes
        int pause_ms; // each pause takes; 0: as long as asked
        int pauses;
        int gave_up_at_ms;
        int last_pause_asked_ms;
    } const rows[] = {
        {"pauses as long as asked", 0, 0, 100, 1000, 10},
        {"a loaded machine: every pause 250 ms", 0, 250, 4, 1000, 10},
        // Pauses end after 1 ms: from 991 ms on, each is asked only for what is left of the second.
        {"pauses ending after 1 ms", 0, 1, 1000, 1000, 1},
        // A try and a pause take 13 ms: the 77th pause starts at 991 ms and is asked for the 9 ms left.
        {"tries of 3 ms", 3, 0, 77, 1003, 9},
        {"tries of 30 ms", 30, 0, 25, 1030, 10},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        using clock = std::chrono::steady_clock;
        clock::time_point now{};
        int tries = 0;
        int pauses = 0;
        int last_asked = 0;
        bool past_the_second = false;
        bool cursor_in_every_pause = true;
        files::disk_calls calls = files::system_disk_calls();
        calls.lock = [&](int, int) {
            ++tries;
            now += std::chrono::milliseconds(r.try_ms);
            errno = EWOULDBLOCK;
            return -1;
        };
        calls.pause = [&](int ms) {
            ++pauses;
            last_asked = ms;
            past_the_second = past_the_second || now + std::chrono::milliseconds(ms) >
                                                     clock::time_point{} + std::chrono::seconds(1);
            cursor_in_every_pause = cursor_in_every_pause && busyCursorShown();
            now += std::chrono::milliseconds(r.pause_ms == 0 ? ms : r.pause_ms);
        };
        calls.now = [&] { return now; };
        files::set_disk_calls(calls);
        const files::folder_lock lock(QString::fromLatin1(files::saved_solutions_file), 1000);
        files::set_disk_calls(files::system_disk_calls());
        EXPECT_TRUE(lock.busy());
        EXPECT_EQ(pauses, r.pauses);
        EXPECT_EQ(tries, r.pauses + 1);
        EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count(),
                  r.gave_up_at_ms);
        EXPECT_EQ(last_asked, r.last_pause_asked_ms);
        EXPECT_FALSE(past_the_second);
        EXPECT_TRUE(cursor_in_every_pause);
        EXPECT_FALSE(busyCursorShown());
    }

    // A lock that is free at once, or not waited for, shows no busy cursor and waits for nothing.
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held, not waited for" : "free");
        int pauses = 0;
        files::disk_calls calls = files::system_disk_calls();
        calls.lock = [held](int, int) {
            errno = held ? EWOULDBLOCK : 0;
            return held ? -1 : 0;
        };
        calls.pause = [&pauses](int) { ++pauses; };
        files::set_disk_calls(calls);
        const files::folder_lock lock(QString::fromLatin1(files::saved_solutions_file), held ? 0 : 1000);
        files::set_disk_calls(files::system_disk_calls());
        EXPECT_EQ(lock.busy(), held);
        EXPECT_EQ(pauses, 0);
        EXPECT_FALSE(busyCursorShown());
    }
}

// With no standard input (as in CI), the descriptor the lock opens on the data folder is 0: the lock
// holds there and is let go like any other, so that the next save of this window is not refused as
// busy by the lock of its own last save.
TEST_F(TwoWindowsTest, TheLockWorksAndIsLetGoOnDescriptorZero) {
    startThenOtherWindowWrites(listOf({"t1", "t2", "t3"}));
    const QString data = folder() + "/data";
    const StandardInputClosed closed;
    struct stat folder_st {};
    ASSERT_EQ(::stat(QFile::encodeName(data).constData(), &folder_st), 0);
    {
        const files::folder_lock lock(data + "/Tamrel_mt.ldr", 0);
        EXPECT_FALSE(lock.busy());
        struct stat zero {};
        ASSERT_EQ(::fstat(0, &zero), 0) << "the lock's descriptor is 0";
        EXPECT_EQ(zero.st_ino, folder_st.st_ino);
        const OtherWindowsLock other(data);
        EXPECT_FALSE(other.held()) << "the lock on descriptor 0 holds";
    }
    EXPECT_EQ(::fcntl(0, F_GETFD), -1) << "descriptor 0 let go";
    {
        const OtherWindowsLock other(data);
        EXPECT_TRUE(other.held()) << "the lock let go";
    }
    // Through the window: two saves in a row, each taking the lock on descriptor 0.
    saveAs(QStringLiteral("B1"));
    saveAs(QStringLiteral("B2"));
    EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
    EXPECT_EQ(titlesOnDisk(), (std::vector<std::string>{"B2", "B1", "t1", "t2", "t3"}));
}
