// The method as it stands before a tagged method text is read: column, flows, gradient, oven, eluents,
// compounds, measured runs and every mode and display value a reading may change. A text the reader
// refuses is undone by putting the whole copy back, so the method on screen stays the one it was.
#pragma once

#include <memory>

namespace engine {

// A copy of everything a reading of a method text may write: the state record (of its retention
// models, the two slots a text describes: the method to be translated and its translation), the
// program levels, the measured runs and peaks, the library record, the solver, column set-up and
// program work records, and the record of every value the method text reader or the library reader
// writes beside them (state/beside_record.h: extra-column volumes, injections, dwell nudges, named
// compounds, eluent names, the view and mode flags, the current slots, the library's conditions and
// design ranges), copied whole. The reader's own error record is not part of it: it tells what the
// reader refused; nor is the text being read.
//
// It covers about 12 MB, of which the copy keeps only the pieces of the record and its blocks that hold
// anything (well under 1 MB for the default method with its library), and the half megabyte of values
// beside them; putting it back writes only the pieces of the record and its blocks that differ, so
// their pages that the reading never touched stay untouched.
class method_snapshot {
public:
    method_snapshot(); // takes the copy of the state as it is now
    ~method_snapshot();
    method_snapshot(const method_snapshot&) = delete;
    method_snapshot& operator=(const method_snapshot&) = delete;

    // Puts the state back as it was when the copy was taken.
    void restore() const;

private:
    struct kept;
    std::unique_ptr<kept> kept_;
};

} // namespace engine
