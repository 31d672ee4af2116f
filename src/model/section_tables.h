/* section_tables.h - results of the section analysis: bending-stiffness tables per section and thrust, capacities. */
#ifndef TULVO_MODEL_SECTION_TABLES_H
#define TULVO_MODEL_SECTION_TABLES_H

#include "model/limits.h"

namespace tulvo {

struct SectionTables {
  int Unused = 0;
};

}  // namespace tulvo

#endif
