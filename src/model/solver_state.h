/* solver_state.h - state of the lateral solver beyond the node arrays of
** problem_model.h: the load term of every node, the first and last node of
** every pile section, the banded system of the finite-difference solution,
** the image deflections above the head and the convergence history of the
** load case; the working moments of the stiffness update; the results kept
** per load case for the summaries (CaseResult) and the time stamp of the
** bending-stiffness tables.
** Member m.Solver of ProblemModel. The node arrays and the band are sized
** once the number of nodes is known (Size_Node_Storage), so one solution
** allocates nothing; they are numbered like the nodes (1 = head). The
** results kept per load case are sized by the run: its load cases, and in
** each its nodes.
** Units: internal units of the run. */
#ifndef TULVO_MODEL_SOLVER_STATE_H
#define TULVO_MODEL_SOLVER_STATE_H

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "model/limits.h"

namespace tulvo {

// Banded system of one solution (finite_difference.cpp): two unknowns per
// node, numbered from the tip, with at most k_Band_Below entries left of the
// diagonal and k_Band_Above right of it; row exchanges widen the right side
// by k_Band_Below. Row r keeps columns r - k_Band_Below .. r + k_Band_Below
// + k_Band_Above.
constexpr int k_Band_Below = 5;
constexpr int k_Band_Above = 3;
constexpr int k_Band_Width = 2 * k_Band_Below + k_Band_Above + 1;
constexpr int k_Band_Rows = 2 * k_Node_Storage;

// Results of one load case kept for the summaries and the LRFD evaluation
// (values before the printing cut-off of 1e-20).
struct CaseResult {
  bool Stored = false;
  int Iterations = 0;
  int NumberOfNodes = 0;
  int ZeroDeflectionPoints = 0;
  double HeadDeflection = 0.0, HeadSlope = 0.0, HeadMoment = 0.0, HeadShear = 0.0;
  double MaxMoment = 0.0, DepthOfMaxMoment = 0.0;  // signed value of largest magnitude
  double MaxShear = 0.0, DepthOfMaxShear = 0.0;
  // Per node 1..NumberOfNodes once stored (Resize_Nodes).
  RunArray1<double, k_Node_Storage> Y, M, V, P, EI;
  void Resize_Nodes(int n) {
    Y.Resize(n);
    M.Resize(n);
    V.Resize(n);
    P.Resize(n);
    EI.Resize(n);
  }
  // Per pile section: moment and shear of largest magnitude and their nodes.
  Array1<double, k_Max_Sections> SectionMaxMoment, SectionMaxShear;
  Array1<int, k_Max_Sections> SectionNodeOfMaxMoment, SectionNodeOfMaxShear;
};

// How the last iteration of a case ended (see b_FailuresAsResults).
enum class CaseOutcome { Converged, ExcessDeflection, IterationLimit, NotFinite };

// Values of the node that Compute_Node_Forces computed last.
struct NodeForces {
  double M = 0.0, V = 0.0, S = 0.0, Stress = 0.0;
};

struct SolverState {
  // Load term W of every node (force per length): the distributed lateral
  // load that the loads set before the iteration, to which the p-y criteria
  // add the soil-movement force when soil movement is on.
  RunArray1<double, k_Node_Storage> QSoil;

  // First and last node of every pile section (0 when a section holds none).
  Array1<int, k_Max_Sections> SectionFirstNode;
  Array1<int, k_Max_Sections> SectionLastNode;

  // Elastic-plastic sections: plastic moment capacity (lb-in or kN-m) and
  // shear capacity (lb or kN) of their nodes, set once by the section
  // analysis before the load cases and read by every case.
  RunArray1<double, k_Node_Storage> NodePlasticMoment;
  RunArray1<double, k_Node_Storage> NodeShearCapacity;

  // The banded system of the last solution, reduced in place, and its right
  // side, which ends holding the solution; rows 0 .. 2 n + 1 for n nodes.
  std::vector<std::array<double, k_Band_Width>> Band;
  std::vector<double> BandRhs;
  // Largest magnitude of every column of the band before the elimination.
  std::vector<double> BandScale;

  // Deflections of the two image nodes above the head (y_0 and y_-1); the
  // image node below the tip is stored in Nodes.Y[n + 1].
  double Y0 = 0.0;
  double YMinus1 = 0.0;

  // dYmax of the previous solution of the load case (0 before the first).
  double Previous_dYmax = 0.0;

  // ---- nonlinear iteration ----
  // Per node: the working moment of the stiffness update (kip-in in US
  // customary units, kN-m in SI) and whether its curvature went beyond the
  // last point of its moment-curvature table; run-wide: any node did.
  RunArray1<double, k_Node_Storage> WorkingMoment;
  Array1<bool, k_Node_Storage> BeyondCurve;
  bool b_AnyBeyondCurve = false;
  // Run-message lines of the last five iterations, written to the report
  // only when the case fails to converge.
  std::vector<std::string> KeptIterationLines;
  int IterationsOfCase = 0;  // iterations the last converged case took
  // Set by an analysis that raises the axial thrust beyond buckling on
  // purpose (pile buckling): a converged case that the thrust has made
  // unstable, or whose head deflection reaches the excess deflection limit,
  // then comes back as a result (b_CaseUnstable; the deflection itself)
  // instead of ending the run with runtime error 61 or 9.
  bool b_LimitsAsResults = false;
  bool b_CaseUnstable = false;  // the last converged case is beyond buckling
  // Set by the analyses that solve working cases of their own (stiffness
  // matrix, pushover, buckling): a case that does not converge, whose head
  // passes the excess deflection limit while it iterates, or whose solution
  // is not a finite number comes back as Outcome, with no error block and
  // ErrorNumber untouched; the analysis reports it in its own terms. A
  // converged case is then never refused for its head deflection.
  bool b_FailuresAsResults = false;
  // Iteration after which the excess deflection limit is tested while a case
  // has not converged; 0 for the main analysis's 10.
  int ExcessTestAfter = 0;
  CaseOutcome Outcome = CaseOutcome::Converged;

  // ---- results of the case ----
  NodeForces Current;
  // Equilibrium check of the last results: signed imbalances of largest
  // magnitude and the first node of their segments.
  double MaxMomentImbalance = 0.0, MaxForceImbalance = 0.0;
  int NodeOfMomentImbalance = 0, NodeOfForceImbalance = 0;
  // Per load case 1..cases of the run (entry 0 unused), sized when the
  // lateral run knows its number of load cases.
  RunArray1<CaseResult, k_Max_Load_Cases> Cases;
  CaseResult& Case(int c) { return Cases[c]; }
  const CaseResult& Case(int c) const { return Cases[c]; }

  // Sizes the node arrays to nodes 0..n and the band to `rows` rows.
  void Resize_Nodes(int n, int rows) {
    QSoil.Resize(n);
    NodePlasticMoment.Resize(n);
    NodeShearCapacity.Resize(n);
    WorkingMoment.Resize(n);
    rows = rows < 0 ? 0 : rows > k_Band_Rows ? k_Band_Rows : rows;
    Band.resize(static_cast<size_t>(rows));
    BandRhs.resize(static_cast<size_t>(rows));
    BandScale.resize(static_cast<size_t>(rows));
  }

  // ---- lateral run ----
  // Clock reading when the bending-stiffness tables were complete; the run
  // driver reports the time of the moment-curvature computations from it.
  bool b_MomentCurvatureStamped = false;
  std::chrono::steady_clock::time_point MomentCurvatureStamp{};
};

}  // namespace tulvo

#endif
