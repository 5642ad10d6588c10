// Hooks the saved-translations page, the default-method buttons, the library lists, printing and
// copying, and the glossary and product-page buttons of the main window to their handlers.
#pragma once

#include <QString>

#include <string>
#include <vector>

class TForm1;

namespace files {

struct saved_entry;
struct shown_entry;
struct saved_change;

// Called once from the main window's constructor.
void wireFileHandlers(TForm1& window);

// Parts of the wiring, one per page or bar of the window.
void wireSavedList(TForm1& window);
void wireDefaultMethod(TForm1& window);
void wireLibraries(TForm1& window);
void wirePrintAndCopy(TForm1& window);
void wireGlossary(TForm1& window);

// Row k (1..6) of the saved-translations list: load its entry, or ask before deleting it.
void loadSavedRow(TForm1& window, int k);
void askDeleteRow(TForm1& window, int k);

// The method the window shows at the end of its start-up, kept as a method text (empty until then):
// with no default saved, "Restore Program Default Settings" returns to it.
extern std::string start_method_text;
void rememberStartMethod();

// Entry i (1-based) of the list the page shows, kept before a change replaces the list (see
// shown_entry); index 0 when the page shows no entry i.
shown_entry shownEntry(int i);

// Where the entry the page showed stands in `entries`, the list as the file holds it now: at the same
// place when it is still there, otherwise where the same entry is first found; 0 when it is no longer
// there.
int placeOf(const std::vector<saved_entry>& entries, const shown_entry& shown);

// The page shows the list the file holds after a change (when it was read), and the entry chosen for
// an overwrite (`loaded`, the one loaded before the change) follows its method.
void showListOnDisk(TForm1& window, const saved_change& change, const shown_entry& loaded);

// The entry that the last save filled (1 for a new entry).
extern int saved_current;

// Where the method text read next comes from, named when the text is refused ("The default method
// file ..."); empty for the method text of the window's own history. With `method_text_quiet` the
// caller reports a refusal itself. Both are cleared by the reading.
inline QString method_text_origin;
inline bool method_text_quiet = false;

// What is wrong with the method text the reader has just refused, in words for the user: the first
// token it could not accept and where, or that the text ended too soon.
QString method_text_fault();
// The message for a refused method text from `origin` ("The default method in ...").
QString method_text_refusal(const QString& origin);

// Why the method text `text`, written for a save as `what` ("The translation \"Long\""), is not
// saved: a value in it that a load would refuse, named in words; empty when the text reads back.
QString unsaved_method_reason(const QString& what, const std::string& text);

} // namespace files
