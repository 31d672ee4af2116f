/* tgo.cpp - the exported C entry points of libtulvo.so.
** TGO(interface version, decimal mode) runs one analysis in the process's
** working directory and returns the run code. The working directory belongs
** to the whole process, so TGO is NOT safe to call from several threads at
** once: their runs would read and write one another's files.
** TGO_In_Directory(run directory, interface version, decimal mode) runs one
** analysis in the directory given, with the same run codes. It is safe to
** call from many threads at once as long as each run has a directory of its
** own: every bit of run state lives in the run's own model, and the process's
** working directory is neither read nor changed.
** Nothing thrown inside the engine crosses this boundary. */
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "engine/driver.h"
#include "base/errors.h"
#include "tulvo.h"

// The public header's numbers are the engine's own.
static_assert(TULVO_INTERFACE_VERSION == tulvo::k_Interface_Version);
static_assert(TULVO_RUN_VERSION_MISMATCH == tulvo::k_Run_Code_Version_Mismatch);
static_assert(TULVO_RUN_MANY_WARNINGS == tulvo::k_Run_Code_Many_Warnings);

extern "C" __attribute__((visibility("default"))) int32_t TGO_In_Directory(const char* run_dir,
                                                                           int32_t InterfaceVersion,
                                                                           int32_t DecimalMode) {
  if (InterfaceVersion != tulvo::k_Interface_Version) return tulvo::k_Run_Code_Version_Mismatch;
  if (run_dir == nullptr || *run_dir == '\0') return 200 + tulvo::k_Run_Internal_Failure;
  try {
    return tulvo::Run_Engine(std::filesystem::path(run_dir), InterfaceVersion, DecimalMode);
  } catch (...) {
    return 200 + tulvo::k_Run_Internal_Failure;
  }
}

extern "C" __attribute__((visibility("default"))) int32_t TGO(int32_t InterfaceVersion, int32_t DecimalMode) {
  if (InterfaceVersion != tulvo::k_Interface_Version) return tulvo::k_Run_Code_Version_Mismatch;
  try {
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::current_path(ec);
    if (ec) return 200 + tulvo::k_Run_Internal_Failure;
    return tulvo::Run_Engine(dir, InterfaceVersion, DecimalMode);
  } catch (...) {
    return 200 + tulvo::k_Run_Internal_Failure;
  }
}
