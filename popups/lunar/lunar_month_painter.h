#pragma once

#include "lunar_month_layout.h"

#include <QColor>

class QPainter;

// Draws a laid-out month into the calendar's 365 × 262 area (lunar_calendar_geometry.h),
// in the painter's font family; the browsing buttons are widgets of their own on top.
void PaintLunarMonth(QPainter& painter, const LunarMonthLayout& layout);

// The frame drawn round today's cell.
inline constexpr QColor kTodayFrameColour(30, 110, 220);
