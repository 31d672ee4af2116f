/* driver.h - one whole analysis run.
** Exports Run_Engine, the body of the exported entry point TGO: it takes the
** working directory explicitly and keeps every bit of run state in its own
** ProblemModel, so runs in different directories (also on different threads)
** never touch each other.
** Returns the run code: 0 clean, 100 + n after input error n, 200 + n after
** runtime error n, the warning code (or -300 for several), 99 for a version
** mismatch (returned before any file is touched). */
#ifndef TULVO_ENGINE_DRIVER_H
#define TULVO_ENGINE_DRIVER_H

#include <cstdint>
#include <filesystem>
#include <string>

#include "base/run_files.h"

namespace tulvo {

// Settings that tests use to make a whole report repeatable: a fixed date and
// time and fixed file paths in the report header. Empty means the real ones.
struct RunHooks {
  std::string FixedDateTime;        // the whole "Date: ... Time: ..." line of the header
  std::string FixedInputDirectory;  // the directory shown for the input data file
};

int32_t Run_Engine(const std::filesystem::path& working_dir, int32_t interface_version, int32_t decimal_mode,
                   const RunHooks* hooks = nullptr);

// One analysis run of an input text held in memory. Nothing is read from or
// written to a file: the report, the plot records and the run messages are
// returned as texts, and the moment-curvature files are not written (their
// curves are in the plot records). Directory only names the folder of the
// input in the report header (empty: none). The run code is that of
// Run_Engine; after an error ErrorBlock holds the error's block and
// ErrorClosing its closing line, as the error block file of a file run does.
struct MemoryRun {
  std::string InputText;
  std::string InputName = "input.dat";
  std::filesystem::path Directory;
  std::string Report, Plot, Messages, ErrorBlock, ErrorClosing;
};
int32_t Run_Engine_In_Memory(MemoryRun& run, int32_t interface_version, int32_t decimal_mode,
                             const RunHooks* hooks = nullptr);

}  // namespace tulvo

#endif
