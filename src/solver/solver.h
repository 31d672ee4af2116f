/* solver.h - the lateral response solver: nodes of the pile, loads on it and
** the finite-difference solution. The only solver header other folders include.
** Exports
**   discretise.cpp        Build_Nodes, Assign_Nodes_To_Sections,
**                         Assign_Nodes_To_Layers, Section_At_Depth,
**                         Pile_Properties_At_Depth, Find_Node_At_Depth
**   loads.cpp             Set_Pile_Head_Values, Set_Pile_Head_Condition,
**                         Distributed_Load_At, Tributary_Average_Load,
**                         Set_Distributed_Loads,
**                         Soil_Movement_At_Nodes, Update_Tip_Shear
**   finite_difference.cpp Solve_Pile_Deflections
** Units: internal units of the run (in, lb or m, kN) throughout.
** Method: beam-column on Winkler springs, EI y'''' + Q y'' + Es y - w = 0, by
** central differences on N equal increments; deflections and moment terms
** form a banded system solved with row exchanges from the tip to the head.
** Limits: N = NumberPileIncrements within 40..500 (the reader's limits), so
** at most 501 nodes and the image node below the tip fit in the node arrays.
** The LRFD distributed loads and the LRFD pile-head condition are formed by
** the LRFD module with Set_Pile_Head_Values and the node arrays. */
#ifndef TULVO_SOLVER_SOLVER_H
#define TULVO_SOLVER_SOLVER_H

#include <array>

#include "model/solver_state.h"

namespace tulvo {

struct ProblemModel;

// Runtime errors of the solver.
constexpr int k_Run_Small_Pivot = 11;
// A pivot is taken as vanishing below this magnitude, or when it is not a
// finite number (a not-a-number pivot fails every comparison).
constexpr double k_Tiny_Pivot = 1e-50;
// Largest EI/(Es h^4) (largest EI of the pile, mean Es of its nodes) that a
// solution accepts; runtime error 62 above it. The deflections stay accurate
// beyond it, but the moments and shears that the results take from them by
// second and third differences lose digits as the ratio grows (the curvature
// is of the order of N^2/ratio of the deflection): at 1e12 a moment keeps
// some six digits and a shear fewer, about what the report prints.
constexpr double k_Max_Stiffness_Ratio = 1e12;

// ---------------------------------------------------------------- nodes ----

// Build_Nodes
//   Reads : NumberPileIncrements N, PileLength L, BatterAngle, the sections
//           and SectionInput.PropertyEnds
//   Writes: NumberOfNodes = N + 1, Increment h = L / N; per node i the depth
//           X = (i - 1) h (the last node exactly at L), the vertical depth
//           XVertical = X cos(batter), the section properties Width, Inertia,
//           Area, EIElastic, and the bending stiffness in use EI = EIElastic
//   Errors: none
//   Needs : 1 <= N <= 500
void Build_Nodes(ProblemModel& m);

// Assign_Nodes_To_Sections
//   Reads : node depths X, the sections' property-end depths
//   Writes: Nodes.Section[i] (all 505 entries with one section; nodes
//           1..n otherwise), Solver.SectionFirstNode/SectionLastNode
//   Errors: none. A node below the last section's bottom (a pile longer
//           than its sections) belongs to the last section; a section too
//           short to hold a node has first and last node 0.
void Assign_Nodes_To_Sections(ProblemModel& m);

// Assign_Nodes_To_Layers
//   Reads : XVertical of the nodes, XLayerTop/XLayerBottom of the layers
//   Writes: Layers[k].i_TopNodeInLayer and i_BottomNodeInLayer (0 and 0 for a
//           layer without nodes, cleared for all layers first), Nodes.Layer[i]
//           (0 for a node above the ground surface)
//   Errors: none. A node on a layer boundary belongs to the lower layer; a
//           layer thinner than the node spacing holds no node, so the
//           thin-layer check of the p-y pass can report it.
void Assign_Nodes_To_Layers(ProblemModel& m);

// Section holding the depth x along the pile: 1 at the head (x <= 0), else
// the section s with top < x <= bottom; below the last section the last
// section; 0 when the pile has no sections.
int Section_At_Depth(const ProblemModel& m, double x);

// Pile section properties at one depth.
struct PileProperties {
  double Width = 0.0;    // width (diameter) that the p-y curves use
  double Inertia = 0.0;  // moment of inertia
  double Area = 0.0;
  double EI = 0.0;       // elastic bending stiffness
};

// Pile_Properties_At_Depth
//   Reads : the section at x (Section_At_Depth) and its property ends; for
//           elastic sections (types 11, 12) the shape and its dimensions
//   Returns: the properties interpolated linearly in depth between the
//           section's top and bottom values (E I interpolated as a product);
//           for elastic sections the shape rules recompute them from the
//           interpolated dimensions when the section tapers. A depth on a
//           section boundary takes the upper section's bottom values.
//   Errors: none; all zero when the pile has no sections
PileProperties Pile_Properties_At_Depth(const ProblemModel& m, double x);

// The first node i of 1..n with |depth - X_i| < h/1000, or 0 when none.
int Find_Node_At_Depth(const ProblemModel& m, double depth);

// ---------------------------------------------------------------- loads ----

// Set_Pile_Head_Values
//   Writes: m.Head: the condition type (1 to 5) and the two values in input
//           order (1: V, M; 2: V, S; 3: V, Kr; 4: y, M; 5: y, S), the other
//           condition values cleared, the axial load Q and the tip shear 0
//   Errors: none. A type outside 1..5 sets no condition value.
void Set_Pile_Head_Values(ProblemModel& m, int type, double value1, double value2, double axial_load);

// Set_Pile_Head_Condition: Set_Pile_Head_Values from pile-head load case c.
void Set_Pile_Head_Condition(ProblemModel& m, int c);

// Distributed_Load_At
//   Reads : distributed-load profile p (0..100), Increment h, PileLength L
//   Returns: the average over the node's tributary segment
//           [max(0, x - h/2), min(L, x + h/2)] of the piecewise-linear load
//           (zero outside the profile's first and last point), divided by h,
//           or by h/2 at the head (x = 0) and the tip (x = L)
double Distributed_Load_At(const ProblemModel& m, double x, int p);
// Tributary_Average_Load: the same average for a profile of np points given
// as plain arrays (depth[0..np-1] in internal length, load[0..np-1]).
double Tributary_Average_Load(const ProblemModel& m, double x, int np, const double* depth, const double* load);

// Set_Distributed_Loads
//   Writes: Nodes.QDistributed[i] = Distributed_Load_At(X_i, p) and the load
//           term Solver.QSoil[i] = the same, for nodes 1..n
void Set_Distributed_Loads(ProblemModel& m, int p);

// Soil_Movement_At_Nodes
//   Reads : soil-movement profile p (depths in internal length), node depths
//   Writes: Nodes.YSoil[1..n]; all 0 when the profile has fewer than 2 lines,
//           0 above its first and below its last depth, else interpolated
//   Errors: none
void Soil_Movement_At_Nodes(ProblemModel& m, int p);

// Update_Tip_Shear
//   Reads : UseTipShear, the tip shear curve, the tip deflection Y[n] of the
//           previous solution, the current Head.TipShear
//   Writes: Head.TipShear: 0 without the option or with a curve of no
//           points; else interpolated in the curve at |Y[n]| (the last shear
//           beyond the last point), with the sign of Y[n]
void Update_Tip_Shear(ProblemModel& m);

// ------------------------------------------------------ finite difference ----

// Solve_Pile_Deflections
//   Reads : n, h, EI and Es per node, the load term Solver.QSoil, the
//           pile-head condition and axial load (m.Head), the tip shear curve,
//           the soil movement at node 1 (type 5), Y of the previous solution
//   Writes: EI[2] = EI[1] unless node 2 lies in an elastic section (types
//           11, 12); Head.TipShear; the banded system Solver.Band,
//           BandRhs and BandScale;
//           Y[1..n], the images Y[n + 1], Solver.Y0 and Solver.YMinus1;
//           Iter.YTop, Iter.dYmax, Iter.NodeOf_dYmax, Iter.Change_dYmax and
//           Solver.Previous_dYmax (reset to 0 first when i_Iteration is 1)
//   Errors: runtime error 11 when EI at the head is below k_Tiny_Pivot or
//           not finite, when EI or Es of a node is not finite (that node),
//           when the head type lies outside 1..5 (node 1), or when a pivot
//           of the elimination vanishes or is of rounding size against its
//           column, as in a singular system (the node of its unknown); runtime
//           error 62 when, at i_Iteration 1, the largest EI over the mean
//           Es h^4 exceeds k_Max_Stiffness_Ratio. Y[], the images and the
//           convergence measures are then left as they were
//   Needs : Build_Nodes run; 3 <= n <= 501. O(n), allocates nothing.
void Solve_Pile_Deflections(ProblemModel& m, int i_Iteration);

// Stiffness_Ratio_Is_Resolvable
//   Reads : EI and Es of the nodes, the increment length
//   Errors: runtime error 62 when the largest EI over the mean Es h^4 exceeds
//           k_Max_Stiffness_Ratio (none when the mean Es is not positive).
//           The solution judges it at the first solution of a case, where the
//           soil has its initial stiffness (soil that softens under an
//           excessive load during the iteration is a bearing failure, which
//           the iteration reports as such), and the iteration judges it again
//           on a converged case, whose numbers are the answer.
//   Returns false after the error.
bool Stiffness_Ratio_Is_Resolvable(ProblemModel& m);

// ------------------------------------------------- iteration (iteration.cpp) ----
// Runtime errors of the iteration.
constexpr int k_Run_Excess_Deflection = 9;
constexpr int k_Run_No_Convergence = 10;
constexpr int k_Run_Not_A_Number = 28;
// Initial soil modulus of a node below the ground surface (either unit system).
constexpr double k_Initial_Soil_Modulus = 50000.0;

// Thrust_Interval: the interval j of the thrust list that holds the axial
// load q (kips or kN): 1 at or below the first thrust, nt at or above the
// last, else T_j <= q < T_(j+1). 0 when the list is empty.
int Thrust_Interval(const ProblemModel& m, double q);
// The case's axial load in the units of the thrust list (kips or kN).
double Axial_Load_For_Tables(const ProblemModel& m);

// Update_Bending_Stiffness
//   Reads : nodes, their sections, the deflections, the bending tables of
//           m.SectionResults.Tables at the interval of each section's own
//           thrusts that holds q_prime (j, the run's interval, for a section
//           without stored curves), the node plastic moments of type 12
//   Writes: EI of every node not in an elastic section (type 11): from its
//           section's tables at the node's moment, interpolated between the
//           two thrusts of the interval; the elastic EI where a section has no table
//           yet; Solver.WorkingMoment, BeyondCurve, b_AnyBeyondCurve; the node
//           forces of Compute_Node_Forces
//   Errors: none
void Update_Bending_Stiffness(ProblemModel& m, int j, double q_prime);
// Lookup_Secant_EI: secant EI (internal units) of node i from the table of
// section s at thrust position j; the node's elastic EI when there is none.
double Lookup_Secant_EI(ProblemModel& m, int i, int s, int j);

// Check_Solution_Is_Finite
//   Tests y_1, dYmax and every deflection of the last solution; on a value
//   that is not a finite number writes the runtime error 28 block (report)
//   and the per-node lines (run messages) and sets ErrorNumber = 228.
//   Returns false then.
bool Check_Solution_Is_Finite(ProblemModel& m, int i_Iteration);

// The estimated number of iterations of the convergence advice as a 64-bit
// integer: truncated toward zero; the largest 64-bit integer when the
// estimate is unbounded (dYmax no longer changes) or too large to hold.
long long Iteration_Estimate_As_Integer(double n_est);

// Non_Positive_Pivots
//   Reads : n, h, EI and Es per node, the pile-head condition type (and K_r)
//   Returns: the number of pivots that are not positive when the stiffness
//           system of the pile under axial thrust q (the difference equations
//           with the head and tip conditions, loads left out; node 1 held for
//           a given head deflection, types 4 and 5) is eliminated from the tip
//           upward: the number of deflected shapes the loaded pile does not
//           resist. 0 for a head type outside 1..5 or fewer than 5 nodes.
int Non_Positive_Pivots(const ProblemModel& m, double q);

// Thrust_Makes_Pile_Unstable: the axial load of m.Head is a compression under
// which the system of the current EI and Es has more non-positive pivots
// than under no thrust: the thrust has passed a buckling load of the pile.
bool Thrust_Makes_Pile_Unstable(const ProblemModel& m);

// Iterate_Load_Case
//   Reads : the case set up by the driver (nodes, loads, initial Es, head);
//           Solver.b_LimitsAsResults, b_FailuresAsResults, ExcessTestAfter
//   Writes: Y, Es, EI of the converged solution; Solver.IterationsOfCase;
//           Solver.b_CaseUnstable, Solver.Outcome; the iteration lines to the
//           run message file
//   Errors: runtime errors 9 (excess deflection after iteration 10, or a
//           converged head deflection at or beyond the limit), 10 (no
//           convergence within IterationsLimit, with the analysis of
//           convergence performance), 28 (a deflection not finite), 61 (the
//           converged case is unstable under its axial thrust), and those of
//           the p-y pass and of Solve_Pile_Deflections. With
//           b_LimitsAsResults set, a converged case raises neither 61 nor 9:
//           it returns with b_CaseUnstable set, or with its deflection.
//           With b_FailuresAsResults set, errors 9, 10 and 28 are not raised:
//           the case returns with Outcome ExcessDeflection (after iteration
//           ExcessTestAfter, 10 when 0), IterationLimit or NotFinite, and a
//           converged case is accepted whatever its head deflection.
void Iterate_Load_Case(ProblemModel& m);

// ---------------------------------------------------- results (results.cpp) ----

// Compute_Node_Forces
//   Reads : Y (with the images), EI, the axial load, the head condition,
//           the stored moment of node i - 1 (call for i = 1, 2, ... in order)
//   Writes: Nodes.M/V/Slope/Stress[i], Solver.Current; EI[2] = EI[1] when
//           i <= 2 outside elastic sections; Head.Shear (types 4, 5) and
//           Head.Moment (types 2, 3, 5) at node 1
void Compute_Node_Forces(ProblemModel& m, int i);

// Write_Load_Case_Results
//   Writes: the case block of the report (unless PrintSummaryOnly), plot
//           Line 9 (case 1) and Line 10 per node, Nodes.P, the kept values
//           Solver.Case(c), the equilibrium check and its lines
void Write_Load_Case_Results(ProblemModel& m, int c, int iterations);

// Assign_PY_Output_Depths_To_Layers: PY.OutputFirst/OutputLast of every layer
// from the first `count` output depths (sorted by depth), by the rule of
// Assign_Nodes_To_Layers. The node arrays are not touched.
void Assign_PY_Output_Depths_To_Layers(ProblemModel& m, int count);

// Print_PY_Curves_At_Depths
//   Writes: plot Line 6 with the count, the report heading and the printed
//           curves of every layer holding output depths (print mode of the
//           criteria). The node arrays of the case stay as they were.
//   Errors: those of the criteria in print mode.
void Print_PY_Curves_At_Depths(ProblemModel& m);

// --------------------------------------------- lateral run (lateral_run.cpp) ----

// Set_Up_Case_Nodes: the common set-up of a pile-head case, before its
// pile-head condition.
//   Reads : PileLength and the node layout inputs, UseLRFD, distributed-load
//           profile `profile` (read only outside an LRFD run), soil-movement
//           profile 0 (UseSoilMovementOne) and `movement` (UseSoilMovementAll)
//   Writes: Iter.Iteration = 1; DistributedLoadProfileInUse = profile; the
//           nodes, their sections and layers; QDistributed, QSoil, YSoil and
//           Y cleared, then the distributed loads and soil movements;
//           Y0 = YMinus1 = 0; Es[i] 0 above the ground surface, else the
//           initial soil modulus. Rock moduli and pile head: the caller's.
//   Errors: those of the routines it calls
void Set_Up_Case_Nodes(ProblemModel& m, int profile, int movement);
// Begin_Lateral_Run: the nodes and their sections (what comes before the
// analysis of the pile sections).
void Begin_Lateral_Run(ProblemModel& m);
// Run_Lateral_Load_Cases: after the section analysis: the time stamp, the
// layering correction, every load case, the summaries and the additional
// analyses (runtime error 56 for deflection versus pile length).
void Run_Lateral_Load_Cases(ProblemModel& m);

}  // namespace tulvo

#endif
