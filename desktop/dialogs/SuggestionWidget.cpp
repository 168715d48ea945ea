/*
 * Fills a popup list with terms from the local database and copies the chosen one into the line
 * edit. updateSuggestions runs the query for a mode, rebuilds the rows and shows the popup under
 * the field. A click on a row, Enter, Escape or a press elsewhere ends in searchCompleted, which
 * hides the popup and gives the focus back. While the popup is open it receives the keys, so
 * eventFilter passes typing on to the line edit.
 */
#include "SuggestionWidget.h"

#include "desktop/storage/VraxDesktopDatabase.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QUuid>

SuggestionWidget::SuggestionWidget(QLineEdit *lineEdit, QWidget *parent)
    : QTreeWidget(parent)
    , m_lineEdit(lineEdit)
{
    setObjectName(QStringLiteral("SuggestionBox"));
    setWindowFlags(Qt::Popup);
    setFocusPolicy(Qt::NoFocus);
    setFocusProxy(parent);
    setMouseTracking(true);
    setColumnCount(1);
    setUniformRowHeights(true);
    setRootIsDecorated(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setFrameStyle(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    header()->hide();
    installEventFilter(this);
    connect(this, &QTreeWidget::itemClicked, this, [this] { searchCompleted(); });
}

// Defined here because the header only forward-declares ScopedConnection, and the unique_ptr needs
// the complete type to delete it.
SuggestionWidget::~SuggestionWidget() = default;

QSqlDatabase SuggestionWidget::connection()
{
    // Every popup has a connection of its own from its first query on; not before, as the popup is built with its
    // window, which the start builds while the local database is still being opened.
    if (!m_connection)
        m_connection = VraxDesktopDatabase().createConnection(
            QStringLiteral("SuggestionWidget") + QUuid::createUuid().toString());
    return m_connection->database();
}

QStringList SuggestionWidget::query(int mode)
{
    VraxDesktopDatabase database;
    QSqlDatabase connection = this->connection();
    switch (mode) {
    case MatchingTerms:
        return database.searchTerm(connection, m_lineEdit->text());
    case MatchingEmails:
        return database.searchEmailTerm(connection, m_lineEdit->text());
    case LastTerms:
        return database.searchLastItems(connection);
    // An unknown mode gives an empty list, which updateSuggestions treats as nothing to show.
    default:
        return {};
    }
}

void SuggestionWidget::updateSuggestions(int mode)
{
    clear();
    // LastTerms does not use the text, so it alone goes on when the field is blank.
    if (m_lineEdit->text().trimmed().isEmpty() && mode != LastTerms)
        return;
    const QStringList terms = query(mode);
    if (terms.isEmpty())
        return;
    setUpdatesEnabled(false);
    for (const QString &term : terms) {
        auto *item = new QTreeWidgetItem(this);
        item->setText(0, term);
    }
    // With the first row current, Enter takes it without an arrow key being pressed first.
    setCurrentItem(topLevelItem(0));
    resizeColumnToContents(0);
    setUpdatesEnabled(true);
    move(m_lineEdit->mapToGlobal(QPoint(0, m_lineEdit->height())));
    // As wide as the field it completes, or wider for a long entry.
    resize(qMax(m_lineEdit->width(), sizeHintForColumn(0) + 2 * frameWidth()), height());
    setFocus();
    show();
}

void SuggestionWidget::searchCompleted(bool ignoreText)
{
    if (currentItem() && !ignoreText)
        m_lineEdit->setText(currentItem()->text(0));
    hide();
    m_lineEdit->setFocus();
}

bool SuggestionWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != this)
        return false;
    // A press outside an open popup is delivered to the popup itself, while clicks on rows reach
    // the viewport and come back as itemClicked.
    if (event->type() == QEvent::MouseButtonPress && !m_lineEdit->hasFocus()) {
        searchCompleted(true);
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Escape:
        searchCompleted(true);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        searchCompleted(false);
        searchCompleted(true);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return false;
    default:
        // Other keys go straight to the line edit, so the user can keep typing while the list is
        // open.
        m_lineEdit->setFocus();
        m_lineEdit->event(event);
        return false;
    }
}

#include "moc_SuggestionWidget.cpp"
