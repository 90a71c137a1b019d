<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutWidget</name>
    <message>
        <location filename="../../src/app/AboutWidget.cpp" line="17"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/AboutWidget.cpp" line="41"/>
        <source>&lt;b&gt;ORVANE zelta&lt;/b&gt; &lt;b&gt;Navigator&lt;/b&gt;&lt;br/&gt;&lt;a href=&quot;https://www.ostrevant.example&quot;&gt;www.ostrevant.example&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/AboutWidget.cpp" line="51"/>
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
        <location filename="../../src/app/MainWindowForm.cpp" line="409"/>
        <source>PROJECT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="411"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="415"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="417"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="419"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="421"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="423"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="425"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="430"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="434"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="436"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="438"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="440"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="443"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="445"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="447"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="450"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="455"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="457"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="472"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="473"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="476"/>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="412"/>
        <source>Open Project from URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="414"/>
        <source>Navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="416"/>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="418"/>
        <source>Orbit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="420"/>
        <source>Pan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="422"/>
        <source>Walk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="424"/>
        <source>Look Around</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="426"/>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="427"/>
        <source>Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="428"/>
        <source>Dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="429"/>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="431"/>
        <source>Help (PDF File)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="433"/>
        <source>Sidebar| Home | Fullscreen | Clipboard </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="435"/>
        <source>Show/Hide Sidebar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="437"/>
        <source>Go to &apos;Home&apos;-Viewpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="439"/>
        <source>Show Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="441"/>
        <source>Copy Picture to Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="442"/>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="444"/>
        <source>Cutting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="446"/>
        <source>Redlining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="448"/>
        <source>Show Top View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="449"/>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="451"/>
        <source>Open Project, View Point, VQI XML or IFC File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="452"/>
        <source>Show Object Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="453"/>
        <source>Show Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="454"/>
        <source>Show Data of Selected Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="456"/>
        <source>Hide Selected Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="458"/>
        <source>Show All Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="459"/>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="460"/>
        <source>Show Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="461"/>
        <source>View Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="462"/>
        <source>Show View Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="463"/>
        <source>Object Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="464"/>
        <source>Show Object Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="465"/>
        <source>Project Structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="466"/>
        <source>Show Project Structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="467"/>
        <source>Activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="468"/>
        <source>Show Activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="470"/>
        <source>Bills of Quantities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="471"/>
        <source>Show Bills Of Quantities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="474"/>
        <source>Changing the language needs a restart of the application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="477"/>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/orvaneZelta.cpp" line="107"/>
        <source>The project structure is not available in this version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/orvaneZelta.cpp" line="190"/>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/orvaneZelta.cpp" line="191"/>
        <source>Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/orvaneZelta.cpp" line="192"/>
        <source>Polylines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/orvaneZelta.cpp" line="193"/>
        <source>Polgons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/orvaneZelta.cpp" line="194"/>
        <source>Faces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/orvaneZelta.cpp" line="195"/>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
