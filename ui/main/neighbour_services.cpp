// Services that the start-up and the screen refresh call in the result charts and tables, the input
// panels and the file handling of the main window. Until those parts of the window are built, each
// entry point here does nothing; the comment says what it will do.
#include "main/phase.h"

#include "results/compound_grid.h"
#include "results/design_point_chart.h"
#include "results/peak_table.h"
#include "results/result_chart.h"
#include "results/result_view.h"

// Redraws the result view (chromatogram or ruggedness charts) of the slot on screen while
// redraw_chart is set.
void TForm1::get_chromatogram(QObject*) {
    results::get_chromatogram(*this);
}

// Draws the simulated chromatograms of the method to be translated and of the translation in Chart1.
void TForm1::chromatogram(QObject*) {
    results::chromatogram(*this);
}

// Refills the peak table (StringGrid3 header, StringGrid1 rows).
void TForm1::ResetGrid(QObject*) {
    results::ResetGrid(*this);
}

// Redraws the design-point chart Chart5 above TrackBar1.
void TForm1::chrom_chart5() {
    results::chrom_chart5(*this);
}

// Refills the compound selection grid from the loaded library.
void TForm1::resetgrid2(QObject*) {
    results::resetgrid2(*this);
}
