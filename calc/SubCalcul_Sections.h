#pragma once
// Section design of the calculation: steel areas of a rectangular section at the ultimate and
// serviceability limit states, the choice of bars from an area, and the effective depth that
// the chosen bottom layers give. Inputs and results pass through the SubCalcul globals.

#include "calc/SubCalcul.h"

namespace SubCalcul {

// ----- steel areas of one section (B0, D, Dpr, Gamma, Mulu in; CAinf, CAsup, Mu, Ms, Be,
// CSbc, CSst out; may raise FlErcal 4 to 9) -----

// Tension and compression steel for the ultimate moment M (MN.m, zero or more).
void CalcAcier(double M);
// Tension steel without compression steel at the ultimate limit state (uses Mu).
void PaComp(double M);
// Service stresses CSbc, CSst of the cracked section holding CAinf and CAsup, under Ms.
void Verif_ELS(double Ms);
// Tension and compression steel with the concrete at the limit reduced moment Mulu.
void Comp(double M);
// Tension and compression steel at the serviceability limit state, concrete at SB.
void FPN_ELS(double Ms);
// Steel at its allowed service stress (harmful cracking); only ever raises CAinf and CAsup.
void Elser(double Ms);

// ----- bars -----

// Bars for the largest of a, b, c (cm²); b must also be carried by the first row alone.
// Fills columns 0 and 1 of rows 0..3 of T and returns the rows in use through L.
void ChoixAcier(double a, double b, double c, int& L, TabAcier& T);
// Top assembly bars S1, S2 of the span from the first bottom layer and SAC.
void Calc_A_Sup();

// ----- effective depth -----

// Effective depth the chosen bottom layers give (d_reel); lowers D to it and answers false
// when it is below the assumed one.
bool Verif_d();

// ----- helpers shared by the section routines -----

// True when d (mm) is one of the 13 standard diameters of the steel table.
bool Diametre_Standard(int d);
// The next even number above k: k + 1 when odd, k + 2 when even.
inline int Pas_Pair(int k) { return (k % 2 != 0) ? k + 1 : k + 2; }

}  // namespace SubCalcul
