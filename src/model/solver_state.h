/* solver_state.h - state of the lateral solver beyond the node arrays: recursion coefficients, load terms, convergence history. */
#ifndef TULVO_MODEL_SOLVER_STATE_H
#define TULVO_MODEL_SOLVER_STATE_H

#include "model/limits.h"

namespace tulvo {

struct SolverState {
  int Unused = 0;
};

}  // namespace tulvo

#endif
