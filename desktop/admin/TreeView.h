#pragma once

#include <QModelIndexList>
#include <QTimer>
#include <QWidget>

class CustomLineEdit;
class CustomToolButton;
class QLabel;
class QSplitter;
class QTreeView;
class SpinnerWidget;

namespace VraxConfigViewer {

class AbstractConfigStorage;
class TreeModel;

// One pane of the viewer window: the name of one configuration file, its search bar and its tree.
class TreeView : public QWidget
{
    Q_OBJECT
public:
    // How long typing must pause before the field's text is searched for.
    static constexpr int searchDelayMs = 300;

    TreeView(QSplitter *splitter, QWidget *parent);

    void setFileName(const QString &fileName);
    TreeModel *model() const { return m_model; }

public slots:
    void activateSearchBar(bool calledFromButton = false);
    void searchItem(const QString &filter);
    void cancelSearch();
    void findNext();
    void findPrevious();
    void setStorage(VraxConfigViewer::AbstractConfigStorage *storage);
    void searchFinished(const QModelIndexList &foundModelItems);

private:
    void setupUi();
    void startSearch();
    void showCurrentMatch();
    void clearMatches();
    void showSearchResultText(const QString &text);
    void setSpinnerRunning(bool running);

    CustomLineEdit *m_lineFileName = nullptr;
    CustomToolButton *m_btnSearch = nullptr;
    CustomToolButton *m_btnClose = nullptr;
    CustomLineEdit *m_lineSearch = nullptr;
    SpinnerWidget *m_spinnerSearch = nullptr;
    QLabel *m_lblSearchResult = nullptr;
    CustomToolButton *m_btnSearchNext = nullptr;
    CustomToolButton *m_btnSearchPrevious = nullptr;
    QTreeView *m_treeView = nullptr;

    TreeModel *m_model = nullptr;
    int m_currentMatch = 0;
    QModelIndexList m_foundItems;
    QTimer m_searchDelay;
};

} // namespace VraxConfigViewer
