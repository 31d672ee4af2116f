/* plot_file.cpp - the plot file read back into typed tables.
** Exports Read_Plot_File (plot_file.h).
** A plot file is a sequence of records, one a line: numbers in fixed fields
** (integers in 5 columns, reals as 0.ddddddd E+ee in 15) and, from column 105
** (directly after the values of a Line 15 record), a label "Line n..." that
** names the record. Record 1 has no label. The reader follows the order in
** which a run writes them: the run flags, the section curves, the printed
** p-y curves, the node results of every load case with its deflection
** versus length record, the pile-head summary, the stiffness matrix, the
** pushover and the buckling records. Every count record must be followed by
** as many item records as it announces, so a truncated file is refused at
** the first record that is missing.
** Errors: the first record that does not fit, by its line number, with what
** was expected there and what was found. */
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "base/plot_file.h"

#include "base/format.h"

namespace tulvo {

namespace {

// One line of the plot file split into its number fields and its label.
struct Record {
  int LineNumber = 0;
  std::string Kind;  // "1" for the unlabelled first record, "4acd", "10", ...
  std::string Label;
  std::vector<std::string> Fields;
};

// The kind of a label: the text after "Line " up to a blank, ':' or '('.
std::string Kind_Of(std::string_view label) {
  std::string kind;
  for (size_t i = 5; i < label.size(); ++i) {
    const char c = label[i];
    if (c == ' ' || c == ':' || c == '(') break;
    kind.push_back(c);
  }
  return kind;
}

Record Split_Record(std::string_view line, int number) {
  Record r;
  r.LineNumber = number;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const size_t at = line.find("Line ");
  std::string_view values = line;
  if (at != std::string_view::npos) {
    r.Label = std::string(Trim_Right(line.substr(at)));
    r.Kind = Kind_Of(r.Label);
    values = line.substr(0, at);
  } else {
    r.Kind = "1";
  }
  size_t i = 0;
  while (i < values.size()) {
    while (i < values.size() && (values[i] == ' ' || values[i] == '\t')) ++i;
    const size_t b = i;
    while (i < values.size() && values[i] != ' ' && values[i] != '\t') ++i;
    if (i > b) r.Fields.emplace_back(values.substr(b, i - b));
  }
  return r;
}

// Kinds of the records of the additional analyses, also kept untyped.
bool Is_Additional(std::string_view kind) {
  static constexpr std::string_view k_Kinds[] = {"11a", "11b", "12", "14", "15", "16", "17", "17a", "17b", "18"};
  for (std::string_view k : k_Kinds)
    if (kind == k) return true;
  return false;
}

// A record named for messages: "a Line 10 record", "the record without a label".
std::string Describe(const Record* r) {
  if (r == nullptr) return "end of file";
  if (r->Kind == "1") return r->Fields.empty() ? "an empty line" : "a record without a label";
  return "a Line " + r->Kind + " record";
}

bool Parse_Int(const std::string& s, int& v) {
  const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
  return res.ec == std::errc() && res.ptr == s.data() + s.size();
}

// A real field as the formatting module writes it: 0.1234567E+02, or with a
// three-digit exponent and no "E" (0.1234567+100), or NaN / Infinity.
bool Parse_Real(const std::string& s, double& v) {
  std::string t = s;
  if (t == "NaN") {
    v = std::nan("");
    return true;
  }
  if (t == "Infinity" || t == "-Infinity") {
    v = t[0] == '-' ? -HUGE_VAL : HUGE_VAL;
    return true;
  }
  if (t.find_first_of("Ee") == std::string::npos) {
    const size_t sign = t.find_last_of("+-");
    if (sign != std::string::npos && sign > 0) t.insert(sign, "E");
  }
  if (t.find('.') == std::string::npos) return false;  // an integer where a real belongs
  const char* b = t.data();
  if (*b == '+') ++b;
  const auto res = std::from_chars(b, t.data() + t.size(), v);
  return res.ec == std::errc() && res.ptr == t.data() + t.size();
}

class Reader {
 public:
  Reader(std::string_view text, PlotFile& out) : out_(out) {
    int n = 0;
    size_t b = 0;
    while (b < text.size()) {
      size_t e = text.find('\n', b);
      if (e == std::string_view::npos) e = text.size();
      records_.push_back(Split_Record(text.substr(b, e - b), ++n));
      b = e + 1;
    }
    // Empty lines at the very end (a final line break written twice) are not records.
    while (!records_.empty() && records_.back().Fields.empty() && records_.back().Label.empty()) records_.pop_back();
  }

  std::string Read();

 private:
  const Record* Peek() const { return next_ < records_.size() ? &records_[next_] : nullptr; }
  bool Next_Is(std::string_view kind) const { return Peek() != nullptr && Peek()->Kind == kind; }
  bool Next_Starts(char c) const { return Peek() != nullptr && !Peek()->Kind.empty() && Peek()->Kind[0] == c; }

  // Takes the next record when it is of `kind` with the field pattern
  // `pattern` ('i' integer, 'r' real); otherwise records the problem.
  const Record* Take(std::string_view kind, std::string_view pattern, const std::string& what);
  bool Fail(const std::string& what, const Record* found, const std::string& detail = "") {
    if (problem_.empty()) {
      const int line = found != nullptr ? found->LineNumber
                                        : (records_.empty() ? 1 : records_.back().LineNumber + 1);
      problem_ = "plot file line " + Fmt_I(line, 0) + ": expected " + what + ", found " +
                 (detail.empty() ? Describe(found) : detail);
    }
    return false;
  }
  int Int(const Record& r, size_t k) const {
    int v = 0;
    Parse_Int(r.Fields[k], v);
    return v;
  }
  double Real(const Record& r, size_t k) const {
    double v = 0;
    Parse_Real(r.Fields[k], v);
    return v;
  }

  bool Read_Sections();
  bool Read_PY_Curves();
  bool Read_Load_Cases();
  bool Read_Additional();

  PlotFile& out_;
  std::vector<Record> records_;
  size_t next_ = 0;
  std::string problem_;
};

const Record* Reader::Take(std::string_view kind, std::string_view pattern, const std::string& what) {
  const Record* r = Peek();
  if (r == nullptr || r->Kind != kind) {
    Fail(what, r);
    return nullptr;
  }
  // A value too wide for its field is written as asterisks that run into
  // the field before them.
  for (const std::string& f : r->Fields) {
    if (f.find('*') == std::string::npos) continue;
    Fail(what + " of numbers", r, "asterisks, a value too wide for its field: '" + f + "'");
    return nullptr;
  }
  if (r->Fields.size() != pattern.size()) {
    Fail(what + " with " + Fmt_I(static_cast<long long>(pattern.size()), 0) + " numbers", r,
         Fmt_I(static_cast<long long>(r->Fields.size()), 0) + " numbers");
    return nullptr;
  }
  for (size_t k = 0; k < pattern.size(); ++k) {
    int iv = 0;
    double rv = 0;
    const bool ok = pattern[k] == 'i' ? Parse_Int(r->Fields[k], iv) : Parse_Real(r->Fields[k], rv);
    if (!ok) {
      Fail(what + " whose field " + Fmt_I(static_cast<long long>(k + 1), 0) + " is " +
               (pattern[k] == 'i' ? "an integer" : "a real number"),
           r, "'" + r->Fields[k] + "'");
      return nullptr;
    }
  }
  if (Is_Additional(r->Kind)) {
    PlotRecord kept{"Line " + r->Kind, {}, r->Label};
    for (size_t k = 0; k < pattern.size(); ++k)
      kept.Values.push_back(pattern[k] == 'i' ? static_cast<double>(Int(*r, k)) : Real(*r, k));
    out_.Additional.push_back(std::move(kept));
  }
  ++next_;
  return r;
}

// The number after `key` in a label ("Sect#=2" gives 2); 0 when absent.
int Label_Number(const std::string& label, std::string_view key) {
  const size_t at = label.find(key);
  if (at == std::string::npos) return 0;
  int v = 0;
  const char* b = label.data() + at + key.size();
  std::from_chars(b, label.data() + label.size(), v);
  return v;
}

bool Reader::Read_Sections() {
  while (Peek() != nullptr) {
    const std::string kind = Peek()->Kind;
    if (kind.size() == 2 && kind[0] == '3') {
      const Record* r = Take(kind, "i", "a Line " + kind + " record (number of axial thrusts)");
      if (r == nullptr) return false;
      out_.ThrustCounts.push_back(Int(*r, 0));
      continue;
    }
    if (kind.empty() || kind[0] != '4' || kind.size() < 2) break;
    const std::string suffix = kind.substr(1);
    const Record* head = Take(kind, "irr", "a Line " + kind + " record");
    if (head == nullptr) return false;
    SectionCurve c;
    c.Kind = suffix;
    c.SectionInFile = static_cast<int>(out_.ThrustCounts.size());
    c.Label = head->Label;
    c.Section = Label_Number(head->Label, "Section ");
    c.Thrust = Label_Number(head->Label, "Thrust ");
    c.AxialThrust = Real(*head, 1);
    c.MomentCapacity = Real(*head, 2);
    const int count = Int(*head, 0);
    if (count < 0) return Fail("a point count of zero or more", head, Fmt_I(count, 0));
    for (int j = 1; j <= count; ++j) {
      const Record* p = Take("5" + suffix, "rrr",
                             "a Line 5" + suffix + " record (point " + Fmt_I(j, 0) + " of " + Fmt_I(count, 0) +
                                 " of the curve announced on line " + Fmt_I(head->LineNumber, 0) + ")");
      if (p == nullptr) return false;
      if (j == 1) {
        if (c.Section == 0) c.Section = Label_Number(p->Label, "Sect#=");
        if (c.Thrust == 0) c.Thrust = Label_Number(p->Label, "AxLd#=");
      }
      c.Points.push_back({Real(*p, 0), Real(*p, 1), Real(*p, 2)});
    }
    out_.Sections.push_back(std::move(c));
  }
  if (Peek() != nullptr && Peek()->Kind.size() > 1 && Peek()->Kind[0] == '5')
    return Fail("a Line 4 record before the points of a section curve", Peek());
  return true;
}

bool Reader::Read_PY_Curves() {
  const Record* r = Take("6", "i", "a Line 6 record (number of printed p-y curves)");
  if (r == nullptr) return false;
  out_.PYCurveCount = Int(*r, 0);
  for (int k = 1; k <= out_.PYCurveCount; ++k) {
    const Record* head =
        Take("7", "ri", "a Line 7 record (depth and point count of p-y curve " + Fmt_I(k, 0) + ")");
    if (head == nullptr) return false;
    PrintedPYCurve c;
    c.Depth = Real(*head, 0);
    c.Label = head->Label;
    const int count = Int(*head, 1);
    for (int j = 1; j <= count; ++j) {
      const Record* p = Take("8", "rr",
                             "a Line 8 record (point " + Fmt_I(j, 0) + " of " + Fmt_I(count, 0) + " of p-y curve " +
                                 Fmt_I(k, 0) + ")");
      if (p == nullptr) return false;
      if (j == 1) {
        const size_t at = p->Label.rfind(" for ");
        if (at != std::string::npos) c.Criterion = p->Label.substr(at + 5);
      }
      c.Y.push_back(Real(*p, 0));
      c.P.push_back(Real(*p, 1));
    }
    out_.PYCurves.push_back(std::move(c));
  }
  return true;
}

bool Reader::Read_Load_Cases() {
  const Record* r = Take("9", "iii", "a Line 9 record (number of load cases, number of nodes, units)");
  if (r == nullptr) return false;
  const int cases = Int(*r, 0);
  out_.NodeCount = Int(*r, 1);
  if (cases < 1) return Fail("at least one load case", r, Fmt_I(cases, 0) + " load cases");
  if (out_.NodeCount < 2) return Fail("at least two nodes", r, Fmt_I(out_.NodeCount, 0) + " nodes");
  for (int c = 1; c <= cases; ++c) {
    LoadCaseResult lc;
    lc.Case = c;
    for (int i = 1; i <= out_.NodeCount; ++i) {
      const Record* n = Take("10", "rrrrrri",
                             "a Line 10 record (node " + Fmt_I(i, 0) + " of " + Fmt_I(out_.NodeCount, 0) +
                                 " of load case " + Fmt_I(c, 0) + ")");
      if (n == nullptr) return false;
      if (Int(*n, 6) != i)
        return Fail("node number " + Fmt_I(i, 0) + " in the Line 10 record", n, "node number " + Fmt_I(Int(*n, 6), 0));
      lc.Nodes.push_back({Real(*n, 0), Real(*n, 1), Real(*n, 2), Real(*n, 3), Real(*n, 4), Real(*n, 5)});
    }
    const std::string what = "a Line 11, 11a or 11b record (deflection versus length of load case " + Fmt_I(c, 0) + ")";
    if (Next_Is("11a")) {
      const Record* h = Take("11a", "i", what);
      if (h == nullptr) return false;
      const int count = Int(*h, 0);
      for (int j = 1; j <= count; ++j) {
        const Record* p = Take("12", "rrrr",
                               "a Line 12 record (point " + Fmt_I(j, 0) + " of " + Fmt_I(count, 0) +
                                   " of deflection versus length of load case " + Fmt_I(c, 0) + ")");
        if (p == nullptr) return false;
        lc.DeflectionVsLength.push_back({Real(*p, 0), Real(*p, 1), Real(*p, 2), Real(*p, 3)});
      }
    } else if (Next_Is("11b")) {
      if (Take("11b", "i", what) == nullptr) return false;
    } else {
      const Record* h = Take("11", "i", what);
      if (h == nullptr) return false;
      lc.Lrfd = h->Label.find("LRFD") != std::string::npos;
    }
    out_.Cases.push_back(std::move(lc));
  }
  return true;
}

bool Reader::Read_Additional() {
  const int cases = static_cast<int>(out_.Cases.size());
  if (Next_Is("13")) {
    for (int c = 1; c <= cases; ++c) {
      const Record* r =
          Take("13", "rrrrr", "a Line 13 record (pile-head summary of load case " + Fmt_I(c, 0) + ")");
      if (r == nullptr) return false;
      out_.Summary.push_back({Real(*r, 0), Real(*r, 1), Real(*r, 2), Real(*r, 3), Real(*r, 4)});
    }
  }
  if (Next_Is("14") || out_.StiffnessRequested) {
    const Record* r = Take("14", "i", "a Line 14 record (number of stiffness-matrix points)");
    if (r == nullptr) return false;
    out_.HasStiffness = true;
    const int count = Int(*r, 0);
    for (int k = 1; k <= count; ++k) {
      const Record* p = Take("15", "rrrrrrrr",
                             "a Line 15 record (stiffness-matrix point " + Fmt_I(k, 0) + " of " + Fmt_I(count, 0) + ")");
      if (p == nullptr) return false;
      out_.Stiffness.push_back(
          {Real(*p, 0), Real(*p, 1), Real(*p, 2), Real(*p, 3), Real(*p, 4), Real(*p, 5), Real(*p, 6), Real(*p, 7)});
    }
  }
  const Record* po = Take("16", "iii", "a Line 16 record (pushover step counts and pile-head fixity)");
  if (po == nullptr) return false;
  out_.PushoverFree = Int(*po, 0);
  out_.PushoverFixed = Int(*po, 1);
  out_.PushoverFixity = Int(*po, 2);
  const int steps = out_.PushoverFree + out_.PushoverFixed;
  for (int k = 1; k <= steps; ++k) {
    const Record* p = Take("17", "iirrrrrr",
                           "a Line 17 record (pushover step " + Fmt_I(k, 0) + " of " + Fmt_I(steps, 0) + ")");
    if (p == nullptr) return false;
    out_.Pushover.push_back(
        {Int(*p, 0), Int(*p, 1), Real(*p, 2), Real(*p, 3), Real(*p, 4), Real(*p, 5), Real(*p, 6), Real(*p, 7)});
  }
  if (Next_Is("17a")) {
    const Record* h = Take("17a", "irrr", "a Line 17a record (buckling fit)");
    if (h == nullptr) return false;
    out_.HasBuckling = true;
    out_.BucklingSuccesses = Int(*h, 0);
    out_.BucklingCapacity = Real(*h, 1);
    out_.BucklingA = Real(*h, 2);
    out_.BucklingB = Real(*h, 3);
    while (Next_Is("17b")) {
      std::vector<double> values;
      for (const std::string& f : Peek()->Fields) {
        double v = 0;
        if (!Parse_Real(f, v)) {
          int iv = 0;
          if (!Parse_Int(f, iv)) return Fail("a Line 17b record of numbers", Peek(), "'" + f + "'");
          v = iv;
        }
        values.push_back(v);
      }
      out_.Additional.push_back({"Line 17b", values, Peek()->Label});
      out_.BucklingExtra.push_back(std::move(values));
      ++next_;
    }
    // Line 18 holds the trials the fit kept: at least one, at most the successes.
    int k = 0;
    while (Next_Is("18") || k == 0) {
      ++k;
      const Record* p = Take("18", "rrrr", "a Line 18 record (buckling trial " + Fmt_I(k, 0) + ")");
      if (p == nullptr) return false;
      out_.Buckling.push_back({Real(*p, 0), Real(*p, 1), Real(*p, 2), Real(*p, 3)});
    }
    if (k > out_.BucklingSuccesses)
      return Fail("no more Line 18 records than the " + Fmt_I(out_.BucklingSuccesses, 0) +
                      " successful trials of this Line 17a record",
                  h, Fmt_I(k, 0));
  } else if (Take("18", "irr", "a Line 17a record or the Line 18 record of a run without buckling results") ==
             nullptr) {
    return false;
  }
  return true;
}

std::string Reader::Read() {
  const Record* first = Take("1", "iii", "the first record (analysis type, units, stiffness-matrix flag)");
  if (first == nullptr) return problem_;
  out_.AnalysisType = Int(*first, 0);
  out_.Units = Int(*first, 1);
  out_.StiffnessRequested = Int(*first, 2) == 1;
  // A run that read no input data writes the first record alone.
  if (out_.AnalysisType == 0) {
    if (Peek() != nullptr) Fail("end of file after the first record of a run that read no input", Peek());
    return problem_;
  }
  if (out_.AnalysisType != 2 && out_.AnalysisType != 3) {
    Fail("analysis type 0, 2 or 3 in the first record", first, "type " + Fmt_I(out_.AnalysisType, 0));
    return problem_;
  }
  if (out_.Units != 1 && out_.Units != 2) {
    Fail("units 1 (US customary) or 2 (SI) in the first record", first, "units " + Fmt_I(out_.Units, 0));
    return problem_;
  }
  const Record* sections = Take("2", "i", "a Line 2 record (number of sections)");
  if (sections == nullptr) return problem_;
  out_.SectionCount = Int(*sections, 0);
  if (!Read_Sections()) return problem_;
  if (out_.AnalysisType == 3) {
    if (!Read_PY_Curves() || !Read_Load_Cases() || !Read_Additional()) return problem_;
  }
  if (Peek() != nullptr) Fail("end of file", Peek());
  return problem_;
}

}  // namespace

std::string Read_Plot_File(std::string_view text, PlotFile& out) {
  out = PlotFile{};
  Reader reader(text, out);
  return reader.Read();
}

}  // namespace tulvo
