// Masume: a desktop assistant for 9x9 sudoku, Basic and X.
#include "app/start.h"

int main(int argc, char** argv) { return masume::RunMasume(argc, argv); }
