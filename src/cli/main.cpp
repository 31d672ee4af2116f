/* main.cpp - entry of the tulvo command-line program. */
#include <iostream>

#include "cli/cli.h"

int main(int argc, char** argv) { return tulvo::Run_Cli(argc, argv, std::cout, std::cerr); }
