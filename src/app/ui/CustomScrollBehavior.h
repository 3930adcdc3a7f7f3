#pragma once

class QAbstractScrollArea;

// The scroll behaviour of the application roots: touch always drags a scroll
// view; the mouse drags it too only with mouseDrag (the desktop tab bars).
struct CustomScrollBehavior {
    bool mouseDrag = false;

    void applyTo(QAbstractScrollArea* area) const;
};
