/* cli.h - the command-line front end of the engine.
** Exports Run_Cli: prepares a run directory for an input data file (writes
** "NAMES.DAT" and "M_vs_EI_report_names.txt"), runs the engine there and
** reports the outcome. Exit codes: 0 clean run, 1 warnings only, 2 input
** error, 3 runtime error, 4 usage error. */
#ifndef TULVO_CLI_CLI_H
#define TULVO_CLI_CLI_H

#include <iosfwd>

namespace tulvo {

int Run_Cli(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace tulvo

#endif
