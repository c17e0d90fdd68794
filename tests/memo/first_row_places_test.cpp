// The reminder's first row: each label keeps its design place where its text fits, and
// is widened to its text, pushing the labels after it, where not.
#include "first_row_places.h"

#include <gtest/gtest.h>

using tavik::FitRowPlaces;
using tavik::RowLabel;
using tavik::RowPlace;

namespace {

struct RowCase {
    const char* what;
    QList<int> textWidths; // date, hour, ": ", minute
    QList<RowPlace> places;
};

// The design's row: date 28 (128 wide), hour 156 (24), ": " 180 (10), minute 190 (24).
QList<RowLabel> DesignRow(const QList<int>& textWidths)
{
    const QList<RowPlace> design{{28, 128}, {156, 24}, {180, 10}, {190, 24}};
    QList<RowLabel> row;
    for (qsizetype i = 0; i < design.size(); ++i)
        row.append({design[i].left, design[i].width, textWidths[i]});
    return row;
}

class FirstRowPlacesTest : public ::testing::TestWithParam<RowCase> { };

TEST_P(FirstRowPlacesTest, EachTextFitsAndNoLabelCoversAnother)
{
    const RowCase& row = GetParam();
    const QList<RowPlace> places = FitRowPlaces(DesignRow(row.textWidths));
    ASSERT_EQ(places.size(), row.places.size());
    for (qsizetype i = 0; i < places.size(); ++i) {
        EXPECT_EQ(places[i].left, row.places[i].left) << row.what << " label " << i;
        EXPECT_EQ(places[i].width, row.places[i].width) << row.what << " label " << i;
        EXPECT_GE(places[i].width, row.textWidths[i]) << row.what << " label " << i;
        if (i > 0) {
            EXPECT_GE(places[i].left, places[i - 1].left + places[i - 1].width) << row.what;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, FirstRowPlacesTest,
                         ::testing::Values(RowCase{"every text fits: the design",
                                                   {100, 18, 8, 18},
                                                   {{28, 128}, {156, 24}, {180, 10}, {190, 24}}},
                                           RowCase{"texts exactly as wide as their labels",
                                                   {128, 24, 10, 24},
                                                   {{28, 128}, {156, 24}, {180, 10}, {190, 24}}},
                                           RowCase{"a long date pushes the rest",
                                                   {137, 18, 12, 18},
                                                   {{28, 137}, {165, 24}, {189, 12}, {201, 24}}},
                                           RowCase{"a wide separator moves only the minute",
                                                   {100, 18, 12, 18},
                                                   {{28, 128}, {156, 24}, {180, 12}, {192, 24}}},
                                           RowCase{"a three-digit hour and minute",
                                                   {100, 27, 8, 27},
                                                   {{28, 128}, {156, 27}, {183, 10}, {193, 27}}},
                                           RowCase{"empty texts keep the design",
                                                   {0, 0, 0, 0},
                                                   {{28, 128}, {156, 24}, {180, 10}, {190, 24}}}));

TEST(FirstRowPlaces, AnEmptyRowHasNoPlaces)
{
    EXPECT_TRUE(FitRowPlaces({}).isEmpty());
}

} // namespace
