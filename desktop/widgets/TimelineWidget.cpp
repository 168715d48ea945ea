#include "TimelineWidget.h"

#include "shared/Translation.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOption>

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

void TimelineWidget::paintEvent(QPaintEvent *event)
{
    const QRect area = event->rect();
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    painter.setClipRect(area);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(palette().color(QPalette::Text));
    painter.setFont(m_font);
    const QFontMetrics metrics(m_font);
    const auto label = [&](const QString &text, int shift, Qt::Alignment alignment, int rightShift = 0) {
        QRect rect(area.left(), 0, metrics.horizontalAdvance(text), area.height());
        rect.adjust(shift, 0, rightShift ? rightShift : shift, 0);
        painter.drawText(rect, alignment | Qt::AlignBottom, text);
    };

    const QString now = tr("Now");
    label(now, area.width() - metrics.horizontalAdvance(now), Qt::AlignRight);
    if (m_timesHidden)
        return;
    const int step = area.width() / m_divisions;
    const auto text
        = [](const QDateTime &time) { return Translation::instance()->formatDateTime(time, QLocale::ShortFormat); };
    label(text(m_startTime), 0, Qt::AlignLeft);
    const auto centredOn = [&](const QDateTime &time, int x) {
        const QString written = text(time);
        label(written, x - metrics.horizontalAdvance(written) / 2, Qt::AlignHCenter);
    };
    if (m_divisions == 4) {
        centredOn(m_firstMark, step);
        centredOn(m_thirdMark, 3 * step);
    }
    // The middle mark sits at the middle of the axis: on 2 steps of four, on 1.5 steps of three.
    const QString middle = text(m_middleMark);
    const int half = metrics.horizontalAdvance(middle) / 2;
    const int k = m_divisions == 4 ? 2 : 1;
    label(middle, k * step - half, Qt::AlignHCenter, 2 * step - half);
}
