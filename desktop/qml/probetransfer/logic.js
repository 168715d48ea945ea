.pragma library

// Page order and the rules of the probe-transfer wizard's buttons and texts; level is the depth of the page stack.
var workflowSteps = ["ServerSelection.ui.qml", "ConfigComparison.ui.qml", "ProbeSelection.ui.qml",
                     "TransferSummary.ui.qml"]

function nextPageUrl(level) {
    return level >= workflowSteps.length ? "" : workflowSteps[level]
}

function nextButtonEnabled(level, serversSelectionIsValid, serversCompatible, probesSelected, transferActive) {
    switch (level) {
    case 1: return serversSelectionIsValid
    case 2: return serversCompatible
    case 3: return probesSelected
    case 4: return !transferActive
    default: return true
    }
}

function backButtonEnabled(level, transferActive, transferFinished) {
    return level === 4 ? !(transferActive || transferFinished) : true
}

function selectServersButtonText(level) {
    return level > 1 ? qsTr("Systems selected") : qsTr("Select systems")
}

function configurationCheckButtonText(level) {
    return level > 2 ? qsTr("Configuration checked") : qsTr("Configuration check")
}

function selectProbesButtonText(level) {
    return level > 3 ? qsTr("Probes selected") : qsTr("Select probes")
}

// The page of that level as its tab names it while it is open.
function pageName(level) {
    switch (level) {
    case 1: return selectServersButtonText(level)
    case 2: return configurationCheckButtonText(level)
    case 3: return selectProbesButtonText(level)
    default: return qsTr("Summary")
    }
}

function nextButtonText(level, transferDone) {
    if (level === 4)
        return transferDone ? qsTr("Close") : qsTr("Start transfer")
    return qsTr("Next")
}

function backButtonText(level) {
    return level === 1 ? qsTr("Cancel") : qsTr("Back")
}

function serverToolTipText(valid, admin, unsupported) {
    if (!valid)
        return qsTr("The Vrax server is not accessible.")
    if (unsupported)
        return qsTr("Cluster failover nodes and Vrax Nimbar instances are not supported.")
    if (!admin)
        return qsTr("You have no administrator access rights to this Vrax server.")
    return ""
}
