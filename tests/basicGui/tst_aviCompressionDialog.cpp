// SPDX-License-Identifier: GPL-3.0-or-later
#include "basicGui/AviCompressionDialog.h"

#include <QComboBox>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

namespace Avi = basic::Avi;

class TestAviCompressionDialog : public QObject
{
    Q_OBJECT

private slots:
    void offersWhatTheWriterSupports();
    void presetAndChoice();
    void acceptedChoiceIsReturned();
    void cancelKeepsOptions();
};

void TestAviCompressionDialog::offersWhatTheWriterSupports()
{
    basicGui::AviCompressionDialog dialog;
    auto* combo = dialog.findChild<QComboBox*>();
    QVERIFY(combo);
    const QList<Avi::Compressor> supported = Avi::compressors();
    QCOMPARE(combo->count(), supported.size());
    for (int i = 0; i < supported.size(); ++i)
        QCOMPARE(combo->itemText(i), supported.at(i).name);
    QVERIFY(supported.size() >= 2); // Qt's JPEG writer is part of the toolkit's image formats
}

void TestAviCompressionDialog::presetAndChoice()
{
    basicGui::AviCompressionDialog dialog;
    auto* quality = dialog.findChild<QSpinBox*>();
    QVERIFY(quality);

    dialog.setOptions({ Avi::motionJpegHandler, 40 });
    QCOMPARE(dialog.options().handler, Avi::motionJpegHandler);
    QCOMPARE(dialog.options().quality, 40);
    QVERIFY(quality->isEnabled());

    // An empty or unknown handler falls back to uncompressed frames, which have no quality.
    dialog.setOptions({ QByteArray(), 75 });
    QCOMPARE(dialog.options().handler, Avi::uncompressedHandler);
    QVERIFY(!quality->isEnabled());
    dialog.setOptions({ "XVID", 75 });
    QCOMPARE(dialog.options().handler, Avi::uncompressedHandler);
}

void TestAviCompressionDialog::acceptedChoiceIsReturned()
{
    basicGui::AviCompressionDialog dialog;
    Avi::CompressionOptions options { Avi::uncompressedHandler, 75 };
    QTimer::singleShot(0, &dialog, [&dialog] {
        auto* combo = dialog.findChild<QComboBox*>();
        combo->setCurrentIndex(combo->findText(Avi::compressors().at(1).name));
        dialog.findChild<QSpinBox*>()->setValue(90);
        dialog.accept();
    });
    QVERIFY(dialog.chooseCompression(options));
    QCOMPARE(options.handler, Avi::motionJpegHandler);
    QCOMPARE(options.quality, 90);
}

void TestAviCompressionDialog::cancelKeepsOptions()
{
    basicGui::AviCompressionDialog dialog;
    Avi::CompressionOptions options { Avi::motionJpegHandler, 60 };
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.findChild<QSpinBox*>()->setValue(10);
        dialog.reject();
    });
    QVERIFY(!dialog.chooseCompression(options));
    QCOMPARE(options.handler, Avi::motionJpegHandler);
    QCOMPARE(options.quality, 60);
}

QTEST_MAIN(TestAviCompressionDialog)
#include "tst_aviCompressionDialog.moc"
