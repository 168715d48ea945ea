#include "desktop/widgets/ElidedGroupBox.h"

#include "desktop/widgets/UiHelpers.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QToolTip>

namespace {

// The least a title keeps: enough characters to tell the boxes apart.
constexpr int shortestTitleCharacters = 8;

} // namespace

ElidedGroupBox::ElidedGroupBox(const QString &title, QWidget *parent)
    : QGroupBox(title, parent)
    , m_fullTitle(title)
{
    setAccessibleName(title);
}

// The contents decide the least width; the title only asks for a short start of itself.
QSize ElidedGroupBox::minimumSizeHint() const
{
    const QSize whole = QGroupBox::minimumSizeHint();
    const int titleFrame = whole.width() - fontMetrics().horizontalAdvance(title() + QLatin1Char(' '));
    const int shortest = titleFrame + fontMetrics().averageCharWidth() * shortestTitleCharacters;
    const int contents = QWidget::minimumSizeHint().width();
    return QSize(qMin(whole.width(), qMax(shortest, contents)), whole.height());
}

bool ElidedGroupBox::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && isElided()) {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), plainToolTip(m_fullTitle), this);
        return true;
    }
    const bool handled = QGroupBox::event(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitTitle();
    return handled;
}

void ElidedGroupBox::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    fitTitle();
}

// The width the title may take: the box's less what the style puts around the title.
int ElidedGroupBox::titleRoom() const
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const int frame = style()->sizeFromContents(QStyle::CT_GroupBox, &option, QSize(0, 0), this).width();
    return width() - frame - fontMetrics().horizontalAdvance(QLatin1Char(' '));
}

void ElidedGroupBox::fitTitle()
{
    const QString shown = fontMetrics().elidedText(m_fullTitle, Qt::ElideRight, titleRoom());
    if (shown != title())
        setTitle(shown);
}

#include "moc_ElidedGroupBox.cpp"
