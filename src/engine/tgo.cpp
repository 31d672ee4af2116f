/* tgo.cpp - the exported C entry point of libtulvo.so.
** TGO(interface version, decimal mode) runs one analysis in the process's
** working directory and returns the run code. Nothing thrown inside the
** engine crosses this boundary. */
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "engine/driver.h"
#include "engine/errors.h"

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
