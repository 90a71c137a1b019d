<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <location filename="../../src/app/MainWindowForm.cpp" line="412"/>
        <source>PROJECT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="414"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="418"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="420"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="422"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="424"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="426"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="428"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="433"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="437"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="439"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="441"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="443"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="446"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="448"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="450"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="453"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="458"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="460"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="475"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="476"/>
        <location filename="../../src/app/MainWindowForm.cpp" line="479"/>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="415"/>
        <source>Open Project from URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="417"/>
        <source>Navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="419"/>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="421"/>
        <source>Orbit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="423"/>
        <source>Pan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="425"/>
        <source>Walk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="427"/>
        <source>Look Around</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="429"/>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="430"/>
        <source>Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="431"/>
        <source>Dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="432"/>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="434"/>
        <source>Help (PDF File)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="436"/>
        <source>Sidebar| Home | Fullscreen | Clipboard </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="438"/>
        <source>Show/Hide Sidebar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="440"/>
        <source>Go to &apos;Home&apos;-Viewpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="442"/>
        <source>Show Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="444"/>
        <source>Copy Picture to Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="445"/>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="447"/>
        <source>Cutting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="449"/>
        <source>Redlining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="451"/>
        <source>Show Top View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="452"/>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="454"/>
        <source>Open Project, View Point, VQI XML or IFC File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="455"/>
        <source>Show Object Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="456"/>
        <source>Show Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="457"/>
        <source>Show Data of Selected Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="459"/>
        <source>Hide Selected Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="461"/>
        <source>Show All Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="462"/>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="463"/>
        <source>Show Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="464"/>
        <source>View Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="465"/>
        <source>Show View Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="466"/>
        <source>Object Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="467"/>
        <source>Show Object Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="468"/>
        <source>Project Structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="469"/>
        <source>Show Project Structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="470"/>
        <source>Activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="471"/>
        <source>Show Activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="473"/>
        <source>Bills of Quantities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="474"/>
        <source>Show Bills Of Quantities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="477"/>
        <source>Changing the language needs a restart of the application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/MainWindowForm.cpp" line="480"/>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/orvaneZelta.cpp" line="109"/>
        <source>The project structure is not available in this version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/orvaneZelta.cpp" line="148"/>
        <source>Write settings ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/orvaneZelta.cpp" line="209"/>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/orvaneZelta.cpp" line="210"/>
        <source>Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/orvaneZelta.cpp" line="211"/>
        <source>Polylines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/orvaneZelta.cpp" line="212"/>
        <source>Polgons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/orvaneZelta.cpp" line="213"/>
        <source>Faces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../src/app/orvaneZelta.cpp" line="214"/>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
