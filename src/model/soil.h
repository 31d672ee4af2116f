/* soil.h - soil layers of the profile and their property points.
** Exports SoilLayer and SoilPropertyPoint (points 2k-1 and 2k are the top and
** bottom of layer k). Depths below the pile head; units of the input until
** the driver's conversion, internal units after it. */
#ifndef TULVO_MODEL_SOIL_H
#define TULVO_MODEL_SOIL_H

#include "model/limits.h"

namespace tulvo {

constexpr double k_Equivalent_Depth_Not_Computed = -10000.0;

struct SoilPropertyPoint {
  double Depth = 0.0;
};

struct SoilLayer {
  int i_SoilLayer_py_Type = 0;  // index 1..20 into the criterion table
  double XLayerTop = 0.0;
  double XLayerBottom = 0.0;
  int i_TopNodeInLayer = 0;      // 0 when the layer holds no node
  int i_BottomNodeInLayer = 0;
  bool b_BelowRockLayer = false;
  double EquivalentDepthTop = k_Equivalent_Depth_Not_Computed;
};

// Further input of this block that has no place in the records above.
struct SoilInputData {
  int Unused = 0;
};

}  // namespace tulvo

#endif
