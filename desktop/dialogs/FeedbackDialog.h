#pragma once

#include "desktop/storage/VraxError.h"

#include <QDialog>
#include <QStandardItemModel>

class Account;
class QButtonGroup;
class QDialogButtonBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QScrollArea;
class QStackedWidget;
class SendFeedbackHelper;
class SpinnerWidget;
class SuggestionWidget;

// The accounts of the feedback dialog: display name, database id under the first user role.
class FeedbackDialogComboBoxModel : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;
};

// Feedback or a support request to the maker, sent through one of the user's servers with screenshots of the open
// windows and the debug logs zipped as attachments. Closing only hides it while a send runs; it is freed once none
// does.
class FeedbackDialog : public QDialog
{
    Q_OBJECT
public:
    FeedbackDialog(Account *account, QWidget *parent = nullptr);
    ~FeedbackDialog() override;

    // The untranslated moods, in the order of the mood box; the one chosen is sent.
    static const QStringList &moods();
    // The archive of the attachments: the screenshots (when asked for), then "debuglog" and "debuglog-rotated".
    static QByteArray attachments(const QList<QByteArray> &screenshots);
    static QList<QByteArray> grabScreenshots();

public slots:
    void sendFeedback();
    void done(int result) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildForm();
    void fitFormWidth();
    QWidget *buildFeedbackPage();
    void fillAccounts(Account *account);
    Account *currentAccount() const;
    void updateSendButton(bool forced);
    void showTicketIdHint();
    void showTicketIdError();
    void restoreStoredFeedback();
    void sent();
    void sendFailed(VraxError::ErrorCode code, const QString &message);
    void showBusy(bool busy);

    SuggestionWidget *m_suggestions = nullptr;
    SendFeedbackHelper *m_sender = nullptr;
    bool m_sending = false;

    QScrollArea *m_scrollArea = nullptr;
    QStackedWidget *m_stack = nullptr;
    QComboBox *m_accounts = nullptr;
    QLineEdit *m_email = nullptr;
    QComboBox *m_mood = nullptr;
    QPlainTextEdit *m_text = nullptr;
    QRadioButton *m_attachScreenshots = nullptr;
    QRadioButton *m_noScreenshots = nullptr;
    QRadioButton *m_bundle = nullptr;
    QRadioButton *m_bundleWithConfig = nullptr;
    QRadioButton *m_noBundle = nullptr;
    QRadioButton *m_noTicketId = nullptr;
    QRadioButton *m_hasTicketId = nullptr;
    QButtonGroup *m_ticketIdGroup = nullptr;
    QLineEdit *m_ticketId = nullptr;
    QLabel *m_ticketIdError = nullptr;
    QLabel *m_cloudInfo = nullptr;
    SpinnerWidget *m_spinner = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};
