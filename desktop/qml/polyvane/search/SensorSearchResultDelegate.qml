import QtQuick

// A sensor of the results: the same tile as the other kinds.
PGDObjectSearchResultDelegate {}
