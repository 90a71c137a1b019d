// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/secretReferences.h"

#include "support/secretStores.h"

#include <QtTest>

class TestSecretReferences : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_store = testSupport::installMemorySecretStore(); }

    void referenceHidesTheSecretAndResolvesToIt()
    {
        const QString secret = QStringLiteral("S3cr3t-Pässwort");
        const QString reference
            = basic::storeSecretReference(QStringLiteral("service/anna"), "label", secret);
        QVERIFY(!reference.isEmpty());
        QVERIFY(!reference.contains(QLatin1String("S3cr3t")));
        QCOMPARE(m_store->size(), 1);
        QCOMPARE(basic::resolveSecretReference(reference), secret);
    }

    void sameKeyReplacesTheEarlierSecret()
    {
        const QString first = basic::storeSecretReference("k", "label", QStringLiteral("one"));
        const QString second = basic::storeSecretReference("k", "label", QStringLiteral("two"));
        QCOMPARE(first, second);
        QCOMPARE(m_store->size(), 1);
        QCOMPARE(basic::resolveSecretReference(first), QStringLiteral("two"));
    }

    void emptySecretStoresNothing()
    {
        QCOMPARE(basic::storeSecretReference("k", "label", QString()), QString());
        QCOMPARE(m_store->size(), 0);
        QCOMPARE(basic::resolveSecretReference(QString()), QString());
    }

    void clearTextOfEarlierVersionsIsTakenAsItIs()
    {
        QCOMPARE(basic::resolveSecretReference(QStringLiteral("plain old")),
            QStringLiteral("plain old"));
    }

    void referenceToAMissingEntryGivesNothing()
    {
        const QString reference = basic::storeSecretReference("k", "label", QStringLiteral("x"));
        QVERIFY(m_store->remove(QStringLiteral("k")));
        QCOMPARE(basic::resolveSecretReference(reference), QString());
    }

    void refusingStoreLosesNoClearText()
    {
        platform::setSecretStore(std::make_unique<testSupport::RefusingSecretStore>());
        QCOMPARE(basic::storeSecretReference("k", "label", QStringLiteral("secret")), QString());
    }

private:
    platform::MemorySecretStore* m_store = nullptr;
};

QTEST_GUILESS_MAIN(TestSecretReferences)
#include "tst_secretReferences.moc"
