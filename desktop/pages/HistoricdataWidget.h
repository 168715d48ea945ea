#pragma once

#include <QDateTime>
#include <QWidget>
#include <functional>

class Account;
class ChartLegend;
class QComboBox;
class QDateTimeEdit;
class FlowLayout;
class QLabel;
class QPushButton;
class QSpinBox;

// The export of an object's recorded values over a span: as a PDF printed from the server's report page, or as
// the server's XML or CSV file, saved where the user chooses.
class HistoricdataWidget : public QWidget
{
    Q_OBJECT
public:
    enum QuickRange {
        OneDay,
        TwoDays,
        OneWeek,
        TwoWeeks,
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

    using SaveFileNameChooser = std::function<QString(QWidget *, const QString &, const QString &)>;

    explicit HistoricdataWidget(QWidget *parent = nullptr);
    ~HistoricdataWidget() override;

    void load(Account *account, int objId);
    void setObjectDisplayName(const QString &name) { m_displayName = name; }

    // The start and end a quick range gives at that moment; the date-based ranges keep the editors' times.
    static QPair<QDateTime, QDateTime> quickRange(
        QuickRange range, const QDateTime &now, const QTime &startTime, const QTime &endTime);
    // "historicdata_<name>_<start>_<end><extension>" with the characters that upset file systems replaced.
    static QString proposedFileName(
        const QString &displayName, const QString &start, const QString &end, const QString &extension);
    // The toast title of a PDF export; long names are cut.
    static QString toastTitle(const QString &displayName);
    // The export address of the form's current choices; empty without an account.
    QUrl exportUrl() const;

    // Seams for tests: the local clock of the quick ranges and the save dialog.
    void setClock(std::function<QDateTime()> now) { m_now = std::move(now); }
    void setSaveFileNameChooser(SaveFileNameChooser chooser) { m_chooseSaveFileName = std::move(chooser); }
    QString saveFolder() const { return m_saveFolder; }
    void applyQuickRange(QuickRange range);

signals:
    void showCustomToast(const QString &title, const QString &message);

public slots:
    void saveButtonClicked();

private:
    void setupForm();
    QLabel *addRow(const QString &text, const char *labelName, QWidget *field);
    QComboBox *addCombo(const char *name);
    void addQuickRangeButtons(FlowLayout *ranges);
    void percentileResultsChanged(int index);
    void showOrHideAllChannels();
    void store(const QString &extension, const QUrl &url);
    QString periodText(const QDateTimeEdit *editor) const;

    int m_accountSqlId = -1;
    int m_objectId = -1;
    QString m_displayName;
    QString m_saveFolder;
    std::function<QDateTime()> m_now = [] { return QDateTime::currentDateTime(); };
    SaveFileNameChooser m_chooseSaveFileName;

    QDateTimeEdit *m_start = nullptr;
    QDateTimeEdit *m_end = nullptr;
    QComboBox *m_interval = nullptr;
    ChartLegend *m_legend = nullptr;
    QPushButton *m_showAll = nullptr;
    QPushButton *m_hideAll = nullptr;
    QComboBox *m_fileFormat = nullptr;
    QComboBox *m_results = nullptr;
    QSpinBox *m_percentileType = nullptr;
    QSpinBox *m_percentileInterval = nullptr;
    QComboBox *m_percentileMode = nullptr;
    QPushButton *m_startButton = nullptr;
    QList<QWidget *> m_percentileControls;
};
