#pragma once

// How the program's memory is held.

// The program's threads besides its own (the display's event reader, the font configuration's
// reading) allocate little: one heap for all keeps what they leave from being held apart, a heap
// per thread. Called first in main, before any thread starts; where the C library has no such
// setting it does nothing.
void tuneMemoryForDesktop();
