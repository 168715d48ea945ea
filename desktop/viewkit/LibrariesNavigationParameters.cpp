/*
 * Builds and compares the target of a libraries navigation, given as a library id and the ids of a
 * node's path below it; ids that a caller does not set stay at -1.
 */
#include "LibrariesNavigationParameters.h"

LibrariesNavigationParameters *LibrariesNavigationParameters::create()
{
    return new LibrariesNavigationParameters();
}

LibrariesNavigationParameters *LibrariesNavigationParameters::setItemId(int itemId)
{
    m_itemId = itemId;
    return this;
}

LibrariesNavigationParameters *LibrariesNavigationParameters::setParentId(int parentId)
{
    m_parentId = parentId;
    return this;
}

LibrariesNavigationParameters *LibrariesNavigationParameters::setRootId(int rootId)
{
    m_rootId = rootId;
    return this;
}

LibrariesNavigationParameters *LibrariesNavigationParameters::setLibrary(int libraryId, bool selectLibrary)
{
    m_libraryId = libraryId;
    m_selectLibrary = selectLibrary;
    return this;
}

bool LibrariesNavigationParameters::isEqual(const BaseNavigationParameters *other) const
{
    const auto *libraries = dynamic_cast<const LibrariesNavigationParameters *>(other);
    // All four ids must match; parameters of another view, or none, fail the cast and are
    // different.
    return libraries && libraries->m_itemId == m_itemId && libraries->m_parentId == m_parentId
        && libraries->m_rootId == m_rootId && libraries->m_libraryId == m_libraryId;
}
