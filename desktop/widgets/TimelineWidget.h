#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QFont>
#include <QList>
#include <QWidget>

// The one-line time axis under a graph: "Now" at its right end and, unless only that is asked for, the start, the
// middle and, with four divisions, the quarters of the shown period. A label that would run into one already placed
// (in the order "Now", start, middle, quarters) is left out.
class TimelineWidget : public QWidget
{
    Q_DECLARE_TR_FUNCTIONS(TimelineWidget)

public:
    struct Label
    {
        QString text;
        QRect rect;
    };

    explicit TimelineWidget(QWidget *sizeReference);

    void setTimeRange(quint64 span, quint64 offset, int divisions);
    void showNowOnly();

    QDateTime startTime() const { return m_startTime; }
    QDateTime firstMark() const { return m_firstMark; }
    QDateTime middleMark() const { return m_middleMark; }
    QDateTime thirdMark() const { return m_thirdMark; }
    bool timesHidden() const { return m_timesHidden; }
    // The labels as they are painted at the widget's current size, from left to right.
    QList<Label> labels() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont m_font;
    int m_preferredWidth;
    int m_divisions = 3;
    bool m_timesHidden = false;
    QDateTime m_startTime;
    QDateTime m_firstMark;
    QDateTime m_middleMark;
    QDateTime m_thirdMark;
};
