#pragma once

#include <QList>

namespace tavik {

// One label of a row: where the design puts it and how wide its text is in the font in use.
struct RowLabel {
    int left = 0;
    int width = 0;
    int textWidth = 0;
};

// A label's place on its row: its left edge and width.
struct RowPlace {
    int left = 0;
    int width = 0;
    friend bool operator==(const RowPlace&, const RowPlace&) = default;
};

// The places of a row of labels, left to right, so that each shows its whole text: a label
// keeps its design place and width where its text fits and the label before it leaves the
// room; otherwise it is widened to its text, and the labels after it move along as far as
// it pushes them, never back.
QList<RowPlace> FitRowPlaces(const QList<RowLabel>& row);

} // namespace tavik
