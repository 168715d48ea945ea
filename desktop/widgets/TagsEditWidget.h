#pragma once

#include <QFrame>
#include <QStringList>

class FlowLayout;
class TagsEditInputLineWidget;

// Edits a list of short strings as chips that flow over as many lines as they need, with an input line after the
// last chip: Return adds the typed text, a chip's close button removes its value.
class TagsEditWidget : public QFrame
{
    Q_OBJECT
public:
    explicit TagsEditWidget(QWidget *parent = nullptr);

    QStringList values() const;
    void addValue(const QString &value, bool closable);
    void addValues(const QStringList &values, bool closable);
    void removeValue(const QString &value);
    void clear();

    TagsEditInputLineWidget *inputLine() const { return m_inputLine; }

public slots:
    void setEnabled(bool enable);
    void setDisabled(bool disable);

signals:
    void valuesChanged();

protected:
    bool event(QEvent *event) override;

private slots:
    void returnPressed();
    void tagRemoved();

private:
    void refitHeight();
    void takeChip(QWidget *chip);

    FlowLayout *m_layout;
    TagsEditInputLineWidget *m_inputLine;
};
