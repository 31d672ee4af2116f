/* loading.h - pile-head load cases, distributed loads, soil movements, tip
** shear, p-y modifiers and printed-curve depths.
** Units: internal after reading (distributed-load depths converted by the
** loading reader; soil-movement depths by the driver's conversion). */
#ifndef TULVO_MODEL_LOADING_H
#define TULVO_MODEL_LOADING_H

#include "model/limits.h"

namespace tulvo {

struct LoadCase {
  int i_Type_BC = 0;  // 1 V,M; 2 V,S; 3 V,M/rad; 4 y,M; 5 y,S
  double Condition1 = 0.0;
  double Condition2 = 0.0;
  double AxialThrust = 0.0;  // compression positive
  int ib_YtopVsLength = 0;   // -1: compute pile-head deflection versus pile length
};

struct DistributedLoadProfile {
  int Count = 0;
  Array1<double, k_Max_Distributed_Points> Depth;
  Array1<double, k_Max_Distributed_Points> Load;
};

struct SoilMovementProfile {
  int Count = 0;
  Array1<double, k_Max_Soil_Movement_Lines> Depth;
  Array1<double, k_Max_Soil_Movement_Lines> Movement;
};

struct OutputDepth {
  double Depth = 0.0;
};

// Further input of this block that has no place in the records above.
struct LoadingInputData {
  int Unused = 0;
};

}  // namespace tulvo

#endif
