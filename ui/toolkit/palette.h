// The windows' colours, each value written once and named for what it shows, as stored integers
// (red + 256 × green + 65536 × blue; toolkit/colors.h turns them into colours). The forms' own
// colours are data of their control tables; the code that paints or recolours a control at run time
// takes its colour from here. Where one colour shows several things, each thing has a name of its
// own bound to that one value, so that they can part without a search through the windows.
#pragma once

namespace palette {

// Text and fields.
inline constexpr int white = 16777215;                  // #FFFFFF: input fields, the page of charts and grids
inline constexpr int black = 0;                         // #000000: text
inline constexpr int red = 255;                         // #FF0000: a value beyond its bounds, an error
inline constexpr int computed_field = 15848599;         // #97D4F1: computed or locked field
inline constexpr int computed_text = 9257984;           // #00448D: text of a computed field
inline constexpr int display_field = 15984082;          // #D2E5F3: display-only field
inline constexpr int flow_cell_text = 14781982;         // #1E8EE1: flow cells of the gradient grids
inline constexpr int out_of_range_field = 65535;        // #FFFF00: a field whose value left its range
inline constexpr int out_of_range_text = 16711935;      // #FF00FF: its text
inline constexpr int extra_column_off_field = 16245691; // #BBE3F7: extra-column fields while the term is off
inline constexpr int extra_column_off_panel = 15715717; // #85CDEF: their panel
inline constexpr int compound_cell = 16645629;          // #FDFDFD: a compound of the compound grid
inline constexpr int window_background = 15392725;      // #D5DFEA: the window behind the panels

// Buttons, tabs and title bars.
inline constexpr int button_face = 14590993;            // #11A4DE: a button, an unselected toggle
inline constexpr int button_hover_face = 16243082;      // #8AD9F7: a button under the mouse
inline constexpr int bar_button_hover_face = 16110458;  // #7AD3F5: a title-bar button under the mouse
inline constexpr int chosen_toggle_face = 9982989;      // #0D5498: the chosen one of a pair of toggles
inline constexpr int title_bar = 10769152;              // #0053A4: title bars, the active view button
inline constexpr int light_button_face = 16481536;      // #007DFB: the other view button, an open tab
inline constexpr int tab_face = 16101125;               // #05AFF5: a tab not chosen or not available
inline constexpr int greyed_development_face = 5242703; // #4FFF4F: a development step not open yet
inline constexpr int unavailable_face = 4281453;        // #6D5441: a button that cannot act now
inline constexpr int title_text = 14655518;             // #1EA0DF: saved titles, the library's name
inline constexpr int robustness_running_face = 3145551; // #4FFF2F: Robustness while its study is shown
inline constexpr int robustness_on_mark = 32768;        // #008000: the marks beside it then
inline constexpr int robustness_off_mark = 11233323;    // #2B68AB: the marks otherwise
inline constexpr int varied_arrow = 15650184;           // #88CDEE: arrow caption of a factor that varies

// The same colours showing other things.
inline constexpr int hover_text = computed_text;      // a saved title or the library under the mouse
inline constexpr int selected_compound = button_face; // a selected compound of the compound grid
inline constexpr int targeted_compound = title_bar;   // a targeted compound
inline constexpr int design_frame = title_bar;        // the frame of the design steps
inline constexpr int page_title = title_bar;          // title rule and titles of a printed page
inline constexpr int page_band = window_background;   // the footer band of a printed page
inline constexpr int focus_mark = title_bar;          // the dotted frame of an option with the focus

// Charts.
inline constexpr int translation_label = computed_text; // peak labels of the translation
inline constexpr int translation_trace = 16201743;      // #0F38F7: trace of the translation
inline constexpr int side_axis_title = title_bar;       // "Original / Translation"
inline constexpr int bottom_axis_title = 7813135;       // #0F3877: time and velocity axis titles
inline constexpr int held_arrow = bottom_axis_title;    // arrow caption of a factor held in place
inline constexpr int design_point_line = title_bar;     // resolution of every design point
inline constexpr int chosen_design_point = red;         // the chosen point
inline constexpr int factor_bar = title_bar;            // ruggedness factors
inline constexpr int passing_bar = 3381555;             // #339933: at or above the target resolution
inline constexpr int failing_bar = 3355596;             // #CC3333: below it
inline constexpr int curve_points_1 = 407779;           // #E33806: points of the first curve
inline constexpr int curve_1 = 1330417;                 // #F14C14: first curve (first carrier gas)
inline constexpr int curve_2 = 11048782;                // #4E97A8: second curve (second carrier gas)
inline constexpr int curve_points_2 = 8388863;          // #FF0080: points of the second curve
inline constexpr int set_velocity_line = 12741437;      // #3D6BC2: the set (operating) velocity
inline constexpr int optimum_line = 6519581;            // #1D7B63: the optimum velocity

} // namespace palette
