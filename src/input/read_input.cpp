/* read_input.cpp - placeholder */
#include "input/input.h"
#include "model/problem_model.h"
namespace tulvo {
void Read_Input_Data(ProblemModel&) {}
void Read_Analysis_Options(ProblemModel&) {}
void Convert_Input_Units(ProblemModel&) {}
}
