/*
 * Asks the server for the objects it takes for duplicates of one object and shows the HTML it
 * sends back. The constructor builds the window with the spinner visible and starts the request;
 * the outcome then goes either to htmlReceived() or to requestFailed(), and both put their own
 * widget in the spinner's place. The browser and its document are overridden so that nothing named
 * in the HTML gets loaded, and clicks on links arrive in linkClicked(). That method turns a usable
 * link into a navigation signal and closes the dialog whether or not the link was usable.
 */
#include "FindDuplicatesDialog.h"

#include "desktop/api/GetFindDuplicatesRequest.h"
#include "desktop/api/VraxClient.h"
#include "desktop/core/CentralInformationManager.h"
#include "desktop/storage/Account.h"
#include "desktop/viewkit/DevicesNavigationParameters.h"
#include "shared/SpinnerWidget.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {

// The document itself would read a "file:" resource from disk when the browser gives it nothing.
class NothingLoadingDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    // Returns an invalid value for every type and address, so the base class never gets to look
    // anything up.
    QVariant loadResource(int, const QUrl &) override { return QVariant(); }
};

} // namespace

InertTextBrowser::InertTextBrowser(QWidget *parent)
    : QTextBrowser(parent)
{
    // The document is swapped before any HTML is set, so images and style sheets are already
    // looked up through the overridden loader. As a child of the browser it is freed with it.
    setDocument(new NothingLoadingDocument(this));
}

// Covers the browser's own loading: setSource(), for example, calls this directly and not through
// the document.
QVariant InertTextBrowser::loadResource(int, const QUrl &)
{
    return QVariant();
}

// The account may be null, in which case the id is stored as -1. Only the id is kept, because the
// dialog can stay open for long: linkClicked() looks the account up again and so never uses a
// pointer to one that has since been removed.
FindDuplicatesDialog::FindDuplicatesDialog(Account *account, int objectId, QWidget *parent)
    : QDialog(parent)
    , m_accountId(account ? account->sqlId() : -1)
{
    setObjectName(QStringLiteral("FindDuplicatesDialog"));
    resize(573, 300);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(12, 9, 12, 9);
    m_browser = new InertTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("textBrowser"));
    m_browser->setAutoFormatting(QTextEdit::AutoNone);
    // The browser follows no link itself; the link handler decides.
    m_browser->setOpenLinks(false);
    // With both switches off the browser still emits anchorClicked, which is the signal
    // linkClicked() depends on.
    m_browser->setOpenExternalLinks(false);
    // Browser, spinner and error label share the same layout. Only the spinner starts out visible,
    // and the result decides which of the other two replaces it.
    m_browser->hide();
    layout->addWidget(m_browser);
    m_spinner = new SpinnerWidget(this, true);
    m_spinner->setObjectName(QStringLiteral("loadingSpinner"));
    m_spinner->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    layout->addWidget(m_spinner);
    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("errorLabel"));
    // The message comes from the failed request and is shown literally; with the label's automatic
    // format, text that looks like HTML would be rendered.
    m_error->setTextFormat(Qt::PlainText);
    m_error->setWordWrap(true);
    m_error->setAlignment(Qt::AlignCenter);
    m_error->hide();
    layout->addWidget(m_error, 1);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttonRow->setContentsMargins(0, buttonRow->contentsMargins().top(), 0, buttonRow->contentsMargins().bottom());
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttonRow->addWidget(buttons);
    layout->addLayout(buttonRow);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_spinner->start();

    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Because the dialog frees itself, callers have to create it with new and must not keep a
    // plain pointer to it after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Find Duplicates Result"));
    connect(m_browser, &QTextBrowser::anchorClicked, this, &FindDuplicatesDialog::linkClicked);
    // Without an account there is nothing to ask, so the dialog opens directly in its error state.
    // This has to come after the spinner and the label exist, since requestFailed() uses both.
    if (!account) {
        requestFailed(QString());
        return;
    }
    // The request is a child of the dialog, and the dialog is the context of both connections: if
    // the user closes it before the answer arrives, the request goes too and neither handler runs.
    // The handlers use deleteLater() because they run inside a signal of the request itself.
    auto *request = new GetFindDuplicatesRequest(VraxClient::instance(), account, objectId, this);
    connect(request, &GetFindDuplicatesRequest::htmlReceived, this, [this, request](const QString &html) {
        request->deleteLater();
        htmlReceived(html);
    });
    connect(request, &BaseRequest::error, this, [this, request](VraxError::ErrorCode, const QString &message) {
        request->deleteLater();
        requestFailed(message);
    });
    request->go();
}

void FindDuplicatesDialog::htmlReceived(const QString &html)
{
    m_spinner->stop();
    m_spinner->hide();
    m_browser->show();
    m_browser->setHtml(html);
}

void FindDuplicatesDialog::requestFailed(const QString &message)
{
    m_spinner->stop();
    m_spinner->hide();
    // An empty message leaves just the fixed sentence; otherwise the message follows on a second
    // line.
    m_error->setText(
        tr("The duplicates could not be loaded.") + (message.isEmpty() ? QString() : QLatin1Char('\n') + message));
    m_error->show();
}

int FindDuplicatesDialog::linkedObjectId(const QUrl &link)
{
    // The whole query has to match, so "?id=2045" gives 2045 while "?id=2045&tab=1" gives 0. At
    // most nine digits are taken, which keeps the largest value, 999999999, within a 32-bit int.
    static const QRegularExpression idQuery(QStringLiteral("^id=(\\d{1,9})$"));
    const QRegularExpressionMatch match = idQuery.match(link.query(QUrl::FullyDecoded));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

void FindDuplicatesDialog::linkClicked(const QUrl &link)
{
    const int objectId = linkedObjectId(link);
    const Account *account = CentralInformationManager::instance()->account(m_accountId);
    // 0 is the answer for a link without a usable id, and 1 is turned away with it. The signal
    // goes out before close(), which leads to the dialog's deletion.
    if (account && objectId > 1) {
        emit navigateTo(
            Navigator::Devices, DevicesNavigationParameters::create()->setObject(account->sqlId(), objectId, objectId));
    }
    close();
}

#include "moc_FindDuplicatesDialog.cpp"
