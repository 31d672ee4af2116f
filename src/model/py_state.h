/* py_state.h - state of the p-y pass: the curve being computed, printed curves, layering-correction and rock bookkeeping. */
#ifndef TULVO_MODEL_PY_STATE_H
#define TULVO_MODEL_PY_STATE_H

#include "model/limits.h"

namespace tulvo {

struct PYState {
  int Unused = 0;
};

}  // namespace tulvo

#endif
