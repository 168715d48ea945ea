#pragma once

#include <QColor>
#include <QMetaObject>
#include <QTableView>

// The client's table view: the list view's colour, keyboard and mouse rules on whole rows (Tab leaves it), a
// left-aligned horizontal header that is disabled while the table is empty, and a placeholder text.
class VraxTableView : public QTableView
{
    Q_OBJECT
    Q_PROPERTY(QColor focusColor READ focusColor WRITE setFocusColor)
    Q_PROPERTY(QColor hoverColor READ hoverColor WRITE setHoverColor)
public:
    explicit VraxTableView(QWidget *parent = nullptr);

    void setItemDelegate(QAbstractItemDelegate *delegate);
    void setModel(QAbstractItemModel *model) override;
    // The multi-selection pane's table asks the user to pick sensors instead of saying "No items".
    void setComparisonPlaceholder(bool on) { m_comparisonPlaceholder = on; }

    QColor focusColor() const { return m_focusColor; }
    void setFocusColor(const QColor &color) { m_focusColor = color; }
    QColor hoverColor() const { return m_hoverColor; }
    void setHoverColor(const QColor &color) { m_hoverColor = color; }

public slots:
    void updateHorizontalHeader();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    enum HeaderState { HeaderUnknown = 0, HeaderEnabled = 1, HeaderDisabled = 2 };

    HeaderState m_headerState = HeaderUnknown;
    bool m_comparisonPlaceholder = false;
    QColor m_focusColor;
    QColor m_hoverColor;
    QList<QMetaObject::Connection> m_modelConnections;
};
