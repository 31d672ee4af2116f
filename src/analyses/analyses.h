/* analyses.h - the analyses that reuse the lateral solution and the
** summaries over all load cases. The only analyses header other folders
** include.
** Exports
**   summary.cpp  Report_Pile_Head_Summary
** Units: internal units of the run (in, lb or m, kN). */
#ifndef TULVO_ANALYSES_ANALYSES_H
#define TULVO_ANALYSES_ANALYSES_H

namespace tulvo {

struct ProblemModel;

// Report_Pile_Head_Summary
//   Reads : the load cases (type, loads, axial force) and the values kept
//           per case by Write_Load_Case_Results (m.Solver.Case(c))
//   Writes: the report table "Summary of Pile-head Responses for
//           Conventional Analyses" (wide or narrow layout), plot Line 13 per
//           case, and the greatest pile-head deflection and rotation
//   Errors: none
void Report_Pile_Head_Summary(ProblemModel& m);

}  // namespace tulvo

#endif
