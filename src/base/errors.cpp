/* errors.cpp - Stop_Run, the warning counters, the warning summary and the
** catalogue of warning texts (constant data).
** Exports the routines of errors.h. */
#include "base/errors.h"

#include <map>

#include "base/format.h"
#include "model/problem_model.h"

namespace tulvo {

namespace {

using Lines = std::vector<std::string_view>;

// Texts of the warning codes, line by line; "" is an empty line.
const std::map<int, Lines>& Warning_Catalogue() {
  // Built once on first use and kept for the program's life. The keys are negative warning codes,
  // because Summarize_Warnings asks for Warning_Text(-k) with k being the positive counter index.
  // The first line of some entries is blank and of others is the banner, so the spacing before
  // each text varies.
  static const std::map<int, Lines> k_Texts = {
      {-302, {"", "**** Warning ****", "", "An unreasonable value was input for friction angle has been specified",
              "for a soil layer defined uisng the sand criteria. The input value is",
              "either smaller than 20 degrees or higher than 48 degrees. The input",
              "data should be checked for correctness.", ""}},
      {-303, {"**** Warning ****", "", "An unreasonable value was input for friction angle has been specified for a",
              "soil layer defined uisng the API sand criteria. The input value is either",
              "smaller than 20 degrees or higher than 48 degrees. The input data should",
              "be checked for correctness.", ""}},
      {-305, {"***** Warning *****", "", "Too many values were calculated for moment-curvature.",
              "This may indicate that the pile is too weak or is under-reinforced, ",
              "where all reinforcing steel has yielded. Please examine your input ",
              "data and increase the amount of steel reinforcement if necessary."}},
      {-308, {"", "**** Warning ****", "", "An unreasonable input value for uniaxial compressive strength has been ",
              "specified for a soil defined using the vuggy limestone criteria.",
              "The input value is outside of the range of 1,000 to 2,500 psi ", "(6,895 to 17,237 kPa).",
              "Please check your input data for correctness.", ""}},
      {-316, {"***** Warning *****", "", "The input value for k_rm used by the weak rock criteria is smaller than ",
              "0.00005. This value is outside the recommended range of 0.00005 to 0.0005.",
              "Please check your input data for accuracy.", ""}},
      {-317, {"**** Warning - Possible Input Data Error ****", "",
              "The input value for k_rm used by the weak rock criteria is greater than ",
              "0.0005. This value is outside the recommended range of 0.00005 to 0.0005.",
              "Please check your input data for accuracy.", ""}},
      {-330, {"WARNING:  The ratio of rock mass modulus to uniaxial compressive strength ",
              "          for massive rock appears to be outside the usual range of values. ", ""}},
      {-331, {"WARNING:  The ratio of intact rock modulus to uniaxial compressive strength ",
              "          for massive rock appears to be outside the usual range of values. ", ""}},
      {-354, {"", "**** Warning - Possible Modelling Error ****", "",
              "The depth of this liquefied sand layer is deeper than the recommended depth ",
              "limit of 6 meters for using the p-y criteria for liquefied sand.",
              "Please consult the Tulvo Technical Manual for additional background ",
              "information regarding limitations on the use of the liquefied sand criteria.", ""}},
      {-355, {"", "**** Warning - Possible Design Error ****", "",
              "Maximum moment capacity was reached at maximum compressive strains that are",
              "smaller than 0.003. This usually indicates that the pile section is under-",
              "reinforced. The user should carefully examine the moment-curve results to",
              "determine if additional reinforcement or higher prestressing force is needed",
              "to achieve the necessary moment capacity.", ""}},
      {-356, {"WARNING:  The maximum compression loading specified for the pile buckling ",
              "          analysis exceeds the structural capacity of the pile. The maximum ",
              "          compression loading has been reduced to the axial compression ",
              "          capacity of the pile.", ""}},
      {-357, {"", "**** Warning - Possible Design Error ****", "",
              "The moment capacity of the cracked section of a concrete pile section is",
              "below the moment at which the section cracks. The nominal moment capacity",
              "reported is that of the cracked section; the section is lightly reinforced.",
              "The capacity summary of the section gives both moments. The user should",
              "examine the moment-curvature results and consider adding reinforcement.", ""}},
      {-358, {"", "**** Warning - Possible Input Data Error ****", "",
              "A line of the input data file that is read for a count (of layers, load cases,",
              "points or lines) holds more values than the count. Only the first value was taken",
              "as the count; the line with the count may be missing. The lines concerned are",
              "named in the run message file and after the echo of the input data.", ""}},
      {-359, {"WARNING:  The hyperbolic curve fitted to the pile buckling trials gives no buckling ",
              "          capacity (too few trials succeeded, or the fit does not describe a ",
              "          deflection that grows toward an asymptote). The buckling capacity has ",
              "          been taken as the last axial thrust for which the pile was solved.", ""}},
      {-400, {"", "**** Warning - Failure for One or More LRFD Load Cases ****", "",
              "This warning message is provided to alert the user that one or more of ",
              "LRFD load cases has overloaded the moment capacity of the pile."}},
      {-3041, {"", "**** Warning ****", "",
               "An unreasonable input value for shear strength has been specified for a soil",
               "defined using the soft clay criteria. The input value is greater than 1250 psf. ",
               "Please check your input data for correctness.", ""}},
      {-3042, {"", "**** Warning ****", "",
               "An unreasonable input value for shear strength has been specified for a soil",
               "defined using the soft clay criteria. The input value is greater than 59.85 kPa. ",
               "Please check your input data for correctness.", ""}},
      {-3051, {"", "**** Warning ****", "",
               "An unreasonable input value for shear strength has been specified for a layer.",
               "defined using the stiff clay with free water criteria. The input value is ",
               "less than 500 psf. Please check your input data for correctness.", ""}},
      {-3052, {"", "**** Warning ****", "",
               "An unreasonable input value for shear strength has been specified for a layer.",
               "defined using the stiff clay with free water criteria. The input value is ",
               "greater than 8000 psf. Please check your input data for", "correctness.", ""}},
      {-3053, {"", "**** Warning ****", "",
               "An unreasonable input value for shear strength has been specified for a layer.",
               "defined using the stiff clay with free water criteria. The input value is ",
               "less than 23.94kPa. Please check your input data for correctness.", ""}},
      {-3054, {"", "**** Warning ****", "",
               "An unreasonable input value for shear strength has been specified for a layer. ",
               "defined using the stiff clay with free water criteria. The input value is ",
               "greater than 383.04 kPa. Please check your input data for correctness.", ""}},
      {-3061, {"", "**** Warning ****", "",
               "An unreasonable input value for shear strength has been specified for a layer. ",
               "defined using the stiff clay without free water criteria. The input value is ",
               "less than 500 psf. Please check your input data for correctness.", ""}},
      {-3062, {"", "**** Warning ****", "",
               "An unreasonable input value for shear strength has been specified for a layer.",
               "defined using the stiff clay without free water criteria. The input value is ",
               "greater than 8000 psf. Please check your input data for correctness.", ""}},
      {-3063, {"", "**** Warning ****", "",
               "An unreasonable input value for shear strength has been specified for a layer.",
               "defined using the stiff clay without free water criteria. The input value is ",
               "less than 23.94 kPa. Please check your input data for correctness.", ""}},
      {-3064, {"", "**** Warning ****", "",
               "An unreasonable input value for shear strength has been specified for a layer.",
               "defined using the stiff clay without free water criteria. The input value is ",
               "greater than 383.04 kPa. Please check your input data for correctness.", ""}},
      {-3071, {"", "**** Warning ****", "",
               "An unreasonable input value for compressive strength has been specified",
               "for a soil defined using the weak rock criteria. The input value is less ",
               "than 100 psi. Please check your input data for correctness.", ""}},
      {-3072, {"", "**** Warning ****", "",
               "An unreasonable input value for unconfined compressive strength has been ",
               "specified for a soil defined using the weak rock criteria. The input value",
               "is greater than 1000 psi. Please check your input data for correctness.", ""}},
      {-3073, {"", "**** Warning ****", "",
               "An unreasonable input value for unconfined compressive strength has been ",
               "specified for a soil defined using the weak rock criteria. The input value",
               "is less than 689.5 kPa. Please check your input data for correctness.", ""}},
      {-3074, {"", "**** Warning ****", "",
               "An unreasonable input value for unconfined compressive strength has been",
               "specified for a soil defined using the weak rock criteria. The input value",
               "is greater than 6895 kPa. Please check your input data for correctness.", ""}},
      {-3261, {"", "**** Warning ****", "",
               "An unreasonable input value for shear strength has been specified for a layer.",
               "defined using the stiff clay without free water criteria using k.",
               "The input value is less than 500 psf.", "Please check your input data for correctness.", ""}},
      {-3262, {"", "**** Warning ****", "",
               "An unreasonable input value for shear strength has been specified for a layer.",
               "defined using the stiff clay without free water criteria using k.",
               "The input value is greater than 8,000 psf.", "Please check your input data for correctness.", ""}},
      {-3263, {"", "**** Warning ****", "",
               "An unreasonable input value for shear strength has been specified for a layer.",
               "defined using the stiff clay without free water criteria using k.",
               "The input value is less than 23.94 kPa.", "Please check your input data for correctness.", ""}},
      {-3264, {"", "**** Warning ****", "",
               "An unreasonable input value for shear strength has been specified for a layer.",
               "defined using the stiff clay without free water criteria using k.",
               "The input value is greater than 383.04 kPa.", "Please check your input data for correctness.", ""}},
  };
  // A reference is returned so callers can hold it without copying the vectors.
  return k_Texts;
}

}  // namespace

// Maps an internal error number to its printed code. 999 is checked first because it would
// otherwise fall into the runtime branch. Numbers of 200 and above become RUN plus (n − 200)
// formatted to 5 places, and all others become INP plus (n − 100), so 125 gives INP with 25.
std::string Error_Code(int error_number) {
  if (error_number == 999) return "RUN00999";
  if (error_number >= 200) return "RUN" + Fmt_I_Zero(error_number - 200, 5);
  return "INP" + Fmt_I_Zero(error_number - 100, 5);
}

// An unknown code returns a static empty list, so a caller printing its lines prints nothing and
// never dereferences the end of the map.
const std::vector<std::string_view>& Warning_Text(int code) {
  static const Lines k_None;
  const auto& t = Warning_Catalogue();
  auto it = t.find(code);
  return it == t.end() ? k_None : it->second;
}

// Both the report and the run-message file start recording with an empty Recorded buffer, so
// Take_Error_Block sees only text from this error block.
void Begin_Error_Block(ProblemModel& m) {
  for (OutputFile* f : {&m.Report, &m.RunMsg}) {
    f->Recording = true;
    f->Recorded.clear();
  }
}

void End_Error_Block(OutputFile& f) { f.Recording = false; }

// Stops recording on both files and returns the run-message record if it holds anything other than
// spaces and newlines, else the report record. Both buffers are then cleared, so a second call
// returns an empty string.
std::string Take_Error_Block(ProblemModel& m) {
  End_Error_Block(m.Report);
  End_Error_Block(m.RunMsg);
  const bool in_messages = m.RunMsg.Recorded.find_first_not_of(" \n") != std::string::npos;
  std::string block = in_messages ? m.RunMsg.Recorded : m.Report.Recorded;
  m.RunMsg.Recorded.clear();
  m.Report.Recorded.clear();
  return block;
}

// Ends the report's recording before the notice, but leaves the run-message file recording.
void Stop_Run(ProblemModel& m, std::string_view code, int n) {
  End_Error_Block(m.Report);  // the notice below is not part of the block
  // n from 1 to 199 is an input error and 200 or more is a runtime error, 999 included. n of 0 or
  // less writes no notice but is still stored.
  if (n >= 1 && n <= 199) {
    Write_Empty_Lines(m.Report, 2);
    Write_Text_Line(m.Report, std::string("Tulvo ended prematurely due to input error number ") + std::string(code));
  } else if (n >= 200) {
    Write_Empty_Lines(m.Report, 2);
    Write_Text_Line(m.Report, std::string("Tulvo ended prematurely due to runtime error number ") + std::string(code));
  }
  // 125 is input error 25 as passed through Stop_Input_Error (100 + 25), which gets its own block
  // in the report only.
  if (n == 125) {
    Write_Empty_Lines(m.Report, 1);
    Write_Text_Line(m.Report, "**** Input Data Error No. 25 ****");
    Write_Empty_Lines(m.Report, 1);
    Write_Text_Line(m.Report, "Length of input file is 0 bytes. No analysis can be performed.");
  }
  // Routines that test ErrorNumber > 0, such as Solve_Working_Case, do no further work after this.
  m.ErrorNumber = n;
}

// Input error numbers are offset by 100 so they fall in the 1 to 199 band of Stop_Run. For
// example, error 25 becomes n = 125.
void Stop_Input_Error(ProblemModel& m, int input_error) {
  Stop_Run(m, Error_Code(100 + input_error), 100 + input_error);
}

// Runtime error numbers are offset by 200 so they land in the runtime band of Stop_Run and
// Error_Code.
void Stop_Runtime_Error(ProblemModel& m, int runtime_error) {
  Stop_Run(m, Error_Code(200 + runtime_error), 200 + runtime_error);
}

// Writes the same block to both files. The first problem line gets "Problem:  ", and later lines
// are indented 10 spaces to line up under it and under "Solution: ". The run is then stopped, and
// the block is recorded because it is written after Begin_Error_Block.
void Runtime_Error_Block(ProblemModel& m, int runtime_error, std::initializer_list<std::string> problem,
                         std::string_view solution) {
  Begin_Error_Block(m);
  for (OutputFile* f : {&m.Report, &m.RunMsg}) {
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "**** Runtime Error No. " + Fmt_I(runtime_error, 0) + " ****");
    Write_Empty_Lines(*f, 1);
    bool first = true;
    for (const std::string& line : problem) {
      Write_Text_Line(*f, (first ? "Problem:  " : "          ") + line);
      first = false;
    }
    Write_Text_Line(*f, "Solution: " + std::string(solution));
  }
  Stop_Runtime_Error(m, runtime_error);
}

// The sign of the code is dropped, so -303 and 303 count under 303. Codes outside 1 to
// k_Max_Warning_Code are ignored. Each count stops growing at 10000. WarningTotal takes this
// code's count, and Summarize_Warnings later replaces it with the number of distinct codes.
void Record_Warning(ProblemModel& m, int code) {
  int k = code < 0 ? -code : code;
  if (k < 1 || k > k_Max_Warning_Code) return;
  if (m.WarningCounts[k] < 10000) m.WarningCounts[k] += 1;
  m.WarningTotal = m.WarningCounts[k];
}

// The first call saves every nonzero count as the pre-case set. Each call, the first included,
// resets all counts and printed flags and then restores that saved set, so warnings raised before
// the first call survive every clear and later ones do not.
void Clear_Warnings(ProblemModel& m) {
  if (!m.PreCaseWarningsTaken) {
    for (int k = 1; k <= k_Max_Warning_Code; ++k)
      if (m.WarningCounts[k] != 0) m.PreCaseWarnings.emplace_back(k, m.WarningCounts[k]);
    m.PreCaseWarningsTaken = true;
  }
  m.WarningCounts.Fill(0);
  m.WarningPrinted.Fill(false);
  for (const auto& [k, count] : m.PreCaseWarnings) m.WarningCounts[k] = count;
}

// Counts distinct warning codes rather than occurrences and stores that number in WarningTotal. If
// there are none, it writes one line and returns without the heading.
void Summarize_Warnings(ProblemModel& m) {
  int distinct = 0;
  for (int k = 1; k <= k_Max_Warning_Code; ++k)
    if (m.WarningCounts[k] != 0) ++distinct;
  m.WarningTotal = distinct;
  if (distinct == 0) {
    Write_Empty_Lines(m.Report, 2);
    Write_Text_Line(m.Report, "No error or warning messages were generated by this analysis.");
    Write_Empty_Lines(m.Report, 1);
    return;
  }
  Write_Heading(m.Report, "Summary of Warning Messages");
  for (int k = 1; k <= k_Max_Warning_Code; ++k) {
    if (m.WarningCounts[k] == 0) continue;
    Write_Text_Line(m.Report, "The following warning was reported " + Fmt_I(m.WarningCounts[k], 0) + " times");
    Write_Empty_Lines(m.Report, 1);
    // The flag is cleared only by Clear_Warnings, so a second summary without a clear prints the
    // counts but not the texts.
    if (!m.WarningPrinted[k]) {
      for (std::string_view line : Warning_Text(-k)) Write_Text_Line(m.Report, line);
      m.WarningPrinted[k] = true;
    }
  }
}

// Returns 0 with no warnings and the negative code when exactly one code was seen. For example,
// only index 303 counted gives -303. Two or more codes give k_Run_Code_Many_Warnings.
int Warning_Code_Of_Run(const ProblemModel& m) {
  int distinct = 0, last = 0;
  for (int k = 1; k <= k_Max_Warning_Code; ++k)
    if (m.WarningCounts[k] != 0) {
      ++distinct;
      last = -k;
    }
  if (distinct == 0) return 0;
  return distinct == 1 ? last : k_Run_Code_Many_Warnings;
}

// Uses the line number the input reader currently holds, so the text points at the line being read
// when the message is built.
std::string Where(const ProblemModel& m) { return Where_Line(m, m.In.LineNumber); }

std::string Where_Line(const ProblemModel& m, int line_number) { return Where_In(line_number, m.In.SectionName); }

std::string Where_In(int line_number, std::string_view section) {
  std::string s = "line " + Fmt_I(line_number, 0) + " of the input data file";
  if (!section.empty()) s += " (section " + std::string(section) + ")";
  return s;
}

// Laid out like Runtime_Error_Block, with an extra empty line after the solution. The stop then
// goes through Stop_Input_Error, so the 100 offset is applied there and not by the caller.
void Input_Error_Block(ProblemModel& m, int input_error, std::initializer_list<std::string_view> problem,
                       std::string_view solution) {
  Begin_Error_Block(m);
  for (OutputFile* f : {&m.Report, &m.RunMsg}) {
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "**** Input Data Error No. " + Fmt_I(input_error, 0) + " ****");
    Write_Empty_Lines(*f, 1);
    bool first = true;
    for (std::string_view p : problem) {
      Write_Text_Line(*f, std::string(first ? "Problem:  " : "          ") + std::string(p));
      first = false;
    }
    Write_Text_Line(*f, std::string("Solution: ") + std::string(solution));
    Write_Empty_Lines(*f, 1);
  }
  Stop_Input_Error(m, input_error);
}

}  // namespace tulvo
