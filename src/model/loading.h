/* loading.h - pile-head load cases, distributed loads, soil movements and the
** unfactored loading groups and load combinations of an LRFD analysis.
** Exports LoadCase, DistributedLoadProfile, SoilMovementProfile,
** LoadingGroup, LoadCombination and LoadingInputData (m.LoadInput).
** Units after reading: load-case values in internal units; distributed-load
** depths in internal length (the loading reader converts them); soil-movement
** depths in feet or meters until the driver's conversion, movements in inches
** or meters (SI millimeters divided by 1000 while reading); LRFD group depths
** in feet or meters as read (converted where the node loads are formed). */
#ifndef TULVO_MODEL_LOADING_H
#define TULVO_MODEL_LOADING_H

#include <string>

#include "model/limits.h"

namespace tulvo {

constexpr int k_Number_of_LRFD_Load_Types = 13;  // DL, LL, EQ, IM, W, HW, Ice, Hs, Lr, Rn, Sn, Tm, Sp
// Distributed-load points of one LRFD loading group: the input accepts 0 or
// 2 to 100, and every accepted point is stored.
constexpr int k_Max_LRFD_Group_Points = 100;
constexpr double k_Default_Resistance_Factor = 0.75;  // replaces a resistance factor <= 0

struct LoadCase {
  int i_Type_BC = 0;  // 1 V,M; 2 V,S; 3 V,M/rad; 4 y,M; 5 y,S
  double Condition1 = 0.0;
  double Condition2 = 0.0;
  double AxialThrust = 0.0;  // compression positive
  int ib_YtopVsLength = 0;   // -1: compute pile-head deflection versus pile length
};

struct DistributedLoadProfile {
  int Count = 0;
  Array1<double, k_Max_Distributed_Points> Depth;
  Array1<double, k_Max_Distributed_Points> Load;
};

struct SoilMovementProfile {
  int Count = 0;
  Array1<double, k_Max_Soil_Movement_Lines> Depth;
  Array1<double, k_Max_Soil_Movement_Lines> Movement;
};

// One unfactored loading group (LRFD LOADS).
struct LoadingGroup {
  int i_Load_Type = 0;  // 1 to 13 in the order of k_Number_of_LRFD_Load_Types; others are listed only
  double H = 0.0;       // horizontal force at the pile head (lbs or kN)
  double M = 0.0;       // moment at the pile head (in-lbs or kN-m)
  double P = 0.0;       // vertical (axial) force at the pile head (lbs or kN)
  int i_Number_of_Points = 0;                        // 0, or 2 to 100
  Array1<double, k_Max_LRFD_Group_Points> Depth;     // feet or meters, as read
  Array1<double, k_Max_LRFD_Group_Points> Load;      // lb/in or kN/m
};

// One factored load combination (LRFD FACTORS AND CASES).
struct LoadCombination {
  Array1<double, k_Number_of_LRFD_Load_Types> LoadFactor;  // gamma(1..13), by load type code
  double PhiM = 0.0;  // resistance factor for moment, > 0 after reading
  double PhiV = 0.0;  // resistance factor for shear, > 0 after reading
  std::string Name;   // the name line, trailing blanks removed (at most 256 characters)
};

// LRFD input: the loading groups and the load combinations.
struct LoadingInputData {
  int i_Number_of_LRFD_Groups = 0;
  Array1<LoadingGroup, k_Max_LRFD_Groups> Groups;
  int i_Number_of_LRFD_Combinations = 0;
  Array1<LoadCombination, k_Max_LRFD_Combinations> Combinations;
};

}  // namespace tulvo

#endif
