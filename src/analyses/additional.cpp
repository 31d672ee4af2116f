/* additional.cpp - the analyses that follow the load cases and their
** summaries: the pile-head stiffness matrix, the pushover analysis and the
** pile buckling analysis, in that order, as the options ask.
** Exports Run_Additional_Analyses (analyses.h).
** The plot file gets Line 16 (pushover) and Line 18 (buckling) without
** points for an analysis that is not asked for.
** Errors: those of the three analyses. A stiffness-matrix case that reaches
** the iteration limit does not keep the pushover and buckling analyses from
** running: runtime error 45 ends the run after them. */
#include "analyses/analyses.h"
#include "base/errors.h"
#include "base/format.h"
#include "model/problem_model.h"

namespace tulvo {

void Run_Additional_Analyses(ProblemModel& m) {
  if (m.ErrorNumber > 0) return;
  bool kmatrix_limit = false;
  if (m.Opt.ComputeKmatrix != 0) kmatrix_limit = Run_Stiffness_Matrix(m);
  if (m.ErrorNumber > 0) return;
  if (m.Opt.ComputePushover != 0) {
    Run_Pushover(m);
    if (m.ErrorNumber > 0) return;
  } else {
    Plot_Int(m.Plot, 0);
    Plot_Int(m.Plot, 0);
    Plot_Int(m.Plot, 0);
    End_Plot_Record(m.Plot, "Line 16: Number pushover steps computed, pushover BC type");
  }
  if (m.Opt.ComputePileBuckling != 0) {
    Run_Pile_Buckling(m);
    if (m.ErrorNumber > 0) return;
  } else {
    Plot_Int(m.Plot, 0);
    Plot_Real(m.Plot, 0.0);
    Plot_Real(m.Plot, 0.0);
    End_Plot_Record(m.Plot, "Line 18: Number of buckling points computed, Vtop, Mtop");
  }
  if (kmatrix_limit)
    Runtime_Error_Block(m, k_Run_Kmatrix_Iteration_Limit,
                        {"A case of the pile-head stiffness matrix computations reached the iterations limit;",
                         "the stiffness values were reported for the cases solved before it."},
                        "Please increase the maximum iterations allowed and repeat the analysis.");
}

}  // namespace tulvo
