// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/Email.h"
#include "basic/IPathProvider.h"
#include "basic/languages.h"

#include <QtTest>

namespace {

class FixedDefaultPathProvider : public basic::IPathProvider
{
public:
    QString defaultFolder;
    QString defaultPath() const override { return defaultFolder; }
};

} // namespace

class TestEmail : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_temp.isValid());
        m_outPath = m_temp.filePath(QStringLiteral("args.txt"));
        qputenv("ZELTA_FAKE_MAIL_OUT", QFile::encodeName(m_outPath));
    }

    void init() { QFile::remove(m_outPath); }

    void placeholdersBecomeSeparateArguments()
    {
        const QString attachment = m_temp.filePath(QStringLiteral("notes.zip"));
        touch(attachment);
        basic::Email email;
        email.setProgram(QStringLiteral(ZELTA_FAKE_MAIL));
        email.setMessage(QStringLiteral("a@example.com"), QStringLiteral("Notes"),
            QStringLiteral("line one\nline two"));
        email.setArguments({ QStringLiteral("-s"), QStringLiteral("$SUBJECT"), QStringLiteral("-a"),
            QStringLiteral("$TMPFILE"), QStringLiteral("$TO,$TO"), QStringLiteral("$BODY") });
        int result = 0;
        email.send(attachment, result);
        QCOMPARE(result, 1);
        QCOMPARE(receivedArguments(),
            (QStringList { QStringLiteral("-s"), QStringLiteral("Notes"), QStringLiteral("-a"),
                attachment, QStringLiteral("a@example.com,a@example.com"),
                QStringLiteral("line one\nline two") }));
    }

    void shellCharactersStayText()
    {
        basic::Email email;
        email.setProgram(QStringLiteral(ZELTA_FAKE_MAIL));
        const QString subject = QStringLiteral("x\"; touch pwned; echo \"$(id) `id` | &");
        email.setMessage(QString(), subject, QString());
        email.setArguments({ QStringLiteral("--subject=$SUBJECT"), QStringLiteral("$TMPFILE") });
        int result = 0;
        email.send(QString(), result);
        QCOMPARE(result, 1);
        QCOMPARE(receivedArguments(),
            (QStringList { QStringLiteral("--subject=") + subject, QString() }));
    }

    void missingAttachmentStartsNothing()
    {
        basic::Email email;
        email.setProgram(QStringLiteral(ZELTA_FAKE_MAIL));
        email.setArguments({ QStringLiteral("$TMPFILE") });
        int result = 0;
        email.send(m_temp.filePath(QStringLiteral("missing.zip")), result);
        QCOMPARE(result, -2);
        QTest::qWait(200);
        QVERIFY(!QFileInfo::exists(m_outPath));
    }

    void unknownProgramFails()
    {
        basic::Email email;
        email.setProgram(m_temp.filePath(QStringLiteral("no-such-mailer")));
        int result = 0;
        email.send(QString(), result);
        QCOMPARE(result, -1);
    }

    void dateIsIsoText()
    {
        basic::Email email;
        email.setArguments({ QStringLiteral("$DATE") });
        const QString date = email.expandedArguments(QString()).value(0);
        QVERIFY(QDateTime::fromString(date, Qt::ISODate).isValid());
    }

    void languages()
    {
        const QList<basic::Language> list = basic::languageList();
        QCOMPARE(list.size(), 7);
        QCOMPARE(list.first().code, QStringLiteral("en"));
        QCOMPARE(list.last().code, QStringLiteral("nl"));
        QCOMPARE(basic::languageByCode(QStringLiteral("DE")).englishName, QStringLiteral("German"));
        QCOMPARE(basic::languageByCode(QStringLiteral("fr")).nativeName,
            QString::fromUtf8("Fran\xc3\xa7"
                              "ais"));
        const basic::Language unknown = basic::languageByCode(QStringLiteral("pt"));
        QCOMPARE(unknown.nativeName, QStringLiteral("undefined"));
        QCOMPARE(unknown.code, QStringLiteral("na"));
        QVERIFY(!unknown.isKnown());
    }

    void pathProviderRemembersFoldersByKey()
    {
        FixedDefaultPathProvider provider;
        const QString documents
            = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(provider.path(), documents);
        provider.defaultFolder = QStringLiteral("/projects/a");
        QCOMPARE(provider.path(QStringLiteral("viewpoints")), QStringLiteral("/projects/a"));
        provider.setPath(QStringLiteral("/data/vp"), QString());
        QCOMPARE(provider.path(QStringLiteral("global")), QStringLiteral("/data/vp"));
        QCOMPARE(provider.path(QString()), provider.path(QStringLiteral("global")));
        provider.setPath(QStringLiteral("/data/notes"), QStringLiteral("notes"));
        QCOMPARE(provider.path(QStringLiteral("notes")), QStringLiteral("/data/notes"));
        QCOMPARE(provider.path(QStringLiteral("viewpoints")), QStringLiteral("/projects/a"));
    }

private:
    static void touch(const QString& path)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    QStringList receivedArguments()
    {
        // The program runs detached: wait until it has written its output.
        if (!QTest::qWaitFor([this] { return QFileInfo::exists(m_outPath); }, 10000))
            return { QStringLiteral("<no output>") };
        QFile file(m_outPath);
        if (!file.open(QIODevice::ReadOnly))
            return { QStringLiteral("<unreadable>") };
        QStringList arguments;
        const QList<QByteArray> lines = file.readAll().split('\n');
        for (int i = 0; i + 1 < lines.size(); ++i)
            arguments.append(QString::fromUtf8(QByteArray::fromPercentEncoding(lines[i])));
        return arguments;
    }

    QTemporaryDir m_temp;
    QString m_outPath;
};

QTEST_GUILESS_MAIN(TestEmail)
#include "tst_email.moc"
