<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutWidget</name>
    <message>
        <location filename="../../src/app/AboutWidget.cpp" line="17"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/AboutWidget.cpp" line="40"/>
        <source>&lt;b&gt;ORVANE zelta&lt;/b&gt; &lt;b&gt;Navigator&lt;/b&gt;&lt;br/&gt;&lt;a href=&quot;https://www.ostrevant.example&quot;&gt;www.ostrevant.example&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/AboutWidget.cpp" line="49"/>
        <source>Pre-Release evaluation version</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InfoWidget</name>
    <message>
        <location filename="../../src/app/InfoWidget.cpp" line="21"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvaneZelta</name>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="402"/>
        <source>PROJECT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="404"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="407"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="408"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="409"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="410"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="411"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="412"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="415"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="417"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="418"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="419"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="420"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="422"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="423"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="424"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="426"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="429"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="430"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="437"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="438"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="439"/>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="404"/>
        <source>Open Project from URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="406"/>
        <source>Navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="407"/>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="408"/>
        <source>Orbit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="409"/>
        <source>Pan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="410"/>
        <source>Walk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="411"/>
        <source>Look Around</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="412"/>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="413"/>
        <source>Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="413"/>
        <source>Dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="414"/>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="415"/>
        <source>Help (PDF File)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="416"/>
        <source>Sidebar| Home | Fullscreen | Clipboard </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="417"/>
        <source>Show/Hide Sidebar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="418"/>
        <source>Go to &apos;Home&apos;-Viewpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="419"/>
        <source>Show Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="420"/>
        <source>Copy Picture to Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="421"/>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="422"/>
        <source>Cutting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="423"/>
        <source>Redlining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="424"/>
        <source>Show Top View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="425"/>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="426"/>
        <source>Open Project, View Point, VQI XML or IFC File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="427"/>
        <source>Show Object Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="428"/>
        <source>Show Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="428"/>
        <source>Show Data of Selected Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="429"/>
        <source>Hide Selected Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="430"/>
        <source>Show All Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="431"/>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="431"/>
        <source>Show Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="432"/>
        <source>View Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="432"/>
        <source>Show View Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="433"/>
        <source>Object Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="433"/>
        <source>Show Object Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="434"/>
        <source>Project Structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="434"/>
        <source>Show Project Structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="435"/>
        <source>Activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="435"/>
        <source>Show Activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="436"/>
        <source>Bills of Quantities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="436"/>
        <source>Show Bills Of Quantities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="438"/>
        <source>Changing the language needs a restart of the application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="439"/>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
