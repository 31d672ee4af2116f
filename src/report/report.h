/* report.h - the report header and the echo of the input, which also checks
** and completes the input that the analyses rely on.
** Exports Echo_Input_Data (called once by the run driver before the unit
** conversion), the section and soil-layer echoes it calls, and
** Write_Wrapped_Text. On return ErrorNumber is positive when the echo found
** an input error. */
#ifndef TULVO_REPORT_REPORT_H
#define TULVO_REPORT_REPORT_H

#include <string_view>

namespace tulvo {

struct ProblemModel;
struct OutputFile;

void Echo_Input_Data(ProblemModel& m);      // echo_input.cpp
void Echo_Pile_Sections(ProblemModel& m);   // echo_sections.cpp
void Echo_Soil_Layers(ProblemModel& m);     // echo_soil.cpp

// The text without trailing blanks as lines of 80 characters (header of the
// narrow report).
void Write_Wrapped_Text(OutputFile& f, std::string_view text);  // echo_input.cpp

}  // namespace tulvo

#endif
