#pragma once

#include <QPointer>
#include <QWidget>

class Account;
class QDialogButtonBox;
class QNetworkAccessManager;
class QPlainTextEdit;

// The "Comments" tab: an object's free-text comment in a plain-text editor with a Save button. Either it saves the
// comment on the server itself (load) or it hands the edited text to its host, which stores it
// (updateCommentText). Read-only accounts can read but not edit.
class CommentsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CommentsWidget(QWidget *parent = nullptr);

    void load(Account *account, QNetworkAccessManager *manager, int objId, const QString &comment);
    void updateCommentText(const QString &comment, bool readOnly);

    QPlainTextEdit *editor() const { return m_editor; }
    QDialogButtonBox *buttonBox() const { return m_buttonBox; }

signals:
    void commentUpdated(const QString &comment);

public slots:
    void save();

private:
    void setupForm();
    void showComment(const QString &comment, bool readOnly);
    void handOver();

    int m_accountSqlId = -1;
    QPointer<QNetworkAccessManager> m_manager;
    int m_objId = -1;
    QPlainTextEdit *m_editor = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
    QMetaObject::Connection m_acceptedConnection;
};
