/* run_files.h - the fixed names of the files of a run, and the resolution of
** the names that the run control file gives. Used by the run driver, the
** section driver (moment-curvature file names) and the command-line program.
** Exports the file-name constants, Resolve_Run_Path and Same_File. */
#ifndef TULVO_BASE_RUN_FILES_H
#define TULVO_BASE_RUN_FILES_H

#include <filesystem>
#include <string>

namespace tulvo {

// Name of the file, in the working directory, that receives the messages of a
// run whose run message file is not open yet (problems with "NAMES.DAT" or
// with the file names it holds).
constexpr const char* k_Early_Message_File = "NAMES.ERR";
// Name of the file, in the working directory, that holds the text of the
// error block of the last run that ended with an error, then the closing line
// that names the error; removed after a run without an error. A front end
// shows it as it is.
constexpr const char* k_Error_Block_File = "ERRBLOCK.TXT";
constexpr const char* k_Run_Control_File = "NAMES.DAT";
constexpr const char* k_Name_List_File = "M_vs_EI_report_names.txt";

// Start of the run message line written when the input data file does not
// begin with the format token (the run still ends normally, with run code 0):
// the line goes on with "; " and the reason, e.g. "; it holds only blank
// lines.". Programs that call the engine can look for this text.
constexpr const char* k_No_Analysis_Note =
    "No analysis was performed: the input data file does not begin with the word TULVOP9";

// A name of NAMES.DAT or of the name list as a path: relative names are
// taken in the working directory dir; the result is normalised so that two
// spellings of one file compare equal.
std::filesystem::path Resolve_Run_Path(const std::filesystem::path& dir, const std::string& name);
// True when a and b are the same file (by identity when both exist).
bool Same_File(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace tulvo

#endif
