// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AboutWidget.h"

#include "app/startUp.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>

AboutWidget::AboutWidget(
    const basic::Version& version, const QString& buildDate, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    registerShellResources();
    setObjectName(QStringLiteral("AboutWidget"));
    resize(357, 80);
    setWindowTitle(tr("Form"));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setStyleSheet(QStringLiteral(
        "QFrame { background: #fff; padding: 1px; border: 1px solid #dfdfdf; color: #6b6b6d; "
        "margin: 0px; }\nQLabel { background: none; border: none; }"));
    layout->addWidget(frame, 0, 0);

    auto* frameLayout = new QGridLayout(frame);
    frameLayout->setHorizontalSpacing(15);
    frameLayout->setVerticalSpacing(6);
    auto* labelPic = new QLabel(frame);
    labelPic->setObjectName(QStringLiteral("labelPic"));
    labelPic->setFixedSize(160, 35);
    labelPic->setPixmap(
        QPixmap(QStringLiteral(":/tovimark/Resources/tovimark/ORVANE_ZELTA_160x35.png")));
    frameLayout->addWidget(labelPic, 0, 0, 2, 1);
    auto* label = new QLabel(frame);
    label->setObjectName(QStringLiteral("label"));
    label->setOpenExternalLinks(true);
    label->setText(tr("<b>ORVANE zelta</b> <b>Navigator</b><br/>"
                      "<a href=\"https://www.ostrevant.example\">www.ostrevant.example</a>"));
    frameLayout->addWidget(label, 0, 1);
    m_labelVersion = new QLabel(frame);
    m_labelVersion->setObjectName(QStringLiteral("labelVersion"));
    frameLayout->addWidget(m_labelVersion, 1, 1);

    QString text
        = QStringLiteral("Version: ") + version.toString() + QStringLiteral(", ") + buildDate;
    if (version.minor() % 2 == 1)
        text += QLatin1Char('\n') + tr("Pre-Release evaluation version");
    m_labelVersion->setText(text);
}
