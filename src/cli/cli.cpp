/* cli.cpp - placeholder */
#include "cli/cli.h"
namespace tulvo {
int Run_Cli(int, const char* const*, std::ostream&, std::ostream&) { return 4; }
}
