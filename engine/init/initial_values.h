// The start state of the engine: the lookup and coefficient tables, the default options and the start
// values of the state record and the work blocks, stored in one fixed order at engine start.
#pragma once

namespace engine {

// Builds the whole start state. Needs a freshly obtained, zero-filled record and blocks (the engine
// start provides them): tables that start empty are left untouched, so their pages stay unused.
void set_initial_values();

} // namespace engine
