#pragma once
#include <string>
#include <string_view>

// Small figures and coordinate axes in user coordinates.
void rechteck(int offeneseite, double x1, double x2, double y1, double y2);
void schraegkreuz(double x, double y, double dx, double dy);
void xachse(bool mitgitter, int schrittart, std::string_view titel, double schritt);
void yachse(bool mitgitter, int schrittart, std::string_view titel, double schritt, bool vorzeichen);
void achsen(bool vorzeichen);
void achsenmittitel(std::string_view xtitel, std::string_view ytitel);
void gitter();
void ygitter();
void bildende();

// The nominal tick steps of the axes for a range (before any doubling).
double xachsenschritt(double xmin, double xmax);
double yachsenschritt(double ymin, double ymax);
// The label of a tick value t at step schritt.
std::string xachsentext(double t, double schritt);
std::string yachsentext(double v, double schritt);
