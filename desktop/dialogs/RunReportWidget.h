#pragma once

#include "desktop/viewkit/Navigator.h"

#include <QDate>
#include <QPointer>
#include <QWidget>
#include <utility>

class Account;
class BaseNavigationParameters;
class GenerateReportRequest;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class SuggestionWidget;

// The form that runs one of a server's reports for a period: as an HTML page in a web window, or generated,
// stored and optionally mailed as PDF by the server.
class RunReportWidget : public QWidget
{
    Q_OBJECT
public:
    enum ReportOptionItem { ViewHtml = 0, StorePdf = 1, StoreAndMailPdf = 2 };
    Q_ENUM(ReportOptionItem)
    enum ReportDatafilesItem { NoFiles = 0, CsvFiles = 1, XmlFiles = 2, AllFiles = 3 };
    Q_ENUM(ReportDatafilesItem)
    enum QuickRange {
        Today,
        Yesterday,
        LastWeekMondayToSunday,
        LastWeekSundayToSaturday,
        LastMonth,
        TwoMonths,
        SixMonths,
        TwelveMonths
    };
    Q_ENUM(QuickRange)

    explicit RunReportWidget(QWidget *parent = nullptr);

    void setReport(Account *account, int reportId);
    QString emailAddress() const;
    // Start and end date of a quick range pressed on the given day.
    static std::pair<QDate, QDate> quickRange(QuickRange range, const QDate &today);

public slots:
    void changedFileformat(int index);
    void generateReport();

signals:
    void storedNewReport();
    void reportSent();
    void navigateTo(Navigator::Destination destination, BaseNavigationParameters *parameters);

private:
    void setupForm();
    QWidget *createPeriodBox();
    static QDateEdit *dateEdit(const QString &name, QWidget *parent);
    QWidget *createQuickRangeBox();
    void applyQuickRange(QuickRange range);
    void startDateChanged(const QDate &start);
    void emailChanged(const QString &text);
    void runFinished(bool ok, const QString &message);
    void updateRunButton();

    int m_accountId = -1;
    int m_reportId = -1;
    // What the mode and the address allow; a run under way disables the button besides.
    bool m_runAllowed = true;
    QPointer<GenerateReportRequest> m_runningRequest;
    QDateEdit *m_startDate = nullptr;
    QDateEdit *m_endDate = nullptr;
    QLabel *m_fileFormatLabel = nullptr;
    QComboBox *m_fileFormat = nullptr;
    QStackedWidget *m_mailPage = nullptr;
    QLineEdit *m_email = nullptr;
    QComboBox *m_dataFiles = nullptr;
    QComboBox *m_compression = nullptr;
    QPushButton *m_runButton = nullptr;
    QLabel *m_runStatus = nullptr;
    SuggestionWidget *m_suggestions = nullptr;
};
