// The basic tab's controls at the design's places and sizes; a control whose text the font
// in use does not fit at its design width keeps its place and is widened just enough.
#include "settings_fixture.h"

#include "basic_tab.h"
#include "cut_texts.h"
#include "screenshots.h"

#include <QSlider>

#include <iostream>

namespace {

struct Place {
    const char* name;
    QRect place; // in its parent: the page (from the tab control's top) or its group box
    bool onPage;
};

// The tab row above the pages, which the design's page places count in.
constexpr int kTabRow = 24;

const Place kPlaces[] = {
    {"分组框1", {8, 40, 344, 72}, true},     {"滑块条1", {8, 24, 328, 32}, false},
    {"编辑框4", {160, 0, 24, 18}, false},    {"分组框2", {8, 288, 344, 112}, true},
    {"滑块条2", {8, 24, 328, 32}, false},    {"编辑框1", {168, 288, 24, 18}, true},
    {"标签1", {24, 72, 80, 32}, false},      {"编辑框2", {50, 368, 16, 18}, true},
    {"标签2", {56, 80, 8, 18}, false},       {"编辑框3", {79, 368, 16, 18}, true},
    {"单选框10", {112, 80, 32, 16}, false},  {"单选框11", {152, 80, 32, 16}, false},
    {"分组框3", {8, 120, 344, 160}, true},   {"透明标签9", {8, 24, 112, 80}, false},
    {"超级按钮1", {8, 104, 112, 24}, false}, {"超级按钮2", {8, 128, 112, 24}, false},
    {"播放器1", {128, 16, 208, 136}, false}, {"按钮1", {264, 368, 80, 24}, true},
};

class BasicTabPlacesTest : public SettingsWindowTest { };

TEST_F(BasicTabPlacesTest, EveryControlAtItsDesignPlaceWidenedOnlyAsFarAsItsTextNeeds)
{
    openWindow();
    // The widest values the boxes show: "255" as shipped, "143" with 11:55.
    child<QSlider>("滑块条2")->setValue(143);
    QWidget* page = window->basicTab();
    QStringList widened;
    for (const Place& design : kPlaces) {
        SCOPED_TRACE(design.name);
        QWidget* control = child<QWidget>(design.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->parentWidget() == page, design.onPage);
        const QPoint at
            = design.onPage ? design.place.topLeft() - QPoint(0, kTabRow) : design.place.topLeft();
        EXPECT_EQ(control->pos(), at);
        EXPECT_EQ(control->height(), design.place.height());
        EXPECT_GE(control->width(), design.place.width());
        if (control->width() == design.place.width())
            continue;
        widened << QStringLiteral("%1 %2 → %3")
                       .arg(QString::fromUtf8(design.name))
                       .arg(design.place.width())
                       .arg(control->width());
        // One pixel narrower, and its text would be cut.
        const int width = control->width();
        control->resize(width - 1, control->height());
        EXPECT_FALSE(CutTexts(*control).isEmpty()) << "widened more than its text needs";
        control->resize(width, control->height());
    }
    EXPECT_EQ(CutTexts(*page), QStringList());
    SavePicture(page->grab().toImage(), QStringLiteral("basic_tab.png"));
    std::cout << "widened for the font in use: " << widened.join(QStringLiteral(", ")).toStdString()
              << '\n';
}

} // namespace
