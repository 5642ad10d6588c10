// The engine's start: obtains the state record and the work blocks once and gives them, the lookup
// tables and the LC solvent list their start values. The reset returns everything, for tests.
#pragma once

namespace engine {

// 1 once the engine has started; nothing reads it.
extern int engine_initialised;

// Obtains the record and the blocks zero-filled and builds the start state. Returns false, with nothing
// obtained, when the storage cannot be had; returns true at once when the engine is already running.
bool initialise_engine();

// Returns the record and the blocks (managed texts included) and puts every static of the engine back
// to what a new process holds, so that a following initialise_engine starts afresh, whatever ran
// before. The program itself never calls it.
void shutdown_engine();

} // namespace engine
