/*
 * Starts the program by passing the command line to run_staffora and returning its exit code.
 */
#include "shell/app.h"

int main(int argc, char** argv) { return staffora::run_staffora(argc, argv); }
