/* cli.h - the command-line front end of the engine.
** Exports Run_Cli: prepares a run directory for an input data file (a copy of
** the input, "NAMES.DAT" and "M_vs_EI_report_names.txt"), runs the engine
** there and reports the outcome. Also exports the two mappings of a run code
** that Run_Cli uses: to the exit code and to the one-line outcome. The
** commands "html RUN_DIR" and "csv RUN_DIR" (and the run options --html and
** --csv) write the HTML page and the CSV tables of a finished run (view.h).
** Exit codes: 0 clean run, 1 warnings only, 2 input error (or nothing
** analysed: the input does not begin with the format token), 3 runtime or
** internal error (or the run directory could not be prepared), 4 usage error. */
#ifndef TULVO_CLI_CLI_H
#define TULVO_CLI_CLI_H

#include <cstdint>
#include <iosfwd>
#include <string>

namespace tulvo {

constexpr int k_Exit_Clean = 0;
constexpr int k_Exit_Warnings = 1;
constexpr int k_Exit_Input_Error = 2;
constexpr int k_Exit_Runtime_Error = 3;
constexpr int k_Exit_Usage = 4;

// Runs the program with its command line; normal output goes to `out`,
// usage and preparation problems to `err`. Returns the exit code.
int Run_Cli(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

// "tulvo batch": the arguments after the word "batch" (argv[0] is "batch").
// Many runs at once with a CSV summary (batch.cpp); returns the exit code.
int Run_Batch(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

// Exit code of a run code of the engine: 0 -> 0, negative (warnings) -> 1,
// 100..199 -> 2, every other positive code -> 3.
int Exit_Code_Of_Run(int32_t run_code);

// "tulvo: input error 55 (run code 155)" and the like.
std::string Outcome_Line(int32_t run_code);

}  // namespace tulvo

#endif
