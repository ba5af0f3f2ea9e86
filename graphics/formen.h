#pragma once
#include <string>
#include <string_view>

// Small figures and coordinate axes in user coordinates. An axis draws its
// title as given: the caller translates it.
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

// The format of date labels: separators, the time form and the short date
// form ("dd.mm.yy" for a start from 2000, else "dd.mm.yyyy").
struct rdatumsformat {
    char datumstrenner = '.';
    char zeittrenner = 0;                      // 0 without times
    std::string zeitformat;
    std::string kurzdatum = "dd.mm.yyyy";
};
rdatumsformat datumsformatsetzen(int startjahr, bool mitzeiten);
// The date tage days after (jahr, monat, tag) in the short form; empty for
// a date outside the years 1..9999 or an invalid start.
std::string datumstext(const rdatumsformat& f, int jahr, int monat, int tag, double tage);
// A time axis along the lower edge of the user window: the ticks of xachse
// and below each number the date start + t * tageprozeiteinheit, a date at
// the first tick and then only a day or more after the last one written.
void datumsachse(std::string_view titel, const rdatumsformat& f, int jahr, int monat, int tag,
                 double tageprozeiteinheit);
