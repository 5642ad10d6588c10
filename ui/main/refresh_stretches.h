// The stretches of the main window's refresh that follow its first stretch: result labels and outlet
// fields, column fields, program panels and grids, oven grids, translation figures, flow-calculator
// fields and design space. The refresh calls them in this order, each once per run, on slot 1.
#pragma once

class TForm1;

// Critical-pair labels, oven-grid headers, page widths, verification-run layout, "Atm"/"Vacuum"
// toggles, GC oven-translation options, vacuum-outlet fields and pressure-unit labels.
void refresh_result_labels(TForm1& window);
// Column dimensions, flows, velocities, pressures and hold-up times of the columns and their looks.
void refresh_column_fields(TForm1& window);
// Program panel sizes, elution block, pressure warning and the first gradient grid.
void refresh_program_panels(TForm1& window);
// The second program grid: the translated gradient, or the second run of the modeller.
void refresh_second_program_grid(TForm1& window);
// Oven temperature grids of the first column and of the translation, warning image, panel heights.
void refresh_oven_grids(TForm1& window);
// Third oven grid, speed gain and translation figures, flow-calculator figures and second column looks.
void refresh_third_oven_grid(TForm1& window);
// Design-space ranges, design-point labels, peak table and the closing stores of the refresh.
void refresh_design_space(TForm1& window);
