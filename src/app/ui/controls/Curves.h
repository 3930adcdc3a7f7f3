#pragma once

// The easing curves of the kit's animations, each mapping a linear progress
// 0..1 to the eased value.
class Curves {
public:
    // A cubic Bézier from (0, 0) to (1, 1) with the control points (x1, y1) and (x2, y2).
    static double cubic(double x1, double y1, double x2, double y2, double t);
    static double easeOut(double t) { return cubic(0.0, 0.0, 0.58, 1.0, t); }
    static double easeIn(double t) { return cubic(0.42, 0.0, 1.0, 1.0, t); }
    static double easeInOut(double t) { return cubic(0.42, 0.0, 0.58, 1.0, t); }
    // Overshoots 1 before it settles.
    static double easeOutBack(double t) { return cubic(0.175, 0.885, 0.32, 1.275, t); }
    // The glow pulse's curve.
    static double glow(double t) { return cubic(0.2, 0.0, 0.2, 1.0, t); }
};
