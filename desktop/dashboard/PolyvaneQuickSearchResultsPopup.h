#pragma once

#include "desktop/records/PGDObject.h"
#include "desktop/records/Sensor.h"

#include <QList>
#include <QPair>
#include <QVariant>
#include <QWidget>

class CustomLabel;
class CustomToolButton;
class QLineEdit;
class QListWidget;
class QScrollArea;
class QTimer;
class QVBoxLayout;
class ReaderNotice;

// The panel under the Polyvane window's search field: category chips and the last searches while the field is
// empty, the first results of each category while a quick search runs. It starts no search and reads no storage:
// its owner feeds it and follows its signals.
class PolyvaneQuickSearchResultsPopup : public QWidget
{
    Q_OBJECT
public:
    static constexpr int itemHeight = 52;
    static constexpr int itemsWithoutChip = 3;
    static constexpr int itemsWithChip = 10;
    static constexpr int maximumResultsHeight = 600;
    // How long the results stay unchanged before the field's description tells of them: each server answers alone.
    static constexpr int describeAfterMs = 600;

    explicit PolyvaneQuickSearchResultsPopup(QLineEdit *searchField);
    ~PolyvaneQuickSearchResultsPopup() override;

    void setChipsVisible(bool visible);
    void setLastSearchesVisible(bool visible);
    void setResultsVisible(bool visible);
    void setCheckedChips(const QList<QVariant> &filters);
    void setLastSearches(const QList<QPair<QString, int>> &searches);
    void clearResults();
    // A batch of results, of which total were found (the size of the batch when not given); a section keeps only
    // the first few it can show, so a batch may bring only those.
    void addProbeResults(const QList<PGDObject> &probes, int total = -1);
    void addGroupResults(const QList<PGDObject> &groups, int total = -1);
    void addDeviceResults(const QList<PGDObject> &devices, int total = -1);
    void addSensorResults(const QList<Sensor> &sensors, int total = -1);
    bool hasVisibleResults() const;
    // The quick search's requests are under way, or all have ended.
    void setSearchRunning(bool running);
    // The bitwise or of the categories of the checked chips; 0 when none is checked.
    int checkedChipTypes() const;

    static QString categoryName(int type);

signals:
    void chipFilterClicked(const QString &text, const QVariant &data, bool checked);
    void onShowAll();
    void objectActivated(const VraxObject &obj);
    void loadLastFiveSearches();
    void retriggerSearch(const QString &lastSearchItem, int filter);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // One result section. Only what a section can show is kept (the most that a checked chip lists), with the
    // number of all results received: a search may find tens of thousands per server.
    struct Category
    {
        int type = 0;
        QWidget *section = nullptr;
        CustomLabel *title = nullptr;
        QListWidget *list = nullptr;
        QList<VraxObject> kept;
        int total = 0;
    };

    void buildForm();
    void addCategory(int type, const char *sectionName, const char *titleName, const char *listName);
    void addChip(const QString &text, const QVariant &data);
    template<typename Record> void addResults(int type, const QList<Record> &records, int total);
    Category *category(int type);
    bool isFilteredOut(int type) const;
    void rebuildSections();
    // Lists the kept results of a section anew, as a change of chips asks.
    void fillSection(Category &category);
    // Lists the kept results the section does not show yet, up to what it may show, and sizes it: what a further
    // server's results add, with the items shown so far left as they are.
    void extendSection(Category &category);
    void addResultItem(Category &category, const VraxObject &object);
    QWidget *addItem(QListWidget *list, const QMargins &margins);
    void addLastSearchItem(const QString &term, int filter);
    // What the results show changed: the popup's parts follow, and the field's description soon.
    void resultsChanged();
    void describeResultsSoon();
    void forgetDescription();
    // A screen reader listens to the focused field, not to this popup, which never takes the focus: the sections
    // shown with their counts are told as a notice, and stay the field's description for when it is read again.
    void describeResults();
    void updateShowAllButton();
    void updateNoResultsLabel();
    void updateHeight();
    void updatePosition();

    QLineEdit *m_searchField = nullptr;
    QString m_fieldDescription;
    QTimer *m_describeTimer = nullptr;
    ReaderNotice *m_notice = nullptr;
    bool m_resultsVisible = false;
    // A search started since the field last changed, whose end tells that nothing more comes.
    bool m_searchRunning = false;
    QList<Category> m_categories;
    QScrollArea *m_chipsScrollArea = nullptr;
    QWidget *m_chipsScrollAreaWidget = nullptr;
    QWidget *m_lastSearchesWidget = nullptr;
    CustomLabel *m_lastSearchesLabel = nullptr;
    QListWidget *m_lastSearchesList = nullptr;
    QWidget *m_contentWidget = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_scrollAreaWidgetContents = nullptr;
    CustomLabel *m_labelNoResults = nullptr;
    CustomToolButton *m_showAll = nullptr;
};
