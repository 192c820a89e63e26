/*
 * Paints a radio button whose caption is broken into lines: the style option is filled from the
 * button, its text is wrapped to the width the style leaves for the contents, and only that copy
 * is drawn.
 */
#include "main_window/wrapping_option.h"

#include <QFontMetrics>
#include <QStylePainter>

namespace tintwright {

namespace {

QString WrapWords(const QString& text, const QFontMetrics& metrics, int width) {
    QString wrapped;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '))) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // A break goes only before a word, so one wider than `width` keeps a line to itself,
        // uncut.
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            wrapped += line + QLatin1Char('\n');
            line = word;
        } else {
            line = longer;
        }
    }
    return wrapped + line;
}

}  // namespace

QStyleOptionButton WrappingOption::PaintOption() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    const int room = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this).width();
    option.text = WrapWords(option.text, fontMetrics(), room);
    return option;
}

void WrappingOption::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_RadioButton, PaintOption());
}

}  // namespace tintwright
