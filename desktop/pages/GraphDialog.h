#pragma once

#include <QDateTime>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>
#include <functional>

class Account;
class BaseRequest;
class ChartLegend;
class ClickableWidget;
class QLabel;
class QPushButton;
class QSlider;
class QToolButton;
class QVBoxLayout;
class SinglePixelSplitter;
class ValueTableWidget;
class SpinnerWidget;
class TimelineWidget;

// The window of one graph of one object, rendered by the server: the live graph or the 2-, 30- or 365-day graph,
// with the channel legend below it. Sensor graphs can be scrolled back through older periods and zoomed into a
// narrower window. While the newest period is shown the window refreshes itself every minute.
class GraphDialog : public QDialog
{
    Q_OBJECT
public:
    GraphDialog(Account *account, int objId, int interval, int graphIndex, const QString &pathText, const QString &name,
        int rawStatus, bool navigable, bool sensorMode, QWidget *parent = nullptr);
    ~GraphDialog() override;

    // The graph window of an object from the arguments the window manager hands on when it opens one (the
    // window manager's object window factory).
    static GraphDialog *fromArguments(Account *account, int objectId, const QVariantMap &arguments, QWidget *parent);
    // The clock the time windows are computed from; tests fix it.
    static void setClock(const std::function<QDateTime()> &clock);

    QDateTime startTime() const { return m_startTime; }
    QDateTime endTime() const { return m_endTime; }
    quint64 span() const { return m_span; }
    quint64 scrollRange() const { return m_scrollRange; }
    int averageInterval() const { return m_averageInterval; }
    QString hiddenChannels() const { return m_hiddenChannels; }
    bool isCustomRange() const;
    QString timeLabel(const QDateTime &dateTime, bool omitDate) const;
    QString graphTitle(int days) const;
    // The time slider's value as seconds from the oldest reachable position.
    quint64 sliderSeconds(int value) const;
    // Seconds per unit of the time slider: 1 unless the reach back does not fit its int range.
    quint64 sliderUnit() const { return m_sliderUnit; }
    // Whether the next refresh of the newest period is due.
    bool isAutoRefreshArmed() const { return m_autoRefreshTimer.isActive(); }

signals:
    void windowClosing();

public slots:
    void resizeDone();
    void toggleChannelsButton(bool checked);
    void toggleLegend(const QString &hiddenchannels, bool checked, int channelId);
    void recalcTimeGraph(int position);
    void recalcZoomGraph(int position);
    void autoRefresh();
    void toggleValueTable();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setupForm();
    QToolButton *navigationButton(const QString &name, const QString &icon);
    void reloadGraph();
    void showGraph(BaseRequest *request, const QByteArray &data);
    void showGraphError(BaseRequest *request, const QString &message);
    void setLoading(bool loading);
    void legendAnswered();
    void scheduleReload();
    // The image size, in device pixels, that fills an area of the given size.
    QSize imageSizeOf(const QSize &areaSize) const;
    void requestObjectStatus();
    void setObjectNameAndStatus(const QString &name, int rawStatus);
    void updateObjectNameLabel();
    void updateWindowTitle(int days);
    void applyValueTableState();
    void restoreSettings();
    void saveSettings(bool withValueTable);
    void updateDevicePixelRatio();
    void showGraphContextMenu(Qt::MouseButton button);
    void copyGraphToClipboard();
    void accountRemoved();

    void setUpPeriod(int interval);
    void setTimeRange(int value);
    void setSliderSingleStep(quint64 seconds);
    void updateTimeline();
    void updateNavigationButtons();
    void updateZoomControlsVisibility();
    void hideZoomControls();
    void updateTimeControlsVisibility();
    void hideTimeControls();
    void updatePositionLabel(int position);
    void connectNavigation();
    QDateTime now() const;

    int m_graphWidth = 0;
    int m_graphHeight = 0;
    bool m_silentReload = false;
    // The window is no child of the account's screens: it follows the account's removal itself.
    QPointer<Account> m_account;
    int m_objId;
    int m_graphIndex;
    QString m_pathText;
    QString m_nameText;
    quint64 m_span = 0;
    quint64 m_scrollRange = 0;
    quint64 m_sliderUnit = 1;
    int m_lastTimePosition = 0;
    int m_averageInterval = 0;
    bool m_showValueTable = false;
    bool m_sensorMode;
    QDateTime m_startTime;
    QDateTime m_endTime;
    // The quiet time after the last change before an image is asked for. It keeps its interval between changes, and
    // a child named "reloadTimer" is found and driven by a test of that quiet time.
    QTimer *m_resizeTimer;
    QTimer m_autoRefreshTimer;
    // The legend takes its room below the image: the first image waits for it, so that it is asked for once, at
    // the size the image area settles at.
    bool m_legendAnswered = false;
    // Set by every change but one of the image area's size alone, which asks for an image only when it ends at
    // another size than the one asked for.
    bool m_reloadDue = false;
    QString m_hiddenChannels;
    QString m_rangeFormat;
    QLabel *m_positionLabel = nullptr;
    double m_devicePixelRatio = 1.0;
    bool m_navigable;
    // Only the reply of the newest image request is shown; older ones arrive too late to matter.
    QPointer<BaseRequest> m_imageRequest;

    SinglePixelSplitter *m_splitter = nullptr;
    QWidget *m_widget = nullptr;
    QLabel *m_pathName = nullptr;
    QLabel *m_objectStatusIcon = nullptr;
    QLabel *m_objectName = nullptr;
    QLabel *m_calendarIcon = nullptr;
    QLabel *m_timeSpan = nullptr;
    ClickableWidget *m_graphWidget = nullptr;
    QLabel *m_graphContainer = nullptr;
    SpinnerWidget *m_loadingSpinner = nullptr;
    QToolButton *m_zoomIn = nullptr;
    QSlider *m_zoomSlider = nullptr;
    QToolButton *m_zoomOut = nullptr;
    QToolButton *m_zoomReset = nullptr;
    TimelineWidget *m_timelineWidget = nullptr;
    QToolButton *m_timeBackward = nullptr;
    QSlider *m_timeMachine = nullptr;
    QToolButton *m_timeForward = nullptr;
    ChartLegend *m_legend = nullptr;
    QPushButton *m_hideAll = nullptr;
    QPushButton *m_showAll = nullptr;
    QPushButton *m_toggleValueTable = nullptr;
    ValueTableWidget *m_valueTableWidget = nullptr;
    QPushButton *m_closeButton = nullptr;
};
