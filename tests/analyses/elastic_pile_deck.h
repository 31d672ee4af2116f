/* elastic_pile_deck.h - input decks of an elastic pile in one layer of
** elastic subgrade (a linear soil), for the closed-form checks of the
** stiffness-matrix, pushover and buckling analyses, and readers of their
** plot records. */
#ifndef TULVO_TESTS_ANALYSES_ELASTIC_PILE_DECK_H
#define TULVO_TESTS_ANALYSES_ELASTIC_PILE_DECK_H

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "solver/lateral_input.h"

namespace tulvo::test {

// The pile: one elastic section (type 11, circular shape 2) of E I = 1e7 psi
// x 1000 in^4 = 1e10 lb-in^2 and width 20 in. The soil: "Elast SG"
// (criterion 16) of subgrade modulus 20 pci from `ground_ft` below the head
// to below the tip; its spring per unit length is k = Esg b = 400 lb/in^2,
// so lambda = (k / 4 EI)^(1/4) = 0.01 /in.
constexpr double k_Deck_EI = 1e10;
constexpr double k_Deck_k = 400.0;
constexpr double k_Deck_Lambda = 0.01;

struct Elastic_Deck {
  std::string options;    // lines added to the OPTIONS section
  std::string loading;    // the LOADING section after its header
  std::string controls;   // sections after LOADING (FOUNDATION STIFFNESS, ...)
  double length_ft = 70.0;
  double ground_ft = 0.0;
  int increments = 100;
};

inline std::string Deck_Text(const Elastic_Deck& d) {
  std::ostringstream s;
  s.precision(12);
  s << "TULVOP9\nTITLE\nElastic pile on an elastic subgrade\nEI = 1e10 lb-in^2, k = 400 lb/in^2\n\n\n\n"
    << "OPTIONS\nUnits USCS\nUseLRFD NO\nComputeEIOnly NO\nLoading STATIC\nUsePYModifiers NO\nUseTipShear NO\n"
    << "UseSoilMovement NO\n"
    << d.options << "NumberPileIncrements\n"
    << d.increments << "\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n0.00001\n"
    << "PrintPYCurves NO\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\nEND OPTIONS\n"
    << "SECTIONS\n1\n1\n11\n"
    << d.length_ft << "\n2\n10000000\n20.0\n20.0\n314.159\n314.159\n1000.0\n1000.0\n"
    << "SOIL LAYERS\n1\n16 " << d.ground_ft << " " << d.length_ft + 10.0 << "\n0.0 20.0\n0.0 20.0\n"
    << "PILE BATTER AND SLOPE\n0.0\n0.0\nLOADING\n"
    << d.loading << d.controls << "END\n";
  return s.str();
}

// The numbers of a plot record (the part before its label at column 105,
// or before the label that directly follows the values of Line 15).
inline std::vector<double> Record_Numbers(const std::string& record, size_t values_end = 104) {
  std::istringstream in(record.substr(0, values_end));
  std::vector<double> v;
  double x = 0;
  while (in >> x) v.push_back(x);
  return v;
}

inline bool Any_Line_Contains(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& l : lines)
    if (l.find(part) != std::string::npos) return true;
  return false;
}

inline bool Relatively_Near(double a, double b, double tol) { return std::fabs(a - b) <= tol * std::fabs(b); }

}  // namespace tulvo::test

#endif
