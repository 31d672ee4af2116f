/* read_soil.cpp - placeholder until the reader of this section is built. */
#include "engine/errors.h"
#include "input/input.h"
#include "input/reader.h"
#include "model/problem_model.h"

namespace tulvo {

void Read_Soil_Layers(ProblemModel& m) {
  Input_Error_Block(m, 99, {"The section " + m.In.Line + " cannot be read by this build."}, "None.");
}

void Convert_Soil_Units(ProblemModel&) {}

}  // namespace tulvo
