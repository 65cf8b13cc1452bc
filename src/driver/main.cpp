/*
 * Hands the command line over to scrutor_main, which runs the whole program.
 */
#include "driver/driver.h"

int main(int argc, char** argv) { scrutor_main(argc, argv); }
