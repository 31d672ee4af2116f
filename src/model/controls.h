/* controls.h - controls of the additional analyses: pile-head stiffness
** matrix, pushover and buckling. */
#ifndef TULVO_MODEL_CONTROLS_H
#define TULVO_MODEL_CONTROLS_H

#include "model/limits.h"

namespace tulvo {

// FOUNDATION STIFFNESS: method of the series, number of points, distribution.
struct StiffnessMatrixControls {
  int KmatrixMethod = 0;       // 0 loads of case 1, 1 displacements of case 1, 2 user maxima
  int NumberOfPoints = 0;      // at most 101
  int NumberOfPointsLine = 0;  // line of the input data file holding it (0: not read)
  int DistributionMethod = 0;  // 0 logarithmic, 1 arithmetic
  double MaxDeflection = 0.0;  // method 2: maximum pile-head deflection (internal length)
  double MaxRotation = 0.0;    // method 2: maximum pile-head rotation (radians)
};

// PILE PUSHOVER ANALYSIS DATA.
struct PushoverControls {
  int PushoverFixity = 0;      // control 1: 0 free, 1 fixed, 2 both
  int NumberOfSteps = 0;       // control 2, at most 101
  int DistributionMethod = 0;  // control 3: 0 logarithmic, 1 arithmetic, 2 user-defined
  double MinDeflection = 0.0;  // methods 0 and 1
  double MaxDeflection = 0.0;
  Array1<double, k_Max_Control_Points> UserDeflections;  // method 2
  double AxialThrust = 0.0;
};

// PILE BUCKLING ANALYSIS DATA.
struct BucklingControls {
  int BucklingHeadCondition = 0;  // 0 V and M, 1 V and slope, 2 V and rotational restraint
  int NumberOfSteps = 0;          // at most 101
  Array1<double, 5> Values;       // the five values of the section, in input order
};

// DEPTHS OF PRINTED P-Y CURVES: one output depth (below the pile head).
struct OutputDepth {
  double Depth = 0.0;
};

// TIP SHEAR: pile-tip deflection and tip shear force, in input order.
struct TipShearCurve {
  int Count = 0;
  Array1<double, k_Max_Tip_Shear_Points> Deflection;
  Array1<double, k_Max_Tip_Shear_Points> Shear;
};

// GROUPEFF / GROUP EFFECT FACTORS: p- and y-multipliers by depth.
struct PYModifierTable {
  int Count = 0;
  Array1<double, k_Max_PY_Modifiers> Depth;
  Array1<double, k_Max_PY_Modifiers> PMultiplier;
  Array1<double, k_Max_PY_Modifiers> YMultiplier;
};

}  // namespace tulvo

#endif
