// SPDX-License-Identifier: GPL-3.0-or-later
#include "basic/Singleton.h"

#include <QtTest>

#include <memory>

namespace {

class Service : public basic::Singleton<Service>
{
public:
    int value = 0;
};

class OtherService : public basic::Singleton<OtherService>
{
};

} // namespace

/// The process-wide instance pointer that creators install and readers take.
class TestSingleton : public QObject
{
    Q_OBJECT

private slots:
    void noInstanceUntilInstalled();
    void installedInstanceIsShared();
    void typesHaveTheirOwnInstance();
    void destroyingTheInstanceUninstallsIt();
    void destroyingAnotherObjectKeepsTheInstance();
};

void TestSingleton::noInstanceUntilInstalled()
{
    Service service;
    QCOMPARE(Service::instance(), nullptr);
}

void TestSingleton::installedInstanceIsShared()
{
    Service service;
    service.value = 42;
    Service::setInstance(&service);
    QCOMPARE(Service::instance(), &service);
    QCOMPARE(Service::instance()->value, 42);
    Service::setInstance(nullptr);
    QCOMPARE(Service::instance(), nullptr);
}

void TestSingleton::typesHaveTheirOwnInstance()
{
    Service service;
    OtherService other;
    Service::setInstance(&service);
    QCOMPARE(OtherService::instance(), nullptr);
    OtherService::setInstance(&other);
    QCOMPARE(Service::instance(), &service);
    QCOMPARE(OtherService::instance(), &other);
}

void TestSingleton::destroyingTheInstanceUninstallsIt()
{
    {
        auto service = std::make_unique<Service>();
        Service::setInstance(service.get());
    }
    QCOMPARE(Service::instance(), nullptr);
}

void TestSingleton::destroyingAnotherObjectKeepsTheInstance()
{
    Service installed;
    Service::setInstance(&installed);
    {
        Service other;
    }
    QCOMPARE(Service::instance(), &installed);
}

QTEST_APPLESS_MAIN(TestSingleton)
#include "tst_singleton.moc"
