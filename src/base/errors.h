/* errors.h - fatal errors, warnings and their catalogue.
** Exports Stop_Run, Record_Warning, Clear_Warnings, Summarize_Warnings,
** Warning_Code_Of_Run and Error_Code, the recording of error blocks
** (Begin_Error_Block, End_Error_Block, Take_Error_Block), and the error
** numbers this engine adds to the published catalogue.
** A routine that meets a fatal condition writes its block, calls Stop_Run
** (which sets ErrorNumber = 100 + n or 200 + n) and returns; every caller
** tests ErrorNumber after each call that can fail. Numbers never change.
** Every routine that writes an error block calls Begin_Error_Block before its
** first line, so that the closing steps can hand the block's text on to a
** front end without searching the report for it. */
#ifndef TULVO_BASE_ERRORS_H
#define TULVO_BASE_ERRORS_H

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tulvo {

struct ProblemModel;
struct OutputFile;

// Run codes and error numbers that this engine adds to the catalogue.
constexpr int k_Interface_Version = 9002;
constexpr int k_Run_Code_Version_Mismatch = 99;
constexpr int k_Run_Code_Many_Warnings = -300;

// Runtime errors of the run control (numbers the catalogue leaves free).
constexpr int k_Run_Input_File_Missing = 50;      // input data file cannot be opened
constexpr int k_Run_Name_List_Missing = 51;       // "M_vs_EI_report_names.txt" cannot be opened
constexpr int k_Run_Name_List_Invalid = 52;       // too many, blank or over-long names in it
constexpr int k_Run_File_Names_Collide = 53;      // an output file would overwrite the input or another output
constexpr int k_Run_Output_Not_Opened = 54;       // an output file cannot be created
constexpr int k_Run_Internal_Failure = 55;        // unexpected failure inside the engine (e.g. out of memory)
constexpr int k_Run_Not_Available = 56;          // no longer raised: every additional analysis is built
constexpr int k_Run_LRFD_Not_Available = 57;     // no longer raised: LRFD load combinations are analyzed
constexpr int k_Run_No_Valid_Thrust = 59;        // bending stiffness only: no thrust between Nt and Pn
constexpr int k_Run_Micropile_Section = 60;      // a micropile section has no bending properties
constexpr int k_Run_Beyond_Buckling = 61;        // the loaded pile is no longer stable under its axial thrust
constexpr int k_Run_Pile_Too_Stiff = 62;         // EI/(Es h^4) beyond what the difference solution can resolve
constexpr int k_Run_Output_Write_Failed = 63;    // an output file could not be written in full (disk full, device)

// Input errors that this engine adds (numbers the catalogue leaves free).
constexpr int k_Inp_Unexpected_End = 32;        // end of file before "END" or inside a section
constexpr int k_Inp_Bad_Number = 33;            // a value missing or not a number
constexpr int k_Inp_Bad_Integer = 34;           // an integer field holding a real or garbage
constexpr int k_Inp_Count_Beyond_Storage = 35;  // a count below zero or beyond the model's storage
                                                // (sections: input error 17)
constexpr int k_Inp_Bad_Criterion = 36;         // criterion number outside 1 to 18
constexpr int k_Inp_Bad_Strand_Size = 37;       // strand size code outside the strand table
constexpr int k_Inp_Zero_User_EI = 38;          // zero EI or zero curvature in a user bending curve
constexpr int k_Inp_Missing_Option = 39;        // an option the run cannot do without was not given
constexpr int k_Inp_Too_Few_Cycles = 40;        // no longer raised: too few cycles are input errors 28 and 22
constexpr int k_Inp_Control_Count = 41;         // stiffness, pushover or buckling count above 101
constexpr int k_Inp_Bad_Rock_Type = 42;         // rock type code outside 1 to 71
constexpr int k_Inp_No_Soil_Layers = 43;        // lateral run without soil layers
constexpr int k_Inp_Layer_Bottom_Not_Below_Top = 47;  // a soil layer whose bottom is not below its top
constexpr int k_Inp_Bad_Head_Condition = 73;    // pile-head condition type outside 1 to 5
constexpr int k_Inp_Zero_Elastic_Modulus = 74;  // modulus of elasticity of zero or less for an elastic section
constexpr int k_Inp_Value_Out_Of_Range = 76;    // a number beyond the range its field can be computed with
constexpr int k_Inp_Line_Too_Long = 77;         // a line of the input data file longer than the reader takes
constexpr int k_Inp_LRFD_Input_Missing = 80;    // UseLRFD YES without loading groups or without load combinations
constexpr int k_Inp_No_Kmatrix_Points = 90;     // ComputeKmatrix YES with no stiffness-matrix points

// Warnings that this engine adds.
constexpr int k_Warn_Cracked_Below_Cracking = -357;  // cracked capacity below the cracking moment
constexpr int k_Warn_Count_Line_Holds_More = -358;   // a line read for a count holds more values

// "INP00025" / "RUN00010" for ErrorNumber 125 / 210; "RUN00999" for 999.
std::string Error_Code(int error_number);

// Error blocks. Begin_Error_Block starts recording every line then written to
// the report and the run message file; End_Error_Block(f) stops it for f
// alone (for detail after the block proper, such as a matrix dump); Stop_Run
// stops it for the report before its notice, and the closing steps stop it
// for both. Take_Error_Block stops it and returns the block: the run-message
// copy when the block went there, else the report copy; "" when none was begun.
void Begin_Error_Block(ProblemModel& m);
void End_Error_Block(OutputFile& f);
std::string Take_Error_Block(ProblemModel& m);

// Writes the notice "Tulvo ended prematurely ..." to the report and sets
// ErrorNumber = n (100 + input error, 200 + runtime error).
void Stop_Run(ProblemModel& m, std::string_view code, int n);
// Convenience forms that build the code from the number.
void Stop_Input_Error(ProblemModel& m, int input_error);
void Stop_Runtime_Error(ProblemModel& m, int runtime_error);

// Writes a runtime error block (number, problem lines, solution) to the
// report and the run message file and ends the run with that error.
void Runtime_Error_Block(ProblemModel& m, int runtime_error, std::initializer_list<std::string> problem,
                         std::string_view solution);

// Writes an input-error block to the report and the run message file:
// an empty line, "**** Input Data Error No. n ****", an empty line, the
// problem lines, "Solution: " line, an empty line; then Stop_Run.
void Input_Error_Block(ProblemModel& m, int input_error, std::initializer_list<std::string_view> problem,
                       std::string_view solution);

// "line 12 of the input data file (section SOIL LAYERS)" for the current
// line, or for the line given.
std::string Where(const ProblemModel& m);
std::string Where_Line(const ProblemModel& m, int line_number);
// The same for a line of a named section, once the section has been read.
std::string Where_In(int line_number, std::string_view section);

// Counts one occurrence of a (negative) warning code.
void Record_Warning(ProblemModel& m, int code);
// Starts the warning counters of a load case: the once-printed flags are
// cleared and the counts go back to those recorded before the first load
// case (reading, echo, section analysis), which hold for every case; the
// first call takes them.
void Clear_Warnings(ProblemModel& m);
// Writes the warning summary to the report and replaces WarningTotal by the
// number of distinct codes counted.
void Summarize_Warnings(ProblemModel& m);
// The run code derived from the counted warnings: 0, the single code, or -300.
int Warning_Code_Of_Run(const ProblemModel& m);
// Text lines of a warning code ("" marks an empty line); empty when unknown.
const std::vector<std::string_view>& Warning_Text(int code);

}  // namespace tulvo

#endif
