#pragma once

#include <QSqlDatabase>
#include <QTreeWidget>
#include <memory>

class QLineEdit;
class ScopedConnection;

// The drop-down list of earlier entries under a line edit, taken from the local search history; picking one writes
// it into the line edit. Recording new entries is the owner's business.
class SuggestionWidget : public QTreeWidget
{
    Q_OBJECT
public:
    // What updateSuggestions offers.
    enum Mode { MatchingTerms = 0, MatchingEmails = 1, LastTerms = 2 };

    SuggestionWidget(QLineEdit *lineEdit, QWidget *parent);
    ~SuggestionWidget() override;

    void updateSuggestions(int mode);

public slots:
    void searchCompleted(bool ignoreText = false);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QSqlDatabase connection();
    QStringList query(int mode);

    QLineEdit *m_lineEdit;
    std::unique_ptr<ScopedConnection> m_connection;
};
