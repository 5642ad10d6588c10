// The small design-point chart above the design-point slider: the critical resolution of every
// design point of the slot, with a bar at the point the slider has chosen.
#pragma once

class TForm1;

namespace results {

// Redraws Chart5 for column_slot from the level-1 design points.
void chrom_chart5(TForm1& form);

} // namespace results
