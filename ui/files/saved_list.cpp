// The saved-translations page of the main window: the title editor ("Save as .."), saving the current
// LC method as a new or overwritten entry, the list of six rows (five in view) with its scroll bar,
// loading an entry by its title and deleting one after a question.
#include "lc/column_captions.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"
#include "text/method_writer.h"
#include "text/parse_status.h"
#include "text/scan_text.h"

#include "files/file_handlers.h"
#include "files/saved_solutions.h"
#include "inputs/edit_protocol.h"
#include "main/phase.h"
#include "main/window_statics.h"
#include "toolkit/busywait.h"
#include "toolkit/dialogs.h"
#include "toolkit/palette.h"
#include "ui_phase.h"

#include <QDate>
#include <QLocale>

#include <algorithm>
#include <array>

using namespace engine;

namespace files {

int saved_current;

namespace {

constexpr int max_title_length = 26; // characters; one more can still be typed
constexpr int longest_title = max_title_length + 1;
const QString title_too_long = QStringLiteral("Name maximum length exceeded");

// The characters a title may hold: letters A-Z and a-z, digits, blank, '+' and '-'.
bool titleCharacter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == ' ' ||
           u == '+' || u == '-';
}
constexpr int rows = 6;

// What the title named before a title that asks the overwrite question: "No" gives it back.
struct title_before_question {
    QString caption;
    std::string slot_title;
    std::string saved;
    int loaded_index = 0;
};
title_before_question title_before;

struct list_row {
    toolkit::Panel* panel;
    toolkit::Label* number;
    toolkit::Label* title;
    toolkit::Label* caption_1;
    toolkit::Label* caption_2;
    toolkit::Label* caption_3;
    toolkit::Label* library;
    toolkit::Label* date;
    toolkit::Panel* remove;
};

std::array<list_row, rows> rowsOf(Ui::TForm1& f) {
    return {{{f.plib1, f.ln1, f.llib1, f.llib1a, f.llib1b, f.llib1c, f.llib1d, f.date1, f.pdelete1},
             {f.plib2, f.ln2, f.llib2, f.llib2a, f.llib2b, f.llib2c, f.llib2d, f.date2, f.pdelete2},
             {f.plib3, f.ln3, f.llib3, f.llib3a, f.llib3b, f.llib3c, f.llib3d, f.date3, f.pdelete3},
             {f.plib4, f.ln4, f.llib4, f.llib4a, f.llib4b, f.llib4c, f.llib4d, f.date4, f.pdelete4},
             {f.plib5, f.ln5, f.llib5, f.llib5a, f.llib5b, f.llib5c, f.llib5d, f.date5, f.pdelete5},
             {f.plib6, f.ln6, f.llib6, f.llib6a, f.llib6b, f.llib6c, f.llib6d, f.date6, f.pdelete6}}};
}

// Entry shown in row k (1..6), or 0 when the row shows none.
int entryOfRow(int k) {
    const int i = saved_list_top + k - 1;
    return i >= 1 && i <= saved_count ? i : 0;
}

} // namespace

shown_entry shownEntry(int i) {
    if (i < 1 || i > saved_count)
        return {};
    return {i, saved_entry_at(i)};
}

int placeOf(const std::vector<saved_entry>& entries, const shown_entry& shown) {
    const int i = shown.index;
    if (i < 1)
        return 0;
    if (i <= static_cast<int>(entries.size()) && entries[static_cast<std::size_t>(i - 1)] == shown.entry)
        return i;
    const auto found = std::find(entries.begin(), entries.end(), shown.entry);
    return found == entries.end() ? 0 : static_cast<int>(found - entries.begin()) + 1;
}

namespace {

// The entry the page showed is no longer in `entries`, the list as the file holds it now: another
// window changed it when an entry of its title is there, else it deleted it.
bool changedElsewhere(const std::vector<saved_entry>& entries, const shown_entry& shown) {
    const std::string title = trimmed_line(shown.entry.title);
    return std::any_of(entries.begin(), entries.end(),
                       [&title](const saved_entry& e) { return trimmed_line(e.title) == title; });
}

QString changedMessage(const shown_entry& shown, const QString& outcome) {
    return QStringLiteral("\"%1\" has been changed in another window since this list was shown, so %2; the "
                          "list now shows it as it is.")
        .arg(qtext(shown.entry.title), outcome);
}

QString deletedMessage(const shown_entry& shown, const QString& outcome) {
    return QStringLiteral("\"%1\" had been deleted in another window%2.")
        .arg(qtext(shown.entry.title), outcome);
}

// The place (1-based) of the entry titled so in `entries`, or 0.
int placeOfTitle(const std::vector<saved_entry>& entries, const std::string& title) {
    const auto found = std::find_if(entries.begin(), entries.end(), [&title](const saved_entry& e) {
        return trimmed_line(e.title) == title;
    });
    return found == entries.end() ? 0 : static_cast<int>(found - entries.begin()) + 1;
}

QString takenMessage(const std::string& title) {
    return QStringLiteral("A translation titled \"%1\" has been saved in another window since this list was "
                          "shown; the list now shows it.")
        .arg(qtext(title));
}

} // namespace

void showListOnDisk(TForm1& w, const saved_change& change, const shown_entry& loaded) {
    if (!change.listed)
        return;
    set_saved_entries(change.entries);
    // The entry chosen for an overwrite keeps pointing at the same method.
    loaded_solution_index = placeOf(change.entries, loaded);
    w.reset_save_screen(&w);
}

// An edit of the title that the key filter did not see (a paste, a cut, an undo): the title keeps only
// the characters a typed title may hold, up to the length a typed title may reach; a longer one is cut
// there, with the message the typing gets.
void titleEdited(TForm1& w) {
    toolkit::Edit& edit = *w.form()->etitle;
    const QString text = edit.text();
    QString kept;
    int cursor = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!titleCharacter(text[i]))
            continue;
        kept += text[i];
        if (i < edit.cursorPosition())
            ++cursor;
    }
    const bool too_long = kept.size() > longest_title;
    kept.truncate(longest_title);
    if (kept != text) {
        edit.setText(kept);
        edit.setCursorPosition(std::min<int>(cursor, static_cast<int>(kept.size())));
    }
    if (too_long)
        toolkit::showMessage(title_too_long, &w);
}

void loadSavedRow(TForm1& w, int k) {
    const int i = entryOfRow(k);
    if (i == 0)
        return;
    undo_replay = false;
    scan_text = saved_solutions[saved_field_tagged_text][i];
    toolkit::Label& title = *w.form()->ltitle;
    const QString title_before = title.caption();
    const int index_before = loaded_solution_index;
    title.setCaption(qtext(saved_solutions[saved_field_title][i]));
    loaded_solution_index = i;
    method_text_quiet = true; // reported below, once the title is the method's on screen again
    w.get_surm(&w);
    // The loaded translation's compounds are the ones its entry names the library of. A refused
    // entry leaves the method on screen: the title and the entry a save overwrites stay its own.
    if (parse_status->text_valid) {
        w.compounds_library = saved_solutions[saved_field_library][i];
    } else {
        const QString message =
            method_text_refusal(QStringLiteral("The saved translation \"%1\"").arg(title.caption()));
        title.setCaption(title_before);
        loaded_solution_index = index_before;
        toolkit::showMessage(message, &w);
    }
}

void askDeleteRow(TForm1& w, int k) {
    const int i = entryOfRow(k);
    if (i == 0)
        return;
    Ui::TForm1& f = *w.form();
    // The question stands just below the row it asks about, or just above it where the list ends,
    // so that the row stays in view while the user answers.
    const toolkit::Panel& row = *rowsOf(f)[static_cast<std::size_t>(k - 1)].panel;
    const int below = row.top() + row.height() + 1;
    const bool fits_below = below + f.pmySurmdelete->height() <= f.pmySurm->height() - 2;
    f.pmySurmdelete->setTop(fits_below ? below : row.top() - f.pmySurmdelete->height() - 1);
    f.pmySurmdelete->setVisible(true);
    f.pmySurmdelete->bringToFront();
    delete_index = i;
}

void wireSavedList(TForm1& w) {
    using handler = void (TForm1::*)(QObject*);
    static constexpr handler row_loads[rows] = {&TForm1::llib1Click, &TForm1::llib2Click,
                                                &TForm1::llib3Click, &TForm1::llib4Click,
                                                &TForm1::llib5Click, &TForm1::llib6Click};
    static constexpr handler row_deletes[rows] = {&TForm1::pdelete1Click, &TForm1::pdelete2Click,
                                                  &TForm1::pdelete3Click, &TForm1::pdelete4Click,
                                                  &TForm1::pdelete5Click, &TForm1::pdelete6Click};
    Ui::TForm1& f = *w.form();
    f.psavebtn->onClick = [&w, &f] { w.psavebtnClick(f.psavebtn); };
    f.ltitle->onClick = [&w, &f] { w.ltitleClick(f.ltitle); };
    f.etitle->onKeyPress = [&w, &f](int& key) { w.etitleKeyPress(f.etitle, key); };
    QObject::connect(f.etitle, &QLineEdit::textEdited, &w, [&w] { titleEdited(w); });
    f.pok->onClick = [&w, &f] { w.btitleClick(f.pok); };
    f.btitle->onClick = [&w, &f] { w.btitleClick(f.btitle); };
    f.Panel273->onClick = [&w, &f] { w.Panel273Click(f.Panel273); };
    f.Panel277->onClick = [&w, &f] { w.Panel277Click(f.Panel277); };
    f.pdeleteyes->onClick = [&w, &f] { w.pdeleteyesClick(f.pdeleteyes); };
    f.pdeleteno->onClick = [&w, &f] { w.pdeletenoClick(f.pdeleteno); };
    f.smySurm->onChange = [&w, &f] { w.smySurmChange(f.smySurm); };
    const auto rs = rowsOf(f);
    for (int k = 1; k <= rows; ++k) {
        const list_row& r = rs[static_cast<std::size_t>(k - 1)];
        // The row's handlers go into its clicks by value, as in the rest of the window's wiring (an index
        // into the tables read inside the click trips the undefined-behaviour sanitizer).
        const handler load = row_loads[k - 1];
        const handler ask_delete = row_deletes[k - 1];
        r.title->onClick = [&w, load, title = r.title] { (w.*load)(title); };
        r.remove->onClick = [&w, ask_delete, remove = r.remove] { (w.*ask_delete)(remove); };
        toolkit::Label* title = r.title;
        title->onMouseEnter = [title] {
            title->setFontColor(palette::hover_text);
            title->setFontStyle(toolkit::Bold | toolkit::Underline);
        };
        title->onMouseLeave = [title] {
            title->setFontColor(palette::title_text);
            title->setFontStyle(toolkit::Bold);
        };
        toolkit::Panel* remove = r.remove;
        remove->onMouseEnter = [remove] {
            window_state::hover_colour = remove->color();
            remove->setColor(palette::button_hover_face);
        };
        remove->onMouseLeave = [remove] { remove->setColor(window_state::hover_colour); };
    }
    for (toolkit::Panel* p : {f.pdeleteyes, f.pdeleteno, f.Panel273, f.Panel277}) {
        p->onMouseEnter = [p] { p->setColor(palette::button_hover_face); };
        p->onMouseLeave = [p] { p->setColor(palette::button_face); };
    }
}

} // namespace files

using files::qtext;
using files::trimmed_line;

void TForm1::llib1Click(QObject*) {
    files::loadSavedRow(*this, 1);
}
void TForm1::llib2Click(QObject*) {
    files::loadSavedRow(*this, 2);
}
void TForm1::llib3Click(QObject*) {
    files::loadSavedRow(*this, 3);
}
void TForm1::llib4Click(QObject*) {
    files::loadSavedRow(*this, 4);
}
void TForm1::llib5Click(QObject*) {
    files::loadSavedRow(*this, 5);
}
void TForm1::llib6Click(QObject*) {
    files::loadSavedRow(*this, 6);
}
void TForm1::pdelete1Click(QObject*) {
    files::askDeleteRow(*this, 1);
}
void TForm1::pdelete2Click(QObject*) {
    files::askDeleteRow(*this, 2);
}
void TForm1::pdelete3Click(QObject*) {
    files::askDeleteRow(*this, 3);
}
void TForm1::pdelete4Click(QObject*) {
    files::askDeleteRow(*this, 4);
}
void TForm1::pdelete5Click(QObject*) {
    files::askDeleteRow(*this, 5);
}
void TForm1::pdelete6Click(QObject*) {
    files::askDeleteRow(*this, 6);
}

void TForm1::psavebtnClick(QObject* sender) {
    ltitleClick(sender);
    ui_->etitle->setFocus();
    ui_->pmtmain->setEnabled(false);
    ui_->pmySurm->setEnabled(false);
}

void TForm1::ltitleClick(QObject*) {
    Ui::TForm1& f = *ui_;
    for (QWidget* w : std::initializer_list<QWidget*>{f.ptitle, f.lshrink, f.pok2})
        w->setVisible(true);
    f.ltitle->setVisible(false);
    f.psavebtn2->setVisible(false);
    const QString title = f.ltitle->caption();
    f.etitle->setText(title == QStringLiteral("Untitled") ? QString() : title);
    f.etitle->setFocus();
    f.etitle->selectAll(); // a new name typed replaces the old one
}

void TForm1::etitleKeyPress(QObject* sender, int& key) {
    // Select all, copy, paste, cut and undo work as on the desktop; what they bring into the title
    // meets the title's rules after the edit (files::titleEdited).
    if (inputs::isEditingShortcut(key))
        return;
    // Return (or Enter of the keypad) saves under the title typed, as OK does.
    if (key == 13) {
        key = 0;
        btitleClick(ui_->pok);
        return;
    }
    // A key typed over a selection replaces it: only the text that stays counts.
    const toolkit::Edit& edit = *ui_->etitle;
    if (edit.text().size() - edit.selectedText().size() > files::max_title_length) {
        if (key != 8) {
            key = 0;
            toolkit::showMessage(files::title_too_long, this);
        }
        return;
    }
    if (key == 9) {
        toolkit::selectNext(qobject_cast<QWidget*>(sender) ? qobject_cast<QWidget*>(sender) : ui_->etitle);
        key = 0;
        return;
    }
    const bool passes = key == 8 || key == ' ' || key == '+' || key == '-' || (key >= '0' && key <= '9') ||
                        (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z');
    if (!passes)
        key = 0;
}

namespace {

// The title editor gives its place back to the title and "Save as ..", and the page answers again.
// The caret leaves the editor with it: a Return typed next would otherwise save the same title again.
void closeTitleEditor(Ui::TForm1& f) {
    if (f.etitle->hasFocus())
        f.etitle->clearFocus();
    for (QWidget* w : std::initializer_list<QWidget*>{f.ptitle, f.pok2, f.lshrink})
        w->setVisible(false);
    f.ltitle->setVisible(true);
    f.psavebtn2->setVisible(true);
    f.pmtmain->setEnabled(true);
    f.pmySurm->setEnabled(true);
}

} // namespace

void TForm1::btitleClick(QObject*) {
    Ui::TForm1& f = *ui_;
    closeTitleEditor(f);
    const std::string title = trimmed_line(files::utf8(f.etitle->text()));
    if (title.empty())
        return;
    // A question about overwriting the entry of the title before is answered by the new title: a Yes
    // to it now would put this method in that entry's place.
    f.psave->setVisible(false);
    files::title_before = {f.ltitle->caption(), slot_titles[column_slot], saved_title, loaded_solution_index};
    f.ltitle->setCaption(qtext(title));
    slot_titles[column_slot] = title;
    saved_title.clear();
    saved_overwrite = false;
    for (int k = 1; k <= saved_count; ++k) {
        if (trimmed_line(saved_solutions[saved_field_title][k]) == title) {
            loaded_solution_index = k;
            saved_overwrite = true;
            saved_title = title;
        }
    }
    if (trimmed_line(files::utf8(f.ltitle->caption())) == saved_title) {
        f.psave->setVisible(true);
        f.psave->bringToFront();
    } else {
        save_all();
    }
}

void TForm1::Panel273Click(QObject*) {
    saved_overwrite = true;
    ui_->psave->setVisible(false);
    ui_->psave->sendToBack();
    ui_->pgraph->repaintNow();
    save_all();
    saved_overwrite = false;
}

// No to the overwrite: nothing is saved, and the title names again what is on the screen.
void TForm1::Panel277Click(QObject*) {
    ui_->psave->setVisible(false);
    const files::title_before_question& before = files::title_before;
    ui_->ltitle->setCaption(before.caption);
    slot_titles[column_slot] = before.slot_title;
    saved_title = before.saved;
    loaded_solution_index = before.loaded_index;
    saved_overwrite = false;
}

// Esc during "Save as ..": the overwrite question is answered No; an open title editor closes with
// nothing saved and the title as it was.
void TForm1::cancelSaveAs() {
    Ui::TForm1& f = *ui_;
    if (f.psave->visible()) {
        Panel277Click(f.Panel277);
        return;
    }
    if (f.ptitle->visible())
        closeTitleEditor(f);
}

void TForm1::save_all() {
    Ui::TForm1& f = *ui_;
    saved_title = files::utf8(f.ltitle->caption());
    const QDate today = QDate::currentDate();

    // An overwrite replaces the entry chosen in the title editor, wherever it stands in the list the
    // file holds now. When another window deleted that entry meanwhile, the method is saved as a new
    // entry rather than over another one; when another window changed it, nothing is saved over its
    // work. Either is said.
    const files::shown_entry loaded = files::shownEntry(loaded_solution_index);
    const files::shown_entry chosen = saved_overwrite ? loaded : files::shown_entry{};

    // The method as the save writes it, read back first: a translation that could never be opened
    // again is not saved, and the title names again the method it named before.
    const int slot = column_slot;
    build_input_string();
    column_slot = slot; // the writer leaves slot 54 current; the window goes on with its own slot
    const std::string method_text = scan_text;
    const QString title = f.ltitle->caption().isEmpty() ? QStringLiteral("Untitled") : f.ltitle->caption();
    if (const QString why =
            files::unsaved_method_reason(QStringLiteral("The translation \"%1\"").arg(title), method_text);
        !why.isEmpty()) {
        Panel277Click(nullptr);
        toolkit::showMessage(why, this);
        return;
    }
    int current = 0;
    QString outcome;
    // A list never holds two entries of one title: one saved in another window since this list was
    // shown (the same new title saved there at the same moment) is not doubled; the user is asked, as
    // the title editor asks, whether to overwrite it. Checked on the list as the file holds it, under
    // the lock, so that of windows saving one title at once only the first adds it.
    const std::string new_title = trimmed_line(files::utf8(title));
    bool title_taken = false;
    const files::saved_change change =
        files::change_saved_solutions([&](std::vector<files::saved_entry>& entries) -> QString {
            current = files::placeOf(entries, chosen);
            if (current == 0 && chosen.index != 0) {
                if (files::changedElsewhere(entries, chosen))
                    return files::changedMessage(chosen, QStringLiteral("nothing has been saved over it"));
                outcome = files::deletedMessage(
                    chosen, QStringLiteral(", so this method is saved as a new translation of that name"));
            }
            const bool overwrite = current != 0;
            if (!overwrite && files::placeOfTitle(entries, new_title) != 0) {
                title_taken = true;
                return files::takenMessage(new_title);
            }
            // An overwrite adds no entry: a full list takes it.
            if (!overwrite && static_cast<int>(entries.size()) >= max_saved_solutions)
                return QStringLiteral("Maximum of 1000 saved files");
            if (!overwrite) {
                entries.insert(entries.begin(), files::saved_entry{});
                current = 1;
            }
            files::saved_entry& e = entries[static_cast<std::size_t>(current - 1)];
            e.read_from.whole = false; // written anew, in UTF-8, but for the lines kept below
            e.date = files::utf8(QLocale::system().toString(today, QLocale::ShortFormat));
            e.title = files::utf8(f.ltitle->caption());
            scan_text_copy = method_text;
            e.text = scan_text_copy;
            if (e.title.empty())
                e.title = "Untitled";
            // The note and the third caption are no part of the method: an overwrite keeps them as
            // read, bytes and all, a new entry has them empty.
            e.library = compounds_library.empty() ? files::utf8(f.cdesign->currentText()) : compounds_library;
            e.caption_1 = trimmed_line(original_caption[translated_slot]);
            e.caption_2 = trimmed_line(translation_caption[translated_slot]);
            return {};
        });
    if (!change.written) {
        files::showListOnDisk(*this, change, loaded);
        toolkit::showMessage(change.message, this);
        if (title_taken && change.listed) {
            // A No gives back the entry the title named before, where the list holds it now.
            files::title_before.loaded_index = loaded_solution_index;
            loaded_solution_index = files::placeOfTitle(change.entries, new_title);
            saved_title = new_title;
            f.psave->setVisible(true);
            f.psave->bringToFront();
        }
        return;
    }
    files::set_saved_entries(change.entries);
    files::saved_current = current;
    loaded_solution_index = current; // the entry just saved is the one a later overwrite replaces

    // The list shows the new entry at once, under the confirmation, which stays 950 ms while the
    // window goes on answering: a row clicked meanwhile is the row it shows.
    reset_save_screen(this);
    if (!change.message.isEmpty())
        toolkit::showMessage(change.message, this); // a damaged list set aside on the way
    if (!outcome.isEmpty())
        toolkit::showMessage(outcome, this);
    saved_title = files::utf8(f.ltitle->caption());
    f.lsavename->setCaption(f.ltitle->caption());
    f.psave->setVisible(false);
    f.psavefile->bringToFront();
    f.psavefile->setVisible(true);
    f.psavefile->repaintNow();
    toolkit::showFor(950, f.psavefile, [&f] { f.psavefile->setVisible(false); });
}

void TForm1::delete_solution() {
    const int i = delete_index;
    if (i < 1 || i > saved_count)
        return;
    // The entry the row showed goes from the list as the file holds it now; when another window
    // deleted or changed it meanwhile, nothing goes, and that is said.
    const files::shown_entry wanted = files::shownEntry(i);
    const files::shown_entry loaded = files::shownEntry(loaded_solution_index);
    const files::saved_change change =
        files::change_saved_solutions([&](std::vector<files::saved_entry>& entries) -> QString {
            if (const int at = files::placeOf(entries, wanted); at != 0) {
                entries.erase(entries.begin() + (at - 1));
                return {};
            }
            if (files::changedElsewhere(entries, wanted))
                return files::changedMessage(wanted, QStringLiteral("it has not been deleted"));
            return files::deletedMessage(wanted, {});
        });
    files::showListOnDisk(*this, change, loaded);
    if (!change.message.isEmpty())
        toolkit::showMessage(change.message, this);
}

void TForm1::pdeleteyesClick(QObject*) {
    ui_->pmySurmdelete->setVisible(false); // answered: gone before any message about the delete
    delete_solution();
    saved_title.clear();
}

void TForm1::pdeletenoClick(QObject*) {
    ui_->pmySurmdelete->setVisible(false);
}

void TForm1::smySurmChange(QObject* sender) {
    saved_list_top = ui_->smySurm->position();
    reset_save_screen(sender);
}

void TForm1::reset_save_screen(QObject*) {
    Ui::TForm1& f = *ui_;
    const QString count = QString::number(saved_count);
    f.lsavenext->setCaption(count);
    f.lsavetotal->setCaption(saved_count == 0 ? QString() : count);

    toolkit::ScrollBar& bar = *f.smySurm;
    if (saved_count > 5) {
        const int top = saved_count - 4;
        bar.setVisible(true);
        if (bar.position() > top)
            bar.setPosition(top); // the list follows the bar (its change handler redraws it)
        bar.setMax(top);
        saved_list_top = bar.position();
    } else {
        saved_list_top = 1;
        bar.setVisible(false);
        if (bar.position() != 1)
            bar.setPosition(1);
    }

    const auto rs = files::rowsOf(f);
    for (int k = 1; k <= files::rows; ++k) {
        const files::list_row& r = rs[static_cast<std::size_t>(k - 1)];
        const int i = files::entryOfRow(k);
        if (i == 0) {
            r.panel->setVisible(false);
            continue;
        }
        r.number->setCaption(QString::number(i));
        r.title->setCaption(qtext(saved_solutions[saved_field_title][i]));
        r.caption_1->setCaption(qtext(saved_solutions[saved_field_caption_1][i]));
        r.caption_2->setCaption(qtext(saved_solutions[saved_field_caption_2][i]));
        r.caption_3->setCaption(qtext(saved_solutions[saved_field_caption_3][i]));
        r.library->setCaption(QStringLiteral("Library : ") + qtext(saved_solutions[saved_field_library][i]));
        r.date->setCaption(qtext(saved_solutions[saved_field_date][i]));
        r.panel->setVisible(true);
    }
    f.pnonesaved->setVisible(saved_count == 0);
}
