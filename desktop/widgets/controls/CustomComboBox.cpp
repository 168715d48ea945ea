#include "CustomComboBox.h"

#include "RichTextElider.h"
#include "RichTextItemDelegate.h"
#include "StandardMultiShadowEffect.h"
#include "desktop/widgets/ComboBoxAccessible.h"

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QBoxLayout>
#include <QFrame>
#include <QLayout>
#include <QListView>
#include <QScreen>
#include <QStylePainter>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QWheelEvent>

CustomComboBox::CustomComboBox(QWidget *parent)
    : QComboBox(parent)
    , m_document(new QTextDocument(this))
{
    ComboBoxAccessible::install();
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Asking for the view makes the combo box create its popup container.
    view()->viewport()->setMouseTracking(true);
    view()->viewport()->setCursor(Qt::PointingHandCursor);
    setProperty("customComboBox", true);
    setItemDelegate(new RichTextItemDelegate(this));
    m_popupContainer = findChild<QFrame *>(QString(), Qt::FindDirectChildrenOnly);
    connect(this, &QComboBox::currentTextChanged, this, &QWidget::setToolTip);
    buildPopupPanel();
}

void CustomComboBox::buildPopupPanel()
{
    if (!m_popupContainer)
        return;
    m_popupContainer->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    m_popupContainer->setAttribute(Qt::WA_TranslucentBackground);
    // The transparent margins are room for the shadow.
    m_popupContainer->setContentsMargins(18, 2, 18, 24);
    auto *containerLayout = qobject_cast<QBoxLayout *>(m_popupContainer->layout());
    auto *list = m_popupContainer->findChild<QListView *>(QString(), Qt::FindDirectChildrenOnly);
    if (!containerLayout || !list)
        return;
    // The panel takes the list's place: the combo box keeps its own spacing above and below the list, and counts it.
    const int listIndex = containerLayout->indexOf(list);
    containerLayout->removeWidget(list);
    m_popupPanel = new QWidget(m_popupContainer);
    auto *panelLayout = new QVBoxLayout(m_popupPanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);
    panelLayout->addWidget(list);
    m_popupPanel->setGraphicsEffect(new StandardMultiShadowEffect(4, m_popupPanel));
    containerLayout->insertWidget(listIndex, m_popupPanel);
}

void CustomComboBox::showPopup()
{
    QComboBox::showPopup();
    if (!m_popupContainer || !m_popupPanel)
        return;
    const QMargins margins = m_popupContainer->contentsMargins();
    const int panelHeight = m_popupContainer->height() - margins.top() - margins.bottom();
    m_popupContainer->move(m_popupContainer->x() - margins.left(), m_popupContainer->y());
    m_popupContainer->resize(
        m_popupContainer->width() + margins.left() + margins.right(), m_popupContainer->height() + spacersHeight());
    m_popupPanel->resize(m_popupContainer->width() - margins.left() - margins.right(), panelHeight);
    widenToLongestRow();
}

// The combo box measures its list by the texts of its rows in the box's font; rows drawn with more (a check mark,
// images) or in another font need more on some platforms. The list grows to its longest row, and a list that would
// then leave the screen at its right edge grows to the left.
void CustomComboBox::widenToLongestRow()
{
    QAbstractItemView *list = view();
    const int shortfall = list->sizeHintForColumn(modelColumn()) - list->viewport()->width();
    if (shortfall <= 0)
        return;
    const QMargins margins = m_popupContainer->contentsMargins();
    QRect geometry = m_popupContainer->geometry();
    geometry.setWidth(geometry.width() + shortfall);
    if (const QScreen *screen = m_popupContainer->screen()) {
        const int overhang = geometry.right() - margins.right() - screen->availableGeometry().right();
        if (overhang > 0)
            geometry.translate(-overhang, 0);
    }
    m_popupContainer->setGeometry(geometry);
    m_popupPanel->resize(geometry.width() - margins.left() - margins.right(), m_popupPanel->height());
}

// The combo box sizes its popup for the list's rows and frame alone; the spacers its style puts above and below the
// list would otherwise take their height from the last row.
int CustomComboBox::spacersHeight() const
{
    const QLayout *layout = m_popupContainer->layout();
    int height = 0;
    for (int i = 0; i < layout->count(); ++i) {
        if (QSpacerItem *spacer = layout->itemAt(i)->spacerItem())
            height += spacer->sizeHint().height();
    }
    return height;
}

void CustomComboBox::hidePopup()
{
    QComboBox::hidePopup();
    clearFocus();
}

void CustomComboBox::wheelEvent(QWheelEvent *event)
{
    // Scrolling a page must not change the boxes the pointer passes over.
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}

QRect CustomComboBox::layOutCurrentText(const QStyleOptionComboBox &option) const
{
    m_document->setHtml(option.currentText);
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(option.direction);
    m_document->setDefaultTextOption(textOption);
    m_document->setDocumentMargin(0);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    RichTextElider::elide(m_document, option.fontMetrics, field.width());
    return field;
}

QString CustomComboBox::paintedText() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    layOutCurrentText(option);
    return m_document->toPlainText();
}

void CustomComboBox::paintEvent(QPaintEvent *)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    QStylePainter painter(this);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field = layOutCurrentText(option);
    const QRect textRect = QStyle::alignedRect(
        Qt::LayoutDirectionAuto, Qt::AlignLeft | Qt::AlignVCenter, m_document->size().toSize(), field);
    painter.translate(textRect.topLeft());
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = option.palette;
    context.clip = QRectF(field.translated(-field.topLeft()));
    m_document->documentLayout()->draw(&painter, context);
}

#include "moc_CustomComboBox.cpp"
