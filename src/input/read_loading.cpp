/* read_loading.cpp - placeholder until the loading readers are built. */
#include "engine/errors.h"
#include "input/input.h"
#include "input/reader.h"
#include "model/problem_model.h"

namespace tulvo {

static void Not_Yet(ProblemModel& m) {
  Input_Error_Block(m, 99, {"The section " + m.In.Line + " cannot be read by this build."}, "None.");
}
void Read_Loading(ProblemModel& m) { Not_Yet(m); }
void Read_LRFD_Loads(ProblemModel& m) { Not_Yet(m); }
void Read_LRFD_Factors(ProblemModel& m) { Not_Yet(m); }
void Read_Soil_Movements(ProblemModel& m) { Not_Yet(m); }
void Convert_Loading_Units(ProblemModel&) {}

}  // namespace tulvo
