#pragma once
// A window's widgets made from its layout table: each named, placed and given its screen-reader
// name as its row says, and the focus chained in the order of the rows' tab numbers. For the Qt
// windows (the units and the table themselves are Qt-free).

#include <QRect>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

#include "window_units/layout_table.h"
#include "window_units/twips.h"

namespace tintwright {

inline QRect PlaceOf(const ControlEntry& entry) {
    return {TwipsToPixels(entry.left), TwipsToPixels(entry.top), TwipsToPixels(entry.width),
            TwipsToPixels(entry.height)};
}

inline void PlaceAsRow(QWidget& widget, const ControlEntry& entry) {
    widget.setObjectName(QString::fromUtf8(entry.name));
    widget.setGeometry(PlaceOf(entry));
    if (!entry.accessibleName.empty()) {
        widget.setAccessibleName(QString::fromUtf8(entry.accessibleName));
    }
}

// Each stop is a row's tab number and its widget. The first stop has the focus when the window
// first becomes active.
inline void ChainTabStops(std::vector<std::pair<int, QWidget*>> stops) {
    if (stops.empty()) return;
    std::sort(stops.begin(), stops.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < stops.size(); ++i) {
        QWidget::setTabOrder(stops[i - 1].second, stops[i].second);
    }
    stops.front().second->setFocus();
}

}  // namespace tintwright
