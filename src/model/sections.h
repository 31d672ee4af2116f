/* sections.h - pile section records as read from the SECTIONS block.
** Exports PileSection and the per-section property ends used along the pile.
** Units: those of the input file until the driver's conversion (lengths of
** sections in ft or m; SI section dimensions already in m, m^2, m^4). */
#ifndef TULVO_MODEL_SECTIONS_H
#define TULVO_MODEL_SECTIONS_H

#include "model/limits.h"

namespace tulvo {

struct PileSection {
  int SectionTypeCode = 0;
  int ElasticShapeCode = 0;
  double Length = 0.0;
  double TopDepth = 0.0;
  double BottomDepth = 0.0;
};

// Further input of this block that has no place in the records above.
struct SectionInputData {
  int Unused = 0;
};

}  // namespace tulvo

#endif
