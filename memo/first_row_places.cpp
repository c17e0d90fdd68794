#include "first_row_places.h"

#include <algorithm>
#include <limits>

namespace tavik {

QList<RowPlace> FitRowPlaces(const QList<RowLabel>& row)
{
    QList<RowPlace> places;
    places.reserve(row.size());
    int previousRight = std::numeric_limits<int>::min();
    for (const RowLabel& label : row) {
        const RowPlace place{std::max(label.left, previousRight),
                             std::max(label.width, label.textWidth)};
        places.append(place);
        previousRight = place.left + place.width;
    }
    return places;
}

} // namespace tavik
