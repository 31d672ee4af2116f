/* controls.h - controls of the additional analyses: pile-head stiffness
** matrix, pushover and buckling. */
#ifndef TULVO_MODEL_CONTROLS_H
#define TULVO_MODEL_CONTROLS_H

#include "model/limits.h"

namespace tulvo {

struct StiffnessMatrixControls {
  int Control1 = 0;
  int NumberOfPoints = 0;
  int Control3 = 0;
};

struct PushoverControls {
  int Control1 = 0;
  int NumberOfSteps = 0;  // control 2
  int StepMode = 0;       // control 3
};

struct BucklingControls {
  int Control1 = 0;
  int NumberOfSteps = 0;
};

}  // namespace tulvo

#endif
