#pragma once

#include "desktop/widgets/ClickableWidget.h"

#include <QPointer>
#include <QSize>

class ChartLegend;
class GetGraphRequest;
class QLabel;
class QStackedLayout;
class SpinnerWidget;

// The server's image of one graph of one object, titled with its path and name, optionally with the graph's
// channel legend beside it. A click opens the object's graph window; where allowed, a right click copies it.
class MultiGraphWidget : public ClickableWidget
{
    Q_OBJECT

public:
    MultiGraphWidget(int accountId, int objectId, int graphId, const QString &pathText, const QString &nameText,
        bool isSensor, int interval, QWidget *parent = nullptr);
    ~MultiGraphWidget() override;

    void reload(bool automatic, bool loadLegends);
    // Also ends the failed state of a broken image.
    void setGraphId(int graphId);
    void setHiddenChannels(const QString &hiddenChannels);
    // Whether the picture's size changed.
    bool setGraphWidth(int width);
    void setCopyMenuEnabled(bool enabled);

    int graphId() const { return m_graphId; }
    QSize graphSize() const { return m_graphSize; }
    bool isFailed() const { return m_failed; }
    QLabel *imageLabel() const { return m_imageLabel; }
    ChartLegend *legend() const { return m_graphLegend; }
    // True while the spinner page is shown.
    bool isLoading() const;

public slots:
    void graphReceived(int graphId, const QByteArray &data);
    void createdLegends();
    void toggleLegend(const QString &hiddenchannels, bool checked, int channelId);
    void error(const QString &errorString);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void showFailure(const QString &text);
    void dropRequest();
    void showCopyMenu();

    int m_accountId;
    int m_objectId;
    int m_graphId;
    QString m_pathText;
    QString m_nameText;
    bool m_isSensor;
    int m_interval;
    QString m_hiddenChannels;
    bool m_failed = false;
    bool m_copyMenuEnabled = false;
    QSize m_graphSize;
    QPointer<GetGraphRequest> m_request;

    SpinnerWidget *m_spinner = nullptr;
    QLabel *m_imageLabel = nullptr;
    ChartLegend *m_graphLegend = nullptr;
    QStackedLayout *m_pages = nullptr;
};
