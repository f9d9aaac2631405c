#pragma once
// Switching one arrow head of every selected line, editing operations of the sheet. A line
// without an arrow record gets one in the default arrow style (WDModule1::DFleche); a record it
// had keeps its style and its other head. Other objects are passed over.
#include <cstdint>

class WDessin;

void ArrowRight_Change(WDessin& f, bool Fl_Fleche);  // the head at the second point
void ArrowLeft_Change(WDessin& f, bool Fl_Fleche);   // the head at the first point
