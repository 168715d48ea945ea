<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ActionDelete</name>
    <message numerus="yes">
        <location filename="../../dialogs/DeleteWarningCounter.cpp" line="+162"/>
        <source>Are you sure you want to delete %n sensor(s)?</source>
        <translation>
            <numerusform>Are you sure you want to delete %n sensor?</numerusform>
            <numerusform>Are you sure you want to delete %n sensors?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n sensor(s)</source>
        <translation>
            <numerusform>%n sensor</numerusform>
            <numerusform>%n sensors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n group(s)</source>
        <translation>
            <numerusform>%n group</numerusform>
            <numerusform>%n groups</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n device(s)</source>
        <translation>
            <numerusform>%n device</numerusform>
            <numerusform>%n devices</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BaseActionDialog</name>
    <message numerus="yes">
        <location filename="../../dialogs/BaseActionDialog.cpp" line="+205"/>
        <source>%n Selected Object(s)</source>
        <translation>
            <numerusform>%n Selected Object</numerusform>
            <numerusform>%n Selected Objects</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n Object(s)</source>
        <translation>
            <numerusform>%n Object</numerusform>
            <numerusform>%n Objects</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BulkActionsWidget</name>
    <message numerus="yes">
        <location filename="../../dialogs/BulkActionsWidget.cpp" line="+77"/>
        <source>%n Object(s)</source>
        <translation>
            <numerusform>%n Object</numerusform>
            <numerusform>%n Objects</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConfigShareDialog</name>
    <message numerus="yes">
        <location filename="../../qml/configshare/ConfigShareDialog.qml" line="+213"/>
        <source>The imported tiles replace the %n tile(s) of your dashboard. Continue?</source>
        <translation>
            <numerusform>The imported tiles replace the %n tile of your dashboard. Continue?</numerusform>
            <numerusform>The imported tiles replace the %n tiles of your dashboard. Continue?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConfigShareDialogViewController</name>
    <message numerus="yes">
        <location filename="../../dashboard/ConfigShareDialogViewController.cpp" line="+221"/>
        <source>%n sensor(s)</source>
        <translation>
            <numerusform>%n sensor</numerusform>
            <numerusform>%n sensors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+124"/>
        <source>The set %1 lost %n sensor(s) of %2: that account is not on this machine or has not reached its server yet.</source>
        <translation>
            <numerusform>The set %1 lost %n sensor of %2: that account is not on this machine or has not reached its server yet.</numerusform>
            <numerusform>The set %1 lost %n sensors of %2: that account is not on this machine or has not reached its server yet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+24"/>
        <source>The tile %1 lost %n server(s) that were not imported.</source>
        <translation>
            <numerusform>The tile %1 lost %n server that were not imported.</numerusform>
            <numerusform>The tile %1 lost %n servers that were not imported.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The tile %1 lost %n set(s) that were not imported.</source>
        <translation>
            <numerusform>The tile %1 lost %n set that were not imported.</numerusform>
            <numerusform>The tile %1 lost %n sets that were not imported.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ContextMenuHelper</name>
    <message numerus="yes">
        <location filename="../../views/ContextMenuHelper.cpp" line="+433"/>
        <source>Run Auto-Discovery on %n Object(s)</source>
        <translation>
            <numerusform>Run Auto-Discovery on %n Object</numerusform>
            <numerusform>Run Auto-Discovery on %n Objects</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Auto-Discovery is now running on %n Object(s)</source>
        <translation>
            <numerusform>Auto-Discovery is now running on %n Object</numerusform>
            <numerusform>Auto-Discovery is now running on %n Objects</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Run Auto-Discovery with Template on %n Device(s)...</source>
        <translation>
            <numerusform>Run Auto-Discovery with Template on %n Device...</numerusform>
            <numerusform>Run Auto-Discovery with Template on %n Devices...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Scan %n Object(s)...</source>
        <translation>
            <numerusform>Scan %n Object...</numerusform>
            <numerusform>Scan %n Objects...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Add %n Object(s) to Compare Sensors...</source>
        <translation>
            <numerusform>Add %n Object to Compare Sensors...</numerusform>
            <numerusform>Add %n Objects to Compare Sensors...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Resume %n Object(s)...</source>
        <translation>
            <numerusform>Resume %n Object...</numerusform>
            <numerusform>Resume %n Objects...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Simulate %n Error(s)...</source>
        <translation>
            <numerusform>Simulate %n Error...</numerusform>
            <numerusform>Simulate %n Errors...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Delete %n Object(s)...</source>
        <translation>
            <numerusform>Delete %n Object...</numerusform>
            <numerusform>Delete %n Objects...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+73"/>
        <source>Pause %n Object(s)</source>
        <translation>
            <numerusform>Pause %n Object</numerusform>
            <numerusform>Pause %n Objects</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>Acknowledge %n Alarm(s)</source>
        <translation>
            <numerusform>Acknowledge %n Alarm</numerusform>
            <numerusform>Acknowledge %n Alarms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+41"/>
        <source>Add %n Object(s) to Favorites</source>
        <translation>
            <numerusform>Add %n Object to Favorites</numerusform>
            <numerusform>Add %n Objects to Favorites</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Remove %n Object(s) from Favorites</source>
        <translation>
            <numerusform>Remove %n Object from Favorites</numerusform>
            <numerusform>Remove %n Objects from Favorites</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+53"/>
        <source>Last %n days...</source>
        <translation>
            <numerusform>Last %n day...</numerusform>
            <numerusform>Last %n days...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+439"/>
        <source>Auto-Discovery with Template is now running on %n devices</source>
        <translation>
            <numerusform>Auto-Discovery with Template is now running on %n device</numerusform>
            <numerusform>Auto-Discovery with Template is now running on %n devices</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DevicesView</name>
    <message numerus="yes">
        <location filename="../../views/DevicesView.cpp" line="+664"/>
        <source>Are you sure you want to move %n object(s)?</source>
        <translation>
            <numerusform>Are you sure you want to move %n object?</numerusform>
            <numerusform>Are you sure you want to move %n objects?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+32"/>
        <source>Are you sure you want to clone %n object(s)?</source>
        <translation>
            <numerusform>Are you sure you want to clone %n object?</numerusform>
            <numerusform>Are you sure you want to clone %n objects?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GenericTrayIconManager</name>
    <message numerus="yes">
        <location filename="../../dialogs/GenericTrayIconManager.cpp" line="+115"/>
        <source>%n server(s)</source>
        <translation>
            <numerusform>%n server</numerusform>
            <numerusform>%n servers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n total error(s)</source>
        <translation>
            <numerusform>%n total error</numerusform>
            <numerusform>%n total errors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n new error(s)</source>
        <translation>
            <numerusform>%n new error</numerusform>
            <numerusform>%n new errors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n total warning(s)</source>
        <translation>
            <numerusform>%n total warning</numerusform>
            <numerusform>%n total warnings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n new warning(s)</source>
        <translation>
            <numerusform>%n new warning</numerusform>
            <numerusform>%n new warnings</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MapsView</name>
    <message numerus="yes">
        <location filename="../../views/MapsView.cpp" line="+515"/>
        <source>Delete %n Object(s)...</source>
        <translation>
            <numerusform>Delete %n Object...</numerusform>
            <numerusform>Delete %n Objects...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+87"/>
        <source>Are you sure you want to delete %n map(s)?</source>
        <translation>
            <numerusform>Are you sure you want to delete %n map?</numerusform>
            <numerusform>Are you sure you want to delete %n maps?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MulticoreMenuWidget</name>
    <message numerus="yes">
        <location filename="../../dialogs/MulticoreMenuWidget.cpp" line="+372"/>
        <source>Last updated %n second(s) ago</source>
        <translation>
            <numerusform>Last updated %n second ago</numerusform>
            <numerusform>Last updated %n seconds ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Last updated %n minute(s) ago</source>
        <translation>
            <numerusform>Last updated %n minute ago</numerusform>
            <numerusform>Last updated %n minutes ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Last updated %n hour(s) ago</source>
        <translation>
            <numerusform>Last updated %n hour ago</numerusform>
            <numerusform>Last updated %n hours ago</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MulticoreTilesDelegate</name>
    <message numerus="yes">
        <location filename="../../dialogs/MulticoreTilesDelegate.cpp" line="+68"/>
        <source>%n open ticket(s)</source>
        <translation>
            <numerusform>%n open ticket</numerusform>
            <numerusform>%n open tickets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PolyvaneDevicesView</name>
    <message numerus="yes">
        <location filename="../../dashboard/PolyvaneDevicesView.cpp" line="+929"/>
        <source>Are you sure you want to move %n object(s)?</source>
        <translation>
            <numerusform>Are you sure you want to move %n object?</numerusform>
            <numerusform>Are you sure you want to move %n objects?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+23"/>
        <source>Are you sure you want to clone %n object(s)?</source>
        <translation>
            <numerusform>Are you sure you want to clone %n object?</numerusform>
            <numerusform>Are you sure you want to clone %n objects?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecommendedSensorsWidget</name>
    <message numerus="yes">
        <location filename="../../pages/RecommendedSensorsWidget.cpp" line="+108"/>
        <source>%n sensor(s)</source>
        <translation>
            <numerusform>%n sensor</numerusform>
            <numerusform>%n sensors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+55"/>
        <location line="+8"/>
        <source>Add Recommended Sensor(s)</source>
        <translation>
            <numerusform>Add Recommended Sensor</numerusform>
            <numerusform>Add Recommended Sensors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-7"/>
        <source>Vrax is creating the selected sensor(s) that will soon appear in the sensor list.</source>
        <translation>
            <numerusform>Vrax is creating the selected sensor that will soon appear in the sensor list.</numerusform>
            <numerusform>Vrax is creating the selected sensors that will soon appear in the sensor list.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>The server did not create the sensor(s): %1</source>
        <translation>
            <numerusform>The server did not create the sensor: %1</numerusform>
            <numerusform>The server did not create the sensors: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SearchResultWidget</name>
    <message numerus="yes">
        <location filename="../../dashboard/SearchResultWidget.cpp" line="+151"/>
        <source>%1 out of %n Probe(s)</source>
        <translation>
            <numerusform>%1 out of %n Probe</numerusform>
            <numerusform>%1 out of %n Probes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1 out of %n Group(s)</source>
        <translation>
            <numerusform>%1 out of %n Group</numerusform>
            <numerusform>%1 out of %n Groups</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1 out of %n Device(s)</source>
        <translation>
            <numerusform>%1 out of %n Device</numerusform>
            <numerusform>%1 out of %n Devices</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1 out of %n Sensor(s)</source>
        <translation>
            <numerusform>%1 out of %n Sensor</numerusform>
            <numerusform>%1 out of %n Sensors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1 out of %n Report(s)</source>
        <translation>
            <numerusform>%1 out of %n Report</numerusform>
            <numerusform>%1 out of %n Reports</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1 out of %n Maps(s)</source>
        <translation>
            <numerusform>%1 out of %n Map</numerusform>
            <numerusform>%1 out of %n Maps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1 out of %n Librarie(s)</source>
        <translation>
            <numerusform>%1 out of %n Library</numerusform>
            <numerusform>%1 out of %n Libraries</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1 out of %n Ticket(s)</source>
        <translation>
            <numerusform>%1 out of %n Ticket</numerusform>
            <numerusform>%1 out of %n Tickets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1 out of %n Object(s) with ID</source>
        <translation>
            <numerusform>%1 out of %n Object with ID</numerusform>
            <numerusform>%1 out of %n Objects with ID</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TestAccountDialog</name>
    <message numerus="yes">
        <location filename="../../qml/components/TestAccountDialog.qml" line="+44"/>
        <source>%n account(s)</source>
        <translation>
            <numerusform>%n account</numerusform>
            <numerusform>%n accounts</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TicketActionDialog</name>
    <message numerus="yes">
        <location filename="../../dialogs/TicketActionDialog.cpp" line="+283"/>
        <source>Assign %n Ticket(s)</source>
        <translation>
            <numerusform>Assign %n Ticket</numerusform>
            <numerusform>Assign %n Tickets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Resolve %n Ticket(s)</source>
        <translation>
            <numerusform>Resolve %n Ticket</numerusform>
            <numerusform>Resolve %n Tickets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Re-open %n Ticket(s)</source>
        <translation>
            <numerusform>Re-open %n Ticket</numerusform>
            <numerusform>Re-open %n Tickets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Close %n Ticket(s)</source>
        <translation>
            <numerusform>Close %n Ticket</numerusform>
            <numerusform>Close %n Tickets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TicketsView</name>
    <message numerus="yes">
        <location filename="../../views/TicketsView.cpp" line="+527"/>
        <source>Edit %n Ticket(s)...</source>
        <translation>
            <numerusform>Edit %n Ticket...</numerusform>
            <numerusform>Edit %n Tickets...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Assign %n Ticket(s)...</source>
        <translation>
            <numerusform>Assign %n Ticket...</numerusform>
            <numerusform>Assign %n Tickets...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Resolve %n Ticket(s)...</source>
        <translation>
            <numerusform>Resolve %n Ticket...</numerusform>
            <numerusform>Resolve %n Tickets...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Close %n Ticket(s)...</source>
        <translation>
            <numerusform>Close %n Ticket...</numerusform>
            <numerusform>Close %n Tickets...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Reopen %n Ticket(s)...</source>
        <translation>
            <numerusform>Reopen %n Ticket...</numerusform>
            <numerusform>Reopen %n Tickets...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrayManager</name>
    <message numerus="yes">
        <location filename="../../dialogs/TrayManager.cpp" line="+386"/>
        <source>%n new error(s)</source>
        <translation>
            <numerusform>%n new error</numerusform>
            <numerusform>%n new errors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n new warning(s)</source>
        <translation>
            <numerusform>%n new warning</numerusform>
            <numerusform>%n new warnings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Could not connect to %n server(s)</source>
        <translation>
            <numerusform>Could not connect to %n server</numerusform>
            <numerusform>Could not connect to %n servers</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VraxConfigViewer::TreeWindow</name>
    <message numerus="yes">
        <location filename="../../admin/TreeWindow.cpp" line="+189"/>
        <source>%n file(s) you are about to open has a size over 500 MByte.</source>
        <translation>
            <numerusform>%n file you are about to open has a size over 500 MByte.</numerusform>
            <numerusform>%n files you are about to open have a size over 500 MByte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n file(s) you are about to open have a size over 500 MByte.</source>
        <translation>
            <numerusform>%n file you are about to open has a size over 500 MByte.</numerusform>
            <numerusform>%n files you are about to open have a size over 500 MByte.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VraxCryptKeyResolver</name>
    <message numerus="yes">
        <location filename="../../storage/VraxCryptKeyResolver.cpp" line="+248"/>
        <location line="+26"/>
        <source>the credential store did not answer within %n second(s)</source>
        <translation>
            <numerusform>the credential store did not answer within %n second</numerusform>
            <numerusform>the credential store did not answer within %n seconds</numerusform>
        </translation>
    </message>
</context>
</TS>
