/*
 * Settles the label's font, tool tip and text once, in the constructor.
 */
#include "ChordDiagramTextItem.h"

#include "desktop/widgets/UiHelpers.h"

#include <QFontMetrics>

ChordDiagramTextItem::ChordDiagramTextItem(const QString &name, double percent, QGraphicsItem *parent)
    : QGraphicsSimpleTextItem(parent)
    , m_percent(percent)
    , m_font(QStringLiteral("Segoe UI"), 10, 400)
    , m_name(name)
{
    m_font.setPointSize(11);
    m_font.setHintingPreference(QFont::PreferNoHinting);
    setFont(m_font);
    setAcceptHoverEvents(true);
    setToolTip(plainToolTip(name));
    // Shares up to 0.5 leave the label empty, the same limit at which the arc drops its
    // percentage; the tool tip is set regardless.
    if (m_percent > 0.5)
        setText(QFontMetrics(m_font).elidedText(name, Qt::ElideMiddle, 150));
}

ChordDiagramTextItem::~ChordDiagramTextItem() = default;
