#pragma once
// The program from start to end: the single-instance check, the start-up sequence, the main
// window's life and the saves made when the desktop ends the program.

namespace staffora {

// Runs Staffora in the current folder (the program folder). Returns the process exit code.
int run_staffora(int argc, char** argv);

}  // namespace staffora
