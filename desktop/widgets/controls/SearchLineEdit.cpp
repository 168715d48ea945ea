/*
 * Keeps a list of filters and draws each as a rounded chip over the field. chipRects() is the one
 * source of the chips' places: painting and the left text margin both use it, so text and chips
 * stay in step. Changes to the list end in filtersWereChanged(), which reports them and refreshes
 * the field.
 */
#include "SearchLineEdit.h"

#include "ControlsTheme.h"
#include "desktop/widgets/theme/ThemeMode.h"

#include <QKeyEvent>
#include <QPainter>

namespace SearchLineEditInternal {
constexpr int chipHeight = 26;
constexpr int chipPadding = 16;
constexpr int chipGap = 8;
constexpr int firstChipX = 16;
} // namespace SearchLineEditInternal

// The chip colour is picked once here and does not follow a later change of theme.
SearchLineEdit::SearchLineEdit(QWidget *parent)
    : CustomLineEdit(parent)
    , m_chipColor(darkModeActive() ? QColor(QStringLiteral("#3F414B")) : QColor(QStringLiteral("#F1F1F3")))
{ }

SearchLineEdit::~SearchLineEdit() = default;

void SearchLineEdit::addFilter(const QString &text, const QVariant &value)
{
    m_filters.append(Filter(text, value));
    filtersWereChanged();
}

void SearchLineEdit::setFilters(const QList<Filter> &filters)
{
    m_filters = filters;
    filtersWereChanged();
}

void SearchLineEdit::removeFilterAt(int index)
{
    if (index < 0 || index >= m_filters.size())
        return;
    m_filters.removeAt(index);
    filtersWereChanged();
}

QVariantList SearchLineEdit::filterValues() const
{
    QVariantList values;
    for (const Filter &filter : m_filters)
        values.append(filter.second);
    return values;
}

void SearchLineEdit::filtersWereChanged()
{
    // Slots connected directly run before the margins and the picture are updated.
    emit filtersChanged();
    updateTextMargins();
    repaint();
}

int SearchLineEdit::chipWidth(const Filter &filter) const
{
    return fontMetrics().horizontalAdvance(filter.first) + 2 * SearchLineEditInternal::chipPadding;
}

QList<QRect> SearchLineEdit::chipRects() const
{
    using namespace SearchLineEditInternal;
    QList<QRect> rects;
    int x = firstChipX;
    const int y = (height() - chipHeight) / 2;
    for (const Filter &filter : m_filters) {
        // A label 40 pixels wide gives a chip of 72 at x 16, and the next chip starts at 96.
        const int width = chipWidth(filter);
        rects.append(QRect(x, y, width, chipHeight));
        x += width + chipGap;
    }
    return rects;
}

int SearchLineEdit::extraTextMargin(bool rightSide) const
{
    if (rightSide || m_filters.isEmpty())
        return 0;
    // right() is the last pixel inside the chip, hence the 1: a chip at 16 with a width of 72
    // yields 88.
    return chipRects().constLast().right() + 1;
}

void SearchLineEdit::keyPressEvent(QKeyEvent *event)
{
    // With no chips the index is -1, which removeFilterAt() ignores.
    if (event->key() == Qt::Key_Backspace && cursorPosition() == 0 && !hasSelectedText())
        removeFilterAt(int(m_filters.size()) - 1);
    CustomLineEdit::keyPressEvent(event);
}

void SearchLineEdit::paintEvent(QPaintEvent *event)
{
    CustomLineEdit::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QList<QRect> rects = chipRects();
    for (int i = 0; i < rects.size(); ++i) {
        QRect rect = rects.at(i);
        const QPen textPen = painter.pen();
        // The chip is filled without an outline; the saved pen comes back for the label.
        painter.setPen(Qt::transparent);
        painter.setBrush(m_chipColor);
        // The radius is half of chipHeight, which makes the ends half circles.
        painter.drawRoundedRect(rect, 13, 13, Qt::AbsoluteSize);
        rect.setTop(rect.top() - 1);
        painter.setPen(textPen);
        painter.drawText(rect, Qt::AlignCenter, m_filters.at(i).first);
    }
}

#include "moc_SearchLineEdit.cpp"
