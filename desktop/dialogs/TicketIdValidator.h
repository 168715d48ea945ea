#pragma once

#include <QRegularExpressionValidator>

// Support ticket ids: "BRW" and six or seven digits. Tells after every check whether the text can still become one.
class TicketIdValidator : public QRegularExpressionValidator
{
    Q_OBJECT
public:
    explicit TicketIdValidator(QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;

signals:
    void valid() const;
    void invalid() const;
};
