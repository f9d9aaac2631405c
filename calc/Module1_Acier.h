#pragma once
// The Module1 routines that read and fill the run's steel table (SubCalcul::Tab): they belong
// to Module1 but live with the calculation, so that the records stay free of it.

namespace Module1 {

// The smallest standard diameter, not below d, 6 mm or the user's minimum, whose row of
// SubCalcul::Tab is available; a value above 40 when none is. Lives with the steel table.
int TestFi(int d);

// Adds one bar-schedule row (bars x identical bars of the given length, m) to the run's steel
// totals in SubCalcul::Tab, SomL and SomP. A diameter outside the table adds its length and
// its own mass but no row; one that is not a positive number adds its length alone. Lives
// with the steel table.
void PoidTotal(double bars, double diameter, double length, int identical);

}  // namespace Module1
