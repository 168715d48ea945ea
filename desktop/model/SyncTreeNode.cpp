#include "desktop/model/SyncTreeNode.h"

#include <QDebug>

SyncTreeNode *SyncTreeNode::parentOnPath(const QList<int> &path, int first, int objId)
{
    SyncTreeNode *current = this;
    for (int i = first; i < path.size(); ++i) {
        if (path.at(i) == objId)
            return current;
        SyncTreeNode *next = current->childWithObjId(path.at(i));
        if (!next) {
            qWarning() << Q_FUNC_INFO << "no matching objId found under parent" << current->objId << "when looking for"
                       << path;
            return nullptr;
        }
        current = next;
    }
    qWarning() << Q_FUNC_INFO << "Too short tree under parent" << this->objId << "when looking for" << path;
    return nullptr;
}
