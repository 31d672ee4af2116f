/* working_case.cpp - one pile-head case of the stiffness-matrix, pushover or
** buckling analysis, solved like a load case of the main analysis.
** Exports Working_Case_Mode and Solve_Working_Case (analyses.h).
** Units: internal units (in, lb or m, kN).
** Method: the nodes, their sections and layers, the distributed loads and
** soil movements of load case 1, the initial soil modulus, the case's
** pile-head condition and axial thrust, then the nonlinear iteration
** unchanged. The case lives in the analysis's own storage, never in the
** load-case table, so the load cases and their kept results stay as the
** main analysis left them. Nothing of the case is written to the report or
** the plot file.
** Errors: those of the iteration and the routines it calls. */
#include <cmath>

#include "analyses/analyses.h"
#include "model/problem_model.h"
#include "solver/solver.h"

namespace tulvo {

Working_Case_Mode::Working_Case_Mode(ProblemModel& m, int excess_after) : m_(m) {
  m_.Solver.b_LimitsAsResults = true;
  m_.Solver.b_FailuresAsResults = true;
  m_.Solver.ExcessTestAfter = excess_after;
}

Working_Case_Mode::~Working_Case_Mode() {
  m_.Solver.b_LimitsAsResults = false;
  m_.Solver.b_FailuresAsResults = false;
  m_.Solver.ExcessTestAfter = 0;
}

void Solve_Working_Case(ProblemModel& m, const WorkingCase& wc, WorkingCaseResult& r) {
  r = WorkingCaseResult{};
  if (m.ErrorNumber > 0) return;
  // The node set-up of a load case, with the profiles of load case 1.
  Set_Up_Case_Nodes(m, m.Opt.UseDistributedLoadingAll != 0 ? 1 : 0, 1);
  Set_Pile_Head_Values(m, wc.Type, wc.Load1, wc.Load2, wc.AxialThrust);
  Iterate_Load_Case(m);
  r.Outcome = m.Solver.Outcome;
  r.Iterations = m.Iter.Iteration;
  r.LastChange = m.Iter.dYmax;
  if (m.ErrorNumber > 0 || r.Outcome != CaseOutcome::Converged) return;
  r.Unstable = m.Solver.b_CaseUnstable;
  if (r.Unstable) return;
  r.Solved = true;
  r.Iterations = m.Solver.IterationsOfCase;
  const int n = m.NumberOfNodes;
  for (int i = 1; i <= n; ++i) {
    Compute_Node_Forces(m, i);
    const double M = m.Nodes.M[i], V = m.Nodes.V[i], x = m.Nodes.X[i];
    if (std::fabs(M) > std::fabs(r.MaxMoment)) r.MaxMoment = M;
    if (std::fabs(V) > std::fabs(r.MaxShear)) r.MaxShear = V;
    if (std::fabs(M) >= r.MaxAbsMoment) {
      r.MaxAbsMoment = std::fabs(M);
      r.DepthOfMaxAbsMoment = x;
    }
    if (std::fabs(V) >= r.MaxAbsShear) {
      r.MaxAbsShear = std::fabs(V);
      r.DepthOfMaxAbsShear = x;
    }
  }
  r.HeadDeflection = m.Nodes.Y[1];
  r.HeadRotation = m.Nodes.Slope[1];
  r.HeadMoment = m.Nodes.M[1];
  r.HeadShear = m.Nodes.V[1];
}

}  // namespace tulvo
