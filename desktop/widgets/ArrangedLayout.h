#pragma once

#include <QLayout>
#include <QList>

// A layout that keeps its own items and places them itself, its height following its width: the geometry and the
// height for a width both come from one walk over the items, arrange().
class ArrangedLayout : public QLayout
{
public:
    explicit ArrangedLayout(QWidget *parent = nullptr);
    ~ArrangedLayout() override;

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;
    void setGeometry(const QRect &rect) override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    // Places the items in the rectangle, or only measures the height they take in its width.
    virtual int arrange(const QRect &rect, bool measuring) const = 0;
    const QList<QLayoutItem *> &items() const { return m_items; }

private:
    QList<QLayoutItem *> m_items;
};
