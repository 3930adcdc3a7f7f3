#include "ui/controls/Curves.h"

#include <algorithm>
#include <cmath>

namespace {
double bezier(double a, double b, double s)
{
    // One coordinate of the curve with end points 0 and 1.
    const double u = 1.0 - s;
    return 3.0 * u * u * s * a + 3.0 * u * s * s * b + s * s * s;
}
} // namespace

double Curves::cubic(double x1, double y1, double x2, double y2, double t)
{
    if (t <= 0.0) {
        return 0.0;
    }
    if (t >= 1.0) {
        return 1.0;
    }
    // The curve's x is monotonic on [0, 1]: bisect for the parameter whose x is t.
    double lo = 0.0;
    double hi = 1.0;
    double s = t;
    for (int i = 0; i < 60; ++i) {
        s = (lo + hi) / 2.0;
        const double x = bezier(x1, x2, s);
        if (std::abs(x - t) < 1e-9) {
            break;
        }
        if (x < t) {
            lo = s;
        } else {
            hi = s;
        }
    }
    return bezier(y1, y2, s);
}
