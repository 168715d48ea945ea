#pragma once

#include <QPointer>
#include <QStringDecoder>
#include <QTimer>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QNetworkReply;
class QStackedWidget;
class QVBoxLayout;

// The raw HTTP tab of the tools view: one GET to the host, its raw headers and the start of its body as text.
class RawHTTPWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MaximumBodyCharacters = 30000;
    static constexpr int DefaultTimeoutMs = 45000;

    explicit RawHTTPWidget(QWidget *parent = nullptr);

    bool isRunning() const { return m_running; }
    // How long a server may stay silent before the request ends.
    void setTimeout(int milliseconds) { m_timeout.setInterval(milliseconds); }
    // The texts of the output lines, in order.
    QStringList outputLines() const;

public slots:
    void rawHTTPCommand(const QString &hostName);
    void stopLookUp();

signals:
    void emitStopped();
    void cancelLookUp();
    void subWebsiteReturnPressed();

private slots:
    void handleRawHTTPOutput();

private:
    enum class Ending { Running, Complete, TimedOut };

    void buildForm();
    void clearOutput();
    QString schemePrefix() const;
    void readBody();
    // Reads what the body still needs; true once the shown part is complete.
    bool takeBody(QNetworkReply *reply);
    void addOutputLabel(const QString &text, Qt::TextFormat format);
    void showReply(QNetworkReply *reply);

    bool m_running = false;
    QString m_hostName;
    QNetworkAccessManager *m_network;
    QPointer<QNetworkReply> m_reply;
    Ending m_ending = Ending::Running;
    QString m_body;
    QStringDecoder m_decoder;
    QTimer m_timeout;

    QComboBox *m_httpsComboBox;
    QLineEdit *m_subWebsiteLabel;
    QStackedWidget *m_stackedWidget;
    QVBoxLayout *m_vertLayout;
};
