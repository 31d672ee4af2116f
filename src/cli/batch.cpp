/* batch.cpp - "tulvo batch": many analysis runs at once, one CSV summary.
** Exports Run_Batch (cli.h). Either every INPUT_FILE given is run, or one
** template is filled from every row of a CSV file of parameters and each
** filled text is run. Runs go in memory (Run_In_Memory) on N threads; each
** run has its own model, so the runs do not touch each other. The summary has
** one row per run in input order: the parameters (or the input file), the run
** code, and for one load case the pile-head deflection and rotation and the
** largest moment and shear with their depths, in the units of the run.
** Template syntax: {name} stands for the value of column "name" of the row;
** "{{" and "}}" stand for a literal brace. Values are put in as they are
** written in the CSV file, so a value may not hold a line break (it could
** add lines, and with them keywords, to the input). */
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <unistd.h>

#include "cli/cli.h"
#include "base/format.h"
#include "engine/run_memory.h"

namespace tulvo {

namespace fs = std::filesystem;

namespace {

// Written to `out` unchanged for -h or --help. The rules it states are the ones that
// Parse_Batch_Options, Fill_Template and the checks in Run_Batch enforce.
constexpr std::string_view k_Batch_Help =
    R"(Usage: tulvo batch [options] INPUT_FILE...
       tulvo batch [options] --template TEMPLATE --params PARAMS.csv

Runs many analyses at once and writes one CSV summary, one row per run in
the order given. Each run is made in memory: nothing but the summary is
written unless --output-dir is given.

Options:
  -j, --jobs N          number of runs at once (default 1)
  -o, --summary FILE    write the CSV summary to FILE (default: standard output)
      --case N          load case summarised (default 1)
      --output-dir DIR  also write the report, plot and run message files of
                        every run into DIR (created when missing): STEM.lp9o,
                        STEM.lp9p and STEM.lp9r, STEM being the input's name
                        without its extension, or case_0001, case_0002, ...
                        for the rows of a parameter file
      --template FILE   an input data file with {name} placeholders
      --params FILE     CSV file of parameters: a header of names, then one
                        row of values per run
  -h, --help            show this help and exit

Template syntax: {name} is replaced by the value of column "name" of the row,
as written in the CSV file; "{{" and "}}" give a literal brace. A name that is
not a column, a lone brace, or a value holding a line break is refused before
any run. Fields of the CSV file are separated by commas and may be quoted
with double quotes ("" inside quotes is one quote).

Summary columns: the parameter columns (or "input"), then run_code,
head_deflection, head_rotation, max_moment, max_moment_depth, max_shear,
max_shear_depth, in the units of the run (in, lb or m, kN); a value the run
did not give (after an error) is left empty. The largest moment and shear are
the signed values of the largest size along the pile, with the depth of the
node where they occur.

A progress line is written to standard error when it is a terminal.
Exit code: the worst of the runs (0 normal, 1 warnings, 2 input error,
3 runtime error), or 4 for a usage error.
)";

// Filled by Parse_Batch_Options. An empty path means the option was not given. Either Inputs or
// Template with Params is used, never both; this is checked after every argument has been read.
struct BatchOptions {
  std::vector<fs::path> Inputs;
  fs::path Template, Params, Summary, OutputDir;
  int Jobs = 1;
  int LoadCase = 1;
  bool Help = false;
};

// Accepts only 1 to 6 decimal digits, so std::stoi cannot overflow (at most 999999) and signs are
// refused. "--jobs=-3" fails on the '-'. "0" passes here and is refused by the caller's check for
// 1 or more.
bool Parse_Int(std::string_view s, int& v) {
  if (s.empty() || s.size() > 6 || s.find_first_not_of("0123456789") != std::string_view::npos) return false;
  v = std::stoi(std::string(s));
  return true;
}

// Returns the first problem, or "" when there is none. An argument not starting with '-' is an
// input file; a lone "-" counts as an unknown option. An unknown option found before -h in the
// loop is still reported.
std::string Parse_Batch_Options(int argc, const char* const* argv, BatchOptions& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "-h" || a == "--help") {
      o.Help = true;
      continue;
    }
    if (a.empty() || a[0] != '-') {
      o.Inputs.emplace_back(a);
      continue;
    }
    // For "--jobs=4", name is "--jobs" and the value is "4". Without '=', name is the whole
    // argument and the value comes from the next argument.
    const size_t eq = a.find('=');
    const std::string_view name = a.substr(0, eq);
    const bool known = name == "-j" || name == "--jobs" || name == "-o" || name == "--summary" ||
                       name == "--case" || name == "--output-dir" || name == "--template" || name == "--params";
    if (!known) return "unknown option '" + std::string(a) + "'";
    std::string value;
    if (eq != std::string_view::npos) value = std::string(a.substr(eq + 1));
    else if (i + 1 < argc) value = argv[++i];
    else return "option '" + std::string(a) + "' needs a value";
    if (name == "-j" || name == "--jobs") {
      if (!Parse_Int(value, o.Jobs) || o.Jobs < 1) return "option '" + std::string(name) + "' needs a count of 1 or more";
    } else if (name == "--case") {
      if (!Parse_Int(value, o.LoadCase) || o.LoadCase < 1) return "option '--case' needs a load case number of 1 or more";
    } else if (value.empty()) {
      return "option '" + std::string(name) + "' needs a file name";
    } else if (name == "-o" || name == "--summary") {
      o.Summary = value;
    } else if (name == "--output-dir") {
      o.OutputDir = value;
    } else if (name == "--template") {
      o.Template = value;
    } else {
      o.Params = value;
    }
  }
  // Help skips the cross-checks, so "tulvo batch --help" needs no input.
  if (o.Help) return "";
  // Exactly one of the two given is an error.
  if (o.Template.empty() != o.Params.empty()) return "--template and --params go together";
  if (!o.Template.empty() && !o.Inputs.empty()) return "give input files or a template, not both";
  if (o.Template.empty() && o.Inputs.empty()) return "no input data file given";
  return "";
}

// Refuses a missing path or a directory before opening. Binary mode keeps the bytes as they are,
// '\r' included. False when the open failed or the read left the stream bad.
bool Read_Text(const fs::path& p, std::string& text) {
  std::error_code ec;
  if (!fs::is_regular_file(p, ec)) return false;
  std::ifstream in(p, std::ios::in | std::ios::binary);
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return in.is_open() && !in.bad();
}

// The records of a CSV text; a problem goes to `problem`.
std::vector<std::vector<std::string>> Parse_Csv(const std::string& text, std::string& problem) {
  // field_started marks that the current line has content. A bare "\n" adds no record, while a
  // line holding only "," adds two empty fields. For "a,b\n\n1,2" the result is two rows. `line`
  // counts every newline, quoted ones too, and is used only in the message.
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row;
  std::string field;
  bool quoted = false, field_started = false;
  int line = 1;
  // Pushes the last field of the line. A field after a trailing comma is pushed even when empty,
  // so "a," has two fields.
  auto end_row = [&] {
    if (field_started || !row.empty()) {
      row.push_back(field);
      rows.push_back(row);
    }
    row.clear();
    field.clear();
    field_started = false;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      // Inside quotes, "" is one quote and any other quote closes the quoting. A quote may open
      // anywhere in a field: `ab"c,d"` is the one field `abc,d`.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        if (c == '\n') ++line;
        field += c;
      }
    } else if (c == '"') {
      quoted = true;
      field_started = true;
    } else if (c == ',') {
      row.push_back(field);
      field.clear();
      field_started = true;
    } else if (c == '\n') {
      end_row();
      ++line;
    } else if (c != '\r') {
      field += c;
      field_started = true;
    }
  }
  // The rows are still returned, the last field holding the rest of the text. Run_Batch checks
  // `problem` before using them.
  if (quoted) problem = "a quoted field is not closed (line " + Fmt_I(line, 0) + ")";
  end_row();
  return rows;
}

// Fills the template with one row; a problem goes to `problem`.
std::string Fill_Template(const std::string& t, const std::vector<std::string>& names,
                          const std::vector<std::string>& values, std::string& problem) {
  // Stops at the first problem and returns "". The caller checks `problem`, not the text.
  std::string out;
  out.reserve(t.size());
  for (size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    // Doubled braces are tested first, so "{{x}}" gives the literal "{x}", not a placeholder.
    if ((c == '{' || c == '}') && i + 1 < t.size() && t[i + 1] == c) {
      out += c;
      ++i;
    } else if (c == '}') {
      problem = "the template holds a lone '}'";
      return "";
    } else if (c == '{') {
      // The name is everything up to the next '}', so "{a{b}" looks for the column "a{b" and "{}"
      // looks for an empty column name.
      const size_t e = t.find('}', i);
      if (e == std::string::npos) {
        problem = "the template holds a '{' that is not closed";
        return "";
      }
      const std::string name = t.substr(i + 1, e - i - 1);
      size_t k = 0;
      while (k < names.size() && names[k] != name) ++k;
      if (k == names.size()) {
        problem = "the template names {" + name + "}, which is not a column of the parameter file";
        return "";
      }
      out += values[k];
      // The loop's ++i then steps past the closing '}'.
      i = e;
    } else {
      out += c;
    }
  }
  return out;
}

// A CSV field: quoted when it holds a comma, a quote or a blank at its ends.
std::string Csv_Field(const std::string& s) {
  // Also quotes a field holding a line break. For example, `say "hi"` becomes `"say ""hi"""`, and
  // " x" is quoted to keep its blank.
  if (s.find_first_of(",\"\n\r") == std::string::npos && (s.empty() || (s.front() != ' ' && s.back() != ' ')))
    return s;
  std::string q = "\"";
  for (char c : s) q += c == '"' ? std::string("\"\"") : std::string(1, c);
  return q + "\"";
}

// A real in the summary: 17 significant digits, so that it reads back as the
// same number; empty when the run did not give it.
std::string Csv_Real(double v) {
  // Only NaN fails v == v, so NaN is what gives the empty cell.
  if (v != v) return "";
  return std::string(Trim_Left(Fmt_E(v, 25, 17)));
}

// Name is passed as the run's InputName. Fields are the leading summary cells and match lead_names
// one for one in both modes.
struct Job {
  std::string Name;  // the input's name in the report header, and the stem of its files
  std::string Text;
  std::vector<std::string> Fields;  // the leading summary fields
};

}  // namespace

// Everything is checked and every job text built before any run, so a bad file or template stops
// the batch with nothing run. The runs follow, then the summary in job order, and the exit code is
// the worst of the runs.
int Run_Batch(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  BatchOptions o;
  const std::string problem = Parse_Batch_Options(argc, argv, o);
  if (!problem.empty()) {
    err << "tulvo batch: " << problem << "\nTry 'tulvo batch --help' for more information.\n";
    return k_Exit_Usage;
  }
  if (o.Help) {
    out << k_Batch_Help;
    return k_Exit_Clean;
  }

  std::vector<Job> jobs;
  std::vector<std::string> lead_names;
  if (o.Template.empty()) {
    lead_names = {"input"};
    for (size_t i = 0; i < o.Inputs.size(); ++i) {
      Job j;
      if (!Read_Text(o.Inputs[i], j.Text)) {
        err << "tulvo batch: the input data file " << o.Inputs[i].string() << " does not exist or cannot be read\n";
        return k_Exit_Usage;
      }
      j.Name = o.Inputs[i].filename().string();
      j.Fields = {o.Inputs[i].string()};
      jobs.push_back(std::move(j));
    }
  } else {
    std::string tmpl, csv, bad;
    if (!Read_Text(o.Template, tmpl)) {
      err << "tulvo batch: the template " << o.Template.string() << " does not exist or cannot be read\n";
      return k_Exit_Usage;
    }
    if (!Read_Text(o.Params, csv)) {
      err << "tulvo batch: the parameter file " << o.Params.string() << " does not exist or cannot be read\n";
      return k_Exit_Usage;
    }
    std::vector<std::vector<std::string>> rows = Parse_Csv(csv, bad);
    // An empty parameter file parses to no rows. A header with no data rows gives zero jobs and a
    // summary holding only the header line.
    if (bad.empty() && rows.empty()) bad = "it has no header line";
    // r counts data rows from 1, as in the message. The line-break check is needed because a
    // quoted CSV value may hold a newline, which would add lines to the filled input.
    for (size_t r = 1; bad.empty() && r < rows.size(); ++r) {
      if (rows[r].size() != rows[0].size()) {
        bad = "row " + Fmt_I(static_cast<long long>(r), 0) + " has " + Fmt_I(static_cast<long long>(rows[r].size()), 0) +
              " fields, the header " + Fmt_I(static_cast<long long>(rows[0].size()), 0);
        break;
      }
      for (const std::string& v : rows[r])
        if (v.find_first_of("\r\n") != std::string::npos)
          bad = "row " + Fmt_I(static_cast<long long>(r), 0) + " has a value holding a line break";
    }
    if (!bad.empty()) {
      err << "tulvo batch: the parameter file " << o.Params.string() << ": " << bad << "\n";
      return k_Exit_Usage;
    }
    // rows[0] exists: no rows was refused above.
    lead_names = rows[0];
    for (size_t r = 1; r < rows.size(); ++r) {
      Job j;
      j.Text = Fill_Template(tmpl, rows[0], rows[r], bad);
      if (!bad.empty()) {
        err << "tulvo batch: " << bad << "\n";
        return k_Exit_Usage;
      }
      // For r = 1 the name is "case_0001.dat"; its stem "case_0001" names the output files.
      j.Name = "case_" + Fmt_I_Zero(static_cast<long long>(r), 4) + ".dat";
      j.Fields = rows[r];
      jobs.push_back(std::move(j));
    }
  }
  if (!o.OutputDir.empty()) {
    std::error_code ec;
    // The error code from the creation is not checked; is_directory decides, so an existing
    // directory is accepted.
    fs::create_directories(o.OutputDir, ec);
    if (!fs::is_directory(o.OutputDir, ec)) {
      err << "tulvo batch: cannot create the output directory " << o.OutputDir.string() << "\n";
      return k_Exit_Runtime_Error;
    }
  }

  // Pre-sized so each worker writes only rows[i] for its own i, with no lock. `next` hands each
  // index to exactly one worker. `done` counts finished runs for the progress line, and the mutex
  // keeps those lines from interleaving.
  std::vector<HeadRow> rows(jobs.size());
  std::atomic<size_t> next{0}, done{0};
  std::mutex progress_lock;
  const bool show_progress = isatty(STDERR_FILENO) == 1;
  auto worker = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) {
      MemoryRunOptions ro;
      ro.InputName = jobs[i].Name;
      ro.WriteDirectory = o.OutputDir;
      const MemoryRunResults r = Run_In_Memory(jobs[i].Text, ro);
      rows[i] = Head_Row(r, o.LoadCase);
      const size_t n = ++done;
      if (show_progress) {
        std::lock_guard<std::mutex> hold(progress_lock);
        err << "\rtulvo batch: " << Fmt_I(static_cast<long long>(n), 0) << " of "
            << Fmt_I(static_cast<long long>(jobs.size()), 0) << " runs done" << std::flush;
      }
    }
  };
  // The smaller of Jobs and the job count. The calling thread is one worker, so the pool holds
  // threads - 1. For example, -j 4 with 10 jobs starts 3 threads plus the caller. With 0 jobs no
  // thread starts and worker() returns at once.
  const int threads = o.Jobs < static_cast<int>(jobs.size()) ? o.Jobs : static_cast<int>(jobs.size());
  std::vector<std::thread> pool;
  for (int t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  for (std::thread& t : pool) t.join();
  // Ends the progress line that the '\r' writes kept overwriting.
  if (show_progress) err << "\n";

  // Opened only after all runs, so a summary that cannot be created loses the results, though
  // files already written to --output-dir stay.
  std::ofstream file;
  if (!o.Summary.empty()) {
    file.open(o.Summary, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!file) {
      err << "tulvo batch: cannot write the summary " << o.Summary.string() << "\n";
      return k_Exit_Runtime_Error;
    }
  }
  std::ostream& csv = o.Summary.empty() ? out : file;
  std::string header;
  for (const std::string& n : lead_names) header += Csv_Field(n) + ",";
  csv << header
      << "run_code,head_deflection,head_rotation,max_moment,max_moment_depth,max_shear,max_shear_depth\n";
  // The exit codes rise with severity (clean, warnings, input error, runtime error), so keeping
  // the largest keeps the worst run.
  int exit_code = k_Exit_Clean;
  for (size_t i = 0; i < jobs.size(); ++i) {
    for (const std::string& f : jobs[i].Fields) csv << Csv_Field(f) << ",";
    const HeadRow& h = rows[i];
    csv << Fmt_I(h.RunCode, 0) << "," << Csv_Real(h.HeadDeflection) << "," << Csv_Real(h.HeadRotation) << ","
        << Csv_Real(h.MaxMoment) << "," << Csv_Real(h.MaxMomentDepth) << "," << Csv_Real(h.MaxShear) << ","
        << Csv_Real(h.MaxShearDepth) << "\n";
    const int e = Exit_Code_Of_Run(h.RunCode);
    if (e > exit_code) exit_code = e;
  }
  // A failed write anywhere above leaves the stream failed. This check turns that into a runtime
  // error in place of the runs' code.
  csv.flush();
  if (!csv) {
    err << "tulvo batch: the summary could not be written in full\n";
    return k_Exit_Runtime_Error;
  }
  return exit_code;
}

}  // namespace tulvo
