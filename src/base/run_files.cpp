/* run_files.cpp - names of the files of a run and how they are resolved.
** Exports Resolve_Run_Path and Same_File (run_files.h). */
#include "base/run_files.h"

#include <system_error>

namespace tulvo {

namespace fs = std::filesystem;

fs::path Resolve_Run_Path(const fs::path& dir, const std::string& name) {
  fs::path p = fs::path(name).is_absolute() ? fs::path(name) : dir / name;
  std::error_code ec;
  // A link is followed to its target also when the target does not exist yet:
  // writing through the link creates that target, so two links to one
  // missing target are one file. A chain of links is followed a bounded
  // number of times (a loop of links resolves to wherever the count stops).
  for (int hop = 0; hop < 40; ++hop) {
    fs::path c = fs::weakly_canonical(p, ec);
    if (ec) return p.lexically_normal();
    p = c;
    if (!fs::is_symlink(fs::symlink_status(p, ec))) break;
    const fs::path target = fs::read_symlink(p, ec);
    if (ec) break;
    p = target.is_absolute() ? target : p.parent_path() / target;
  }
  return p;
}

bool Same_File(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  if (fs::exists(a, ec) && fs::exists(b, ec)) return fs::equivalent(a, b, ec);
  return a == b;
}

}  // namespace tulvo
