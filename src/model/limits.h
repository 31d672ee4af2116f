/* limits.h - storage limits of the problem model and the 1-based array types.
** Every reader checks a count against these limits before it stores data;
** Array1 checks its index in checked builds (TULVO_CHECKED) so that a write
** past storage is caught by the tests rather than corrupting the model.
** RunArray1 holds the big tables whose size the run decides (nodes, curve
** points, load cases): it owns only the entries that the run asked for with
** Resize, never more than its limit, and its checked index stops at them. */
#ifndef TULVO_MODEL_LIMITS_H
#define TULVO_MODEL_LIMITS_H

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <type_traits>
#include <vector>

namespace tulvo {

constexpr int k_Max_Sections = 20;
constexpr int k_Max_Bars = 300;
constexpr int k_Max_Layers = 80;
constexpr int k_Max_Property_Points = 2 * k_Max_Layers;
constexpr int k_Max_User_PY_Curves = 2 * k_Max_Layers;  // a curve at the top and the bottom of each layer
constexpr int k_Max_User_PY_Points = 49;
constexpr int k_Max_Load_Cases = 100;
constexpr int k_Max_Distributed_Points = 50;
constexpr int k_Max_Soil_Movement_Lines = 100;
constexpr int k_Max_Control_Points = 101;  // stiffness matrix, pushover and buckling steps
constexpr int k_Max_Output_Depths = 100;
constexpr int k_Max_Concrete_Points = 100;
constexpr int k_Max_User_EI_Thrusts = 100;
constexpr int k_Max_User_EI_Points = 150;
constexpr int k_Max_Thrusts = 100;
constexpr int k_Max_PY_Modifiers = 80;
constexpr int k_Max_Tip_Shear_Points = 100;
constexpr int k_Max_LRFD_Groups = 100;
constexpr int k_Max_LRFD_Combinations = 100;
constexpr int k_Min_Increments = 40;  // the fewest pile increments the reader accepts
constexpr int k_Max_Increments = 500;
constexpr int k_Node_Storage = 505;  // N + 1 <= 501 nodes, with room for image points
constexpr int k_Max_Warning_Code = 10000;
constexpr int k_Max_MEI_File_Names = k_Max_Sections * k_Max_Thrusts;
constexpr int k_Name_Length = 256;  // a file name or a line of the input data file

// Array numbered from 0 to N; index 0 is used only where a Part says so.
template <class T, int N>
struct Array1 {
  std::array<T, N + 1> Data{};
  T& operator[](int i) {
#ifdef TULVO_CHECKED
    if (i < 0 || i > N) {
      std::fprintf(stderr, "tulvo: index %d outside 0..%d\n", i, N);
      std::abort();
    }
#endif
    return Data[static_cast<size_t>(i)];
  }
  const T& operator[](int i) const {
#ifdef TULVO_CHECKED
    if (i < 0 || i > N) {
      std::fprintf(stderr, "tulvo: index %d outside 0..%d\n", i, N);
      std::abort();
    }
#endif
    return Data[static_cast<size_t>(i)];
  }
  static constexpr int Capacity() { return N; }
  void Fill(const T& v) { Data.fill(v); }
};

// Array numbered from 0 to n, where the run sets n (at most the limit N)
// with Resize once the count is known; it starts with no entries at all.
// Resize keeps the entries that stay and value-initialises new ones, so a
// table sized for 101 nodes writes 102 entries, not N + 1. In checked builds
// an index outside 0..n, or a Resize beyond 0..N, stops the program; other
// builds clamp the size to 0..N.
template <class T, int N>
class RunArray1 {
  static_assert(!std::is_same_v<T, bool>, "std::vector<bool> hands out no references: use char");

 public:
  void Resize(int n) {
    if (n < 0 || n > N) {
#ifdef TULVO_CHECKED
      std::fprintf(stderr, "tulvo: size %d outside 0..%d\n", n, N);
      std::abort();
#endif
      n = n < 0 ? 0 : N;
    }
    Data.resize(static_cast<size_t>(n) + 1);
  }
  // The highest index in use (n of the last Resize); 0 before any Resize,
  // when not even index 0 is there.
  int Size() const { return Data.empty() ? 0 : static_cast<int>(Data.size()) - 1; }
  bool Empty() const { return Data.empty(); }
  T& operator[](int i) {
    Check(i);
    return Data[static_cast<size_t>(i)];
  }
  const T& operator[](int i) const {
    Check(i);
    return Data[static_cast<size_t>(i)];
  }
  static constexpr int Capacity() { return N; }
  void Fill(const T& v) { std::fill(Data.begin(), Data.end(), v); }

 private:
  void Check([[maybe_unused]] int i) const {
#ifdef TULVO_CHECKED
    if (i < 0 || static_cast<size_t>(i) >= Data.size()) {
      std::fprintf(stderr, "tulvo: index %d outside 0..%d as sized by the run (limit %d)\n", i,
                   static_cast<int>(Data.size()) - 1, N);
      std::abort();
    }
#endif
  }
  std::vector<T> Data;
};

}  // namespace tulvo

#endif
