/* input.h - readers of the input data file and the unit conversion.
** Exports Read_Input_Data (the whole file after its format token) and the
** section readers it calls, each reading exactly its own lines, and
** Convert_Input_Units with its per-subject parts.
** Every reader writes its progress line to the run message file first; on an
** input error it writes the block, calls Stop_Run and returns at once. */
#ifndef TULVO_INPUT_INPUT_H
#define TULVO_INPUT_INPUT_H

namespace tulvo {

struct ProblemModel;

// Reads every section up to "END", then builds the axial thrust list.
void Read_Input_Data(ProblemModel& m);

// Sections of the analysis options and controls (read_input.cpp).
void Read_Analysis_Options(ProblemModel& m);

// "SECTIONS" (read_sections.cpp).
void Read_Pile_Sections(ProblemModel& m);
// "SOIL LAYERS" (read_soil.cpp).
void Read_Soil_Layers(ProblemModel& m);
// "LOADING", "LRFD LOADS", "LRFD FACTORS AND CASES", "SOIL MOVEMENTS" (read_loading.cpp).
void Read_Loading(ProblemModel& m);
void Read_LRFD_Loads(ProblemModel& m);
void Read_LRFD_Factors(ProblemModel& m);
void Read_Soil_Movements(ProblemModel& m);

// US customary input to internal units, once (nothing for SI).
void Convert_Input_Units(ProblemModel& m);
void Convert_Section_Units(ProblemModel& m);  // read_sections.cpp
void Convert_Soil_Units(ProblemModel& m);     // read_soil.cpp
void Convert_Loading_Units(ProblemModel& m);  // read_loading.cpp

}  // namespace tulvo

#endif
