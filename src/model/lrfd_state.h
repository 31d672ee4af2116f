/* lrfd_state.h - what a run derives from its LRFD loading groups and load
** combinations: the unfactored totals by load type, the factored pile-head
** loads of every combination before and after the batter transformation,
** the distinct factored axial thrusts with the thrust index of every
** combination, the distributed load of every load type at the nodes, and
** the cells of the last performance evaluation.
** Member m.LRFD of ProblemModel; reset by Compute_Factored_Loads.
** Units: internal forces (lbs, in-lbs, lb/in or kN, kN-m, kN/m); the thrusts
** here in lbs or kN (the bending-stiffness tables take them in kips or kN). */
#ifndef TULVO_MODEL_LRFD_STATE_H
#define TULVO_MODEL_LRFD_STATE_H

#include <vector>

#include "model/limits.h"
#include "model/loading.h"

namespace tulvo {

// Two factored axial thrusts closer than this are one thrust of the list.
constexpr double k_LRFD_Same_Thrust = 1.0e-15;
// A batter angle of this magnitude or less (radians) leaves the loads as they are.
constexpr double k_LRFD_Smallest_Batter = 1.0e-6;

// One cell of the performance table: combination c, section s.
struct LRFDCell {
  bool Elastic = false;         // no capacity: "Infinite" and "N/A"
  bool NoShearCapacity = false; // the section has no shear capacity: shear "N/A"
  double Moment = 0.0, MomentCapacity = 0.0, MomentFraction = 0.0;
  double Shear = 0.0, ShearCapacity = 0.0, ShearFraction = 0.0;
  int MomentNode = 0, ShearNode = 0;  // critical node of a tapered section (0: none)
};

struct LRFDState {
  // Totals of the unfactored loads by load type 1..13 and the number of groups.
  Array1<double, k_Number_of_LRFD_Load_Types> TotalH, TotalM, TotalP;
  Array1<int, k_Number_of_LRFD_Load_Types> GroupCount;
  // Factored loads of every combination, before the batter transformation.
  Array1<double, k_Max_LRFD_Combinations> FactoredH, FactoredM, FactoredP;
  // The loads the combination is analysed with: transverse shear, moment and
  // axial force (equal to the above without batter).
  Array1<double, k_Max_LRFD_Combinations> Shear, Moment, Axial;
  bool BatterApplied = false;
  // Distinct factored axial thrusts in ascending order (lbs or kN) and the
  // 1-based position of every combination's own thrust among them.
  int ThrustCount = 0;
  Array1<double, k_Max_Thrusts> Thrust;
  Array1<int, k_Max_LRFD_Combinations> ThrustIndex;
  // Distributed load of every load type at every node (force per length),
  // formed anew for every load case.
  Array1<Array1<double, k_Node_Storage>, k_Number_of_LRFD_Load_Types> TypeNodeLoad;
  // Cells of the last evaluation, (c - 1) * k_Max_Sections + s - 1, and the
  // critical pairs (combination, section) for moment and shear.
  std::vector<LRFDCell> Cells;
  int CriticalMomentCase = 1, CriticalMomentSection = 1;
  int CriticalShearCase = 1, CriticalShearSection = 1;
  int FailCount = 0;  // FAIL verdicts of the table printed last
  LRFDCell& Cell(int c, int s) {
    if (Cells.empty()) Cells.resize(static_cast<size_t>(k_Max_LRFD_Combinations) * k_Max_Sections);
    return Cells[static_cast<size_t>(c - 1) * k_Max_Sections + static_cast<size_t>(s - 1)];
  }
};

}  // namespace tulvo

#endif
