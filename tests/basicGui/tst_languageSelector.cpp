// SPDX-License-Identifier: GPL-3.0-or-later
#include "basicGui/LanguageSelector.h"

#include <QtTest>

class TestLanguageSelector : public QObject
{
    Q_OBJECT

private slots:
    void everyLanguageHasAFlag()
    {
        basicGui::LanguageSelector selector;
        for (const basic::Language& language : basic::languageList()) {
            selector.setLanguage(language, false);
            QVERIFY2(!selector.icon().pixmap(16, 16).isNull(), qPrintable(language.code));
            QCOMPARE(selector.language(), language);
        }
    }

    void notifiesOnlyOnChange()
    {
        basicGui::LanguageSelector selector;
        QSignalSpy changed(&selector, &basicGui::LanguageSelector::languageChanged);
        selector.setLanguage(basic::languageByCode(QStringLiteral("de")));
        QCOMPARE(changed.count(), 1);
        selector.setLanguage(basic::languageByCode(QStringLiteral("DE")));
        QCOMPARE(changed.count(), 1);
        selector.setLanguage(basic::languageByCode(QStringLiteral("fr")), false);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(selector.language().code, QStringLiteral("fr"));
    }
};

QTEST_MAIN(TestLanguageSelector)
#include "tst_languageSelector.moc"
