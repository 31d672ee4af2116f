/* main.cpp - entry of the tulvo command-line program.
** Running out of memory anywhere in the program ends it with one line and
** exit code 3, like any other failure of the run. */
#include <cstdio>
#include <iostream>
#include <new>

#include "cli/cli.h"

int main(int argc, char** argv) {
  try {
    return tulvo::Run_Cli(argc, argv, std::cout, std::cerr);
  } catch (const std::bad_alloc&) {
    std::fputs("tulvo: out of memory\n", stderr);
    return tulvo::k_Exit_Runtime_Error;
  }
}
