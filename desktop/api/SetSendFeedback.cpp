/*
 * Builds one support message as a form and judges the answer by its text. go() adds the optional
 * parts only when they hold something, and successReply() searches the page for known refusals
 * before it reports success.
 */
#include "SetSendFeedback.h"

#include "desktop/api/UrlFactory.h"
#include "desktop/storage/Account.h"

SetSendFeedback::SetSendFeedback(QNetworkAccessManager *manager, Account *account, const QString &email,
    const QString &comment, const QString &emotionalState, const QString &ticket, const QByteArray &attachment,
    int what, QObject *parent)
    : WriteRequest(manager, account, parent)
    , m_email(email)
    , m_comment(comment)
    , m_emotionalState(emotionalState)
    , m_ticket(ticket)
    , m_attachment(attachment)
    , m_what(what)
{ }

void SetSendFeedback::go()
{
    if (refuseWithoutAccount())
        return;
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("what"), QString::number(m_what));
    form.addQueryItem(QStringLiteral("comment"), formText(m_comment));
    form.addQueryItem(QStringLiteral("aboutother"),
        formText(QStringLiteral("Vrax Desktop %1 (Vrax version %2):")
                     .arg(QStringLiteral(VRAX_VERSION), account()->version())));
    form.addQueryItem(QStringLiteral("email"), formText(m_email));
    // An empty ticket leaves the field out; comment, email and emotional state are sent even when
    // empty.
    if (!m_ticket.isEmpty())
        form.addQueryItem(QStringLiteral("ticket"), formText(m_ticket));
    form.addQueryItem(QStringLiteral("bundletopic"), QStringLiteral("Clients"));
    form.addQueryItem(QStringLiteral("emotionalstate"), formText(m_emotionalState));
    if (!m_attachment.isEmpty()) {
        // Base64 turns 3 bytes into 4 characters and may contain plus, slash and equals signs, so
        // the encoded part goes through formText(); the fixed prefix is added as it stands.
        form.addQueryItem(QStringLiteral("screenshotdata"),
            QStringLiteral("data:application/zip;base64,") + formText(QString::fromLatin1(m_attachment.toBase64())));
    }
    // This flag is sent in both cases and must agree with the presence of screenshotdata above.
    form.addQueryItem(
        QStringLiteral("includescreenshot"), m_attachment.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
    sendForm(UrlFactory::supportBundleUrl(account()), form);
}

void SetSendFeedback::successReply(QNetworkReply *reply)
{
    Q_UNUSED(reply)
    // The server answers a bundle it cannot build with a normal page that names the problem.
    static const char *const refusals[]
        = { "Error creating support bundle:", "Support bundling is busy", "Support bundle size not selected" };
    for (const char *refusal : refusals) {
        // The match is case-sensitive and finds the text anywhere in the page. The return keeps
        // success() from following error().
        if (replyBuffer().contains(refusal)) {
            emit error(VraxError::Unknown, tr("Support bundle busy, empty or damaged"));
            return;
        }
    }
    emit success();
}

#include "moc_SetSendFeedback.cpp"
