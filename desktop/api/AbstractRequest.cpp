#include "desktop/api/AbstractRequest.h"

AbstractRequest::AbstractRequest(QObject *parent)
    : QObject(parent)
{ }

void AbstractRequest::go(int, QString)
{
    go();
}

void AbstractRequest::go(unsigned int, unsigned int)
{
    go();
}
