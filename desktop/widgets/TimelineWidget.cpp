#include "TimelineWidget.h"

#include "shared/Translation.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

TimelineWidget::TimelineWidget(QWidget *sizeReference)
    : m_font(QStringLiteral("Segoe UI"), 10)
    , m_preferredWidth(sizeReference ? sizeReference->sizeHint().width() : 0)
{ }

void TimelineWidget::setTimeRange(quint64 span, quint64 offset, int divisions)
{
    m_divisions = qMax(1, divisions);
    m_startTime = QDateTime::currentDateTime().addSecs(-qint64(span + offset));
    m_firstMark = m_startTime.addSecs(qint64(span / quint64(m_divisions)));
    m_middleMark = m_startTime.addSecs(qint64(span / 2));
    m_thirdMark = m_middleMark.addSecs(qint64(span / quint64(m_divisions)));
    m_timesHidden = false;
    update();
}

void TimelineWidget::showNowOnly()
{
    m_timesHidden = true;
    update();
}

QSize TimelineWidget::sizeHint() const
{
    return { m_preferredWidth, QFontMetrics(m_font).boundingRect(QStringLiteral("Gg")).height() };
}

QList<TimelineWidget::Label> TimelineWidget::labels() const
{
    const QFontMetrics metrics(m_font);
    // A space between two labels keeps them apart as two.
    const int gap = metrics.horizontalAdvance(QLatin1Char(' '));
    QList<Label> placed;
    const auto place = [&](const QString &text, int left) {
        const QRect rect(left, 0, metrics.horizontalAdvance(text), height());
        const QRect kept = rect.adjusted(-gap, 0, gap, 0);
        const bool clashes = std::any_of(
            placed.cbegin(), placed.cend(), [&kept](const Label &label) { return label.rect.intersects(kept); });
        if (!clashes && this->rect().contains(rect))
            placed.append({ text, rect });
    };
    const auto centredOn = [&](const QDateTime &time, int x) {
        const QString text = Translation::instance()->formatDateTime(time, QLocale::ShortFormat);
        place(text, x - metrics.horizontalAdvance(text) / 2);
    };

    const QString now = tr("Now");
    place(now, width() - metrics.horizontalAdvance(now));
    if (!m_timesHidden) {
        // The start cannot be centred on the axis's left end: it begins there, and reaches further to the right than
        // the centred marks do, so the first quarter is the first to run into it on a narrow axis.
        place(Translation::instance()->formatDateTime(m_startTime, QLocale::ShortFormat), 0);
        const int step = width() / m_divisions;
        // The middle mark sits at the middle of the axis: on 2 steps of four, on 1.5 steps of three.
        centredOn(m_middleMark, m_divisions == 4 ? 2 * step : 3 * step / 2);
        if (m_divisions == 4) {
            centredOn(m_firstMark, step);
            centredOn(m_thirdMark, 3 * step);
        }
    }
    std::sort(placed.begin(), placed.end(),
        [](const Label &left, const Label &right) { return left.rect.left() < right.rect.left(); });
    return placed;
}

void TimelineWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setClipRect(event->rect());
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(palette().color(QPalette::Text));
    painter.setFont(m_font);
    for (const Label &label : labels())
        painter.drawText(label.rect, Qt::AlignLeft | Qt::AlignBottom, label.text);
}
