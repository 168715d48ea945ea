#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>

class QComboBox;
class QLabel;
class QProgressBar;
class QTimeLine;
class WindowsPing;

// The ping tab of the tools view: a chosen number of echoes to one address, live statistics and, once the run has
// finished by itself, an animated bar chart of the round-trip times.
class PingWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PingWidget(QWidget *parent = nullptr);
    ~PingWidget() override;

    // Starts a run to the address; a run under way is ended instead.
    void pingCommand(const QString &address);
    bool isRunning() const { return m_running; }

public slots:
    void stopLookUp();

signals:
    void emitStopped();
    void animateChart();
    void continueAnimateChart();

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void handlePingOutput(const QString &output);
    void handlePingError(int errorcode);
    void repaintChart(int barValue);
    void resumeTimeLine();
    void finishedLookUp();

private:
    void buildForm();
    void beginRun(const QString &address);
    void endEcho();
    void processResult();
    // Counts the latest result in the labels and the progress bar; returns the number of echoes sent before it.
    int countResult();
    void updateTimeLabels();
    void completeRun();
    int barHeight(int index) const;
    QColor randomBarColor() const;
    static int labelNumber(const QLabel *label);

    bool m_running = false;
    bool m_chartReady = false;
    bool m_darkMode = false;
    QPointer<WindowsPing> m_ping;
    QList<double> m_results;
    double m_maximum = 0.0;
    double m_scale = 1.0;
    QList<QColor> m_palette;
    QList<QColor> m_barColors;
    QList<QRect> m_bars;
    int m_animationIndex = 0;
    QTimeLine *m_timeLine;

    QLabel *m_numberOfPackets;
    QComboBox *m_packagesCountComboBox;
    QWidget *m_allControlsWidget;
    QLabel *m_sentNumberLabel;
    QLabel *m_receivedNumberLabel;
    QLabel *m_lostNumberLabel;
    QLabel *m_lossNumberLabel;
    QLabel *m_minimumNumberLabel;
    QLabel *m_maximumNumberLabel;
    QLabel *m_averageNumberLabel;
    QProgressBar *m_progressBar;
};
