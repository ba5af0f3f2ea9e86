#pragma once
#include <vector>

// The kernel's clip polygon: while it holds at least three points every
// device segment is cut to its inside before it reaches a device.
class tclippolygon {
public:
    virtual ~tclippolygon() = default;

    void leeren() { x_.clear(); y_.clear(); }
    void add(double x, double y) { x_.push_back(x); y_.push_back(y); }
    int anz() const { return static_cast<int>(x_.size()); }
    double x(int i) const { return x_[static_cast<std::size_t>(i - 1)]; }   // points from 1
    double y(int i) const { return y_[static_cast<std::size_t>(i - 1)]; }

    // Inside test: a ray to the left (and with auchy a ray downwards for
    // points on a vertex's line) crossing the outline an odd number of times.
    bool punktistdrin(double xs, double ys, bool auchy) const;
    // True while no clip polygon is in force, or the point is inside.
    bool clippunktistdrin(double xs, double ys) const;
    // Hands the pieces of the segment inside the polygon to verbindeab, in
    // ascending x (ascending y for a vertical segment). False while no clip
    // polygon is in force (the caller draws the segment itself).
    bool myverbinde(double x1, double y1, double x2, double y2);

protected:
    virtual void verbindeab(double x1, double y1, double x2, double y2) = 0;

private:
    std::vector<double> x_, y_;
};
