/* output.h - the working output files of a run and the report and plot helpers.
** Exports OutputFile (one line-oriented text file with a pending line and its
** decimal separator) and the helpers every report, plot and run-message writer
** builds its lines with. All number fields come from format.h.
** Finished lines collect in a buffer of the file and reach the system in
** large pieces (at the latest when the file is flushed or closed), so a
** failed write shows when a piece is written, a flush or a close.
** A write to a file that is not open is dropped: a message is never sent to
** a stream that does not exist. A write, flush or close that the system
** refuses (a full disk, a device that takes nothing) sets WriteFailed; the
** driver turns it into a runtime error naming the file. */
#ifndef TULVO_BASE_OUTPUT_H
#define TULVO_BASE_OUTPUT_H

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace tulvo {

struct OutputFile {
  std::ofstream Stream;
  std::filesystem::path Path;
  bool IsOpen = false;
  char DecimalSeparator = '.';  // ',' for the report and run messages in decimal-comma mode
  std::string Pending;          // the line under construction
  std::string Buffer;           // finished lines not yet handed to Stream
  // While Recording is set every line written is also kept in Recorded: this
  // is how the text of an error block is taken as it is written (errors.h).
  bool Recording = false;
  std::string Recorded;
  // Set when a write, flush or close of this file failed: the file does not
  // hold everything written to it.
  bool WriteFailed = false;
  // An in-memory file (Open_Memory_Output): lines go to Text instead of a
  // file; opening it again (the report is started anew) empties Text.
  bool InMemory = false;
  std::string Text;
};

// Creates or replaces the file (never appends). Returns false when it cannot be opened.
bool Open_Output(OutputFile& f, const std::filesystem::path& path, char decimal_separator);
// Opens f as an in-memory file: every line written goes to f.Text.
void Open_Memory_Output(OutputFile& f, char decimal_separator);
// Ends a pending line, flushes and closes. Safe on a file that is not open.
// Returns false when anything written to the file since it was opened did not
// reach it (WriteFailed).
bool Close_Output(OutputFile& f);
// Hands what is buffered to the system so that a failure shows now, not at
// the close. Returns false when the file has failed (WriteFailed). Lines are
// not flushed one by one: writers call this only where a failure must show.
bool Flush_Output(OutputFile& f);

// Appends text to the line under construction.
void Put_Text(OutputFile& f, std::string_view text);
// Ends the line under construction (an empty line when nothing is pending).
void End_Report_Line(OutputFile& f);
// The text as one line (after anything pending).
void Write_Text_Line(OutputFile& f, std::string_view text);
// n empty lines.
void Write_Empty_Lines(OutputFile& f, int n);

// Report helpers.
// An empty line, 80 dashes, the text centred on column 41, 80 dashes, an empty line.
void Write_Heading(OutputFile& f, std::string_view text);
// A blank, then the value in w - 1 columns in a form chosen by its magnitude.
void Write_Real_Field(OutputFile& f, double value, int w);
// The same idea in 12 columns with fixed thresholds.
void Write_Real_12(OutputFile& f, double value);
void Write_Int_Field(OutputFile& f, long long n, int w);
// Aw: right-aligned when shorter than w, cut to w columns when longer.
void Write_Text_Field(OutputFile& f, std::string_view text, int w);
void Write_Text_10(OutputFile& f, std::string_view text);
// A blank and the text without trailing blanks; ends the line.
void Write_Trimmed_Text(OutputFile& f, std::string_view text);
// A labelled line: the label padded so that "= " stands at column 56.
void Write_Label(OutputFile& f, std::string_view label);

// A labelled value line: the label, "= " at column 56, the value by
// Write_Real_Field in 12 columns and the unit without trailing blanks (none
// when empty); ends the line.
void Write_Value_Line(OutputFile& f, std::string_view label, double value, std::string_view unit);

// The same fields as text, for writers that compose lines themselves.
std::string Real_Field_Text(double value, int w, char decimal_separator);
std::string Real_12_Text(double value, char decimal_separator);
// The same fields written at the end of a line being built.
void Append_Real_Field(std::string& out, double value, int w, char decimal_separator);
void Append_Real_12(std::string& out, double value, char decimal_separator);

// Plot records: I5 integers, E15.7 reals (always a decimal point), the label from column 105.
void Plot_Int(OutputFile& f, long long n);
void Plot_Real(OutputFile& f, double x);
void End_Plot_Record(OutputFile& f, std::string_view label);

}  // namespace tulvo

#endif
