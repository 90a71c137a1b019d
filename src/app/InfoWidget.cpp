// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/InfoWidget.h"

#include "app/startUp.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QTextBrowser>
#include <QTimer>

InfoWidget::InfoWidget(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    registerShellResources();
    setObjectName(QStringLiteral("InfoWidget"));
    resize(500, 190);
    setMinimumSize(500, 190);
    setMaximumSize(500, 202);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Form"));
    auto* layout = new QGridLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* frameBg = new QFrame(this);
    frameBg->setObjectName(QStringLiteral("frameBg"));
    frameBg->setFrameShape(QFrame::StyledPanel);
    frameBg->setFrameShadow(QFrame::Raised);
    frameBg->setStyleSheet(QStringLiteral("QFrame#frameBg { background-image: url(%1); "
                                          "background-attachment: fixed; padding: 10px; "
                                          "padding-right: 10px; padding-bottom: 30px; }")
                               .arg(outlinePicture()));
    layout->addWidget(frameBg, 0, 0);
    auto* frameLayout = new QGridLayout(frameBg);
    m_label = new QLabel(frameBg);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setMaximumSize(64, 64);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setPixmap(
        QPixmap(QStringLiteral(":/common/Resources/common/information_white_64x64.png")));
    frameLayout->addWidget(m_label, 1, 0);
    m_textBrowser = new QTextBrowser(frameBg);
    m_textBrowser->setObjectName(QStringLiteral("textBrowser"));
    m_textBrowser->setFrameShape(QFrame::NoFrame);
    m_textBrowser->setStyleSheet(QStringLiteral("QFrame { background: black; }"));
    frameLayout->addWidget(m_textBrowser, 1, 1, 1, 2);
}

QString InfoWidget::outlinePicture()
{
    return QStringLiteral(":/tovimark/Resources/tovimark/message_widget_500x190.png");
}

void InfoWidget::showMessage(const QString& html, int kind, const QWidget* anchor)
{
    m_textBrowser->setHtml(html);
    switch (kind) {
    case Warning:
        m_label->setPixmap(
            QPixmap(QStringLiteral(":/common/Resources/common/sign_warning_white_64x64.png")));
        break;
    case Information:
        m_label->setPixmap(
            QPixmap(QStringLiteral(":/common/Resources/common/information_white_64x64.png")));
        break;
    default:
        m_label->setPixmap(QPixmap());
        break;
    }
    // Shown first, so that the move places the window frame the platform has given it.
    show();
    if (anchor) {
        const QPoint topLeft = anchor->mapToGlobal(QPoint(0, 0));
        move(topLeft + QPoint(anchor->width() - width(), -height()));
    }
    QTimer::singleShot(displayTime, this, &QWidget::hide);
}
