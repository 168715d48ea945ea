#include "RawHTTPWidget.h"

#include "desktop/widgets/UiHelpers.h"
#include "desktop/widgets/controls/ComboBoxListView.h"
#include "shared/BoundedReply.h"
#include "shared/CredentialMask.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollArea>
#include <QStackedWidget>
#include <QUrl>

namespace RawHTTPWidgetInternal {
// Bytes read from the socket at a time: a large body never lands in memory whole.
constexpr qint64 readBufferBytes = 64 * 1024;
const QString httpPrefix = QStringLiteral("http://");
const QString httpsPrefix = QStringLiteral("https://");
} // namespace RawHTTPWidgetInternal

RawHTTPWidget::RawHTTPWidget(QWidget *parent)
    : QWidget(parent)
    , m_network(new QNetworkAccessManager(this))
    , m_decoder(QStringDecoder::Utf8)
{
    buildForm();
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(DefaultTimeoutMs);
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        if (!m_reply)
            return;
        m_ending = Ending::TimedOut;
        m_reply->abort();
    });
    connect(m_subWebsiteLabel, &QLineEdit::returnPressed, this, &RawHTTPWidget::subWebsiteReturnPressed);
}

void RawHTTPWidget::buildForm()
{
    setObjectName(QStringLiteral("RawHTTPWidget"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 12, -1, -1);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_httpsComboBox = new QComboBox(this);
    m_httpsComboBox->setObjectName(QStringLiteral("httpsComboBox"));
    m_httpsComboBox->setView(new ComboBoxListView(m_httpsComboBox));
    m_httpsComboBox->addItems({ QStringLiteral("HTTPS"), QStringLiteral("HTTP") });
    m_httpsComboBox->setCurrentIndex(0);
    auto *getLabel = new QLabel(QStringLiteral("GET /"), this);
    getLabel->setObjectName(QStringLiteral("getLabel"));
    getLabel->setProperty("texttype", QStringLiteral("text-subheader2"));
    m_subWebsiteLabel = new QLineEdit(this);
    m_subWebsiteLabel->setObjectName(QStringLiteral("subWebsiteLabel"));
    m_subWebsiteLabel->setFixedWidth(245);
    // The label before the path names it for a screen reader; the scheme's combo box has no label of its own.
    getLabel->setBuddy(m_subWebsiteLabel);
    setComboBoxName(m_httpsComboBox, tr("Protocol"));
    row->addWidget(m_httpsComboBox);
    row->addWidget(getLabel);
    row->addWidget(m_subWebsiteLabel);
    row->addStretch();
    layout->addLayout(row);

    m_stackedWidget = new QStackedWidget(this);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("page"));
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto *scrollArea = new QScrollArea(page);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::MinimumExpanding);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    scrollArea->setWidgetResizable(true);
    auto *container = new QWidget;
    container->setObjectName(QStringLiteral("borderedContainer"));
    auto *containerLayout = new QVBoxLayout(container);
    containerLayout->setSpacing(16);
    containerLayout->setContentsMargins(8, 8, 8, 8);
    m_vertLayout = new QVBoxLayout;
    m_vertLayout->setObjectName(QStringLiteral("vertLayout"));
    m_vertLayout->setSpacing(1);
    containerLayout->addLayout(m_vertLayout);
    containerLayout->addStretch();
    scrollArea->setWidget(container);
    pageLayout->addWidget(scrollArea);
    auto *invisiblePage = new QWidget;
    invisiblePage->setObjectName(QStringLiteral("invisiblePage"));
    m_stackedWidget->addWidget(page);
    m_stackedWidget->addWidget(invisiblePage);
    m_stackedWidget->setCurrentIndex(1);
    layout->addWidget(m_stackedWidget);
}

QString RawHTTPWidget::schemePrefix() const
{
    return m_httpsComboBox->currentIndex() == 0 ? RawHTTPWidgetInternal::httpsPrefix
                                                : RawHTTPWidgetInternal::httpPrefix;
}

void RawHTTPWidget::clearOutput()
{
    while (QLayoutItem *item = m_vertLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

void RawHTTPWidget::rawHTTPCommand(const QString &hostName)
{
    using namespace RawHTTPWidgetInternal;
    if (m_stackedWidget->currentIndex() == 1)
        m_stackedWidget->setCurrentIndex(0);
    m_hostName = hostName;
    m_running = true;
    clearOutput();
    if (m_hostName.startsWith(httpPrefix)) {
        m_httpsComboBox->setCurrentIndex(1);
        m_hostName.remove(httpPrefix);
    } else if (m_hostName.startsWith(httpsPrefix)) {
        m_httpsComboBox->setCurrentIndex(0);
        m_hostName.remove(httpsPrefix);
    }
    QString path = m_hostName;
    const QString subPath = m_subWebsiteLabel->text();
    if (!subPath.isEmpty())
        path += subPath.startsWith(QLatin1Char('/')) ? subPath : QLatin1Char('/') + subPath;
    // Only the scheme of the combo box: a typed path can never turn the request into another scheme.
    const QUrl url(schemePrefix() + path, QUrl::TolerantMode);
    QNetworkRequest request(url);
    m_body.clear();
    m_decoder.resetState();
    m_ending = Ending::Running;
    QNetworkReply *reply = BoundedReply::get(m_network, request, readBufferBytes);
    m_reply = reply;
    connect(reply, &QNetworkReply::finished, this, &RawHTTPWidget::handleRawHTTPOutput);
    connect(reply, &QNetworkReply::readyRead, this, &RawHTTPWidget::readBody);
    connect(reply, &QNetworkReply::metaDataChanged, &m_timeout, qOverload<>(&QTimer::start));
    connect(this, &RawHTTPWidget::cancelLookUp, reply, &QNetworkReply::abort);
    m_timeout.start();
}

bool RawHTTPWidget::takeBody(QNetworkReply *reply)
{
    // The leading line break counts among the characters shown.
    const int wanted = MaximumBodyCharacters - 1;
    while (m_body.size() < wanted && reply->bytesAvailable() > 0)
        m_body += m_decoder.decode(reply->read(qMin<qint64>(reply->bytesAvailable(), wanted - m_body.size())));
    if (m_body.size() < wanted)
        return false;
    m_body.truncate(wanted);
    return true;
}

void RawHTTPWidget::readBody()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply || reply != m_reply || m_ending != Ending::Running)
        return;
    m_timeout.start();
    if (!takeBody(reply))
        return;
    // Enough to show: the rest of the body is never read.
    m_ending = Ending::Complete;
    m_timeout.stop();
    m_running = false;
    showReply(reply);
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
    emit emitStopped();
}

void RawHTTPWidget::handleRawHTTPOutput()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    if (reply == m_reply)
        m_timeout.stop();
    m_running = false;
    const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    if (m_ending == Ending::TimedOut) {
        addOutputLabel(tr("Unable to resolve host \"%1\": %2")
                           .arg(schemePrefix() + m_hostName, tr("The server did not answer in time.")),
            Qt::PlainText);
    } else if (reply->error() == QNetworkReply::OperationCanceledError) {
        addOutputLabel(tr("HTTP Raw request was cancelled."), Qt::PlainText);
    } else if (!answered) {
        addOutputLabel(tr("Unable to resolve host \"%1\": %2")
                           .arg(schemePrefix() + m_hostName, maskCredentials(reply->errorString())),
            Qt::PlainText);
    } else {
        // An error status is still the host's answer: its headers and body are shown.
        takeBody(reply);
        showReply(reply);
    }
    emit emitStopped();
    reply->deleteLater();
}

void RawHTTPWidget::showReply(QNetworkReply *reply)
{
    for (const QByteArray &name : reply->rawHeaderList()) {
        // Header names and values are the server's text: escaped, never markup.
        addOutputLabel(QStringLiteral("<b>") + QString::fromUtf8(name).toHtmlEscaped() + QStringLiteral("</b>: ")
                + QString::fromUtf8(reply->rawHeader(name)).toHtmlEscaped(),
            Qt::RichText);
    }
    addOutputLabel(QLatin1Char('\n') + m_body, Qt::PlainText);
}

void RawHTTPWidget::addOutputLabel(const QString &text, Qt::TextFormat format)
{
    auto *label = new QLabel;
    label->setTextFormat(format);
    label->setWordWrap(true);
    m_vertLayout->addWidget(label, 0);
    label->setText(text);
}

QStringList RawHTTPWidget::outputLines() const
{
    QStringList lines;
    for (int i = 0; i < m_vertLayout->count(); ++i)
        if (const auto *label = qobject_cast<QLabel *>(m_vertLayout->itemAt(i)->widget()))
            lines.append(label->text());
    return lines;
}

void RawHTTPWidget::stopLookUp()
{
    m_running = false;
    emit cancelLookUp();
    emit emitStopped();
}

#include "moc_RawHTTPWidget.cpp"
