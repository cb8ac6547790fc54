/*
 * Passes the command line on and returns the result as exit code.
 */
#include "app/application.h"

int main(int argc, char** argv) { return tavrune::runDesktopProgram(argc, argv); }
