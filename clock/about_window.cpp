/*
 * Builds a fixed-size dialog: a banner picture with the version laid over it, a read-only
 * description and a button that accepts the dialog. The constructor does all the work and takes
 * its text from the static Description(), which can be called without a window.
 */
#include "about_window.h"

#include "pictures.h"

#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

AboutWindow::AboutWindow()
    : QDialog(nullptr, Qt::Window | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , description_(new QPlainTextEdit(this))
    , closeButton_(new QPushButton(QStringLiteral("确定(&X)"), this))
{
    setWindowTitle(QStringLiteral("关于多功能Zorvane"));
    setAutoFillBackground(true);
    // palette() gives a copy, so the white reaches the window only through setPalette.
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);

    auto* banner = new QLabel(this);
    banner->setFixedSize(336, 72);
    banner->setPixmap(QPixmap::fromImage(AboutBanner()));
    // A child of the banner, outside the layout, so its position counts from the banner's corner:
    // 250 of 336 pixels across, 50 of 72 down.
    auto* version = new QLabel(QStringLiteral("版本：3.02"), banner);
    version->setAttribute(Qt::WA_TranslucentBackground);
    version->move(250, 50);

    description_->setReadOnly(true);
    description_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    description_->setFixedSize(336, 150);
    description_->setPlainText(Description());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(banner);
    layout->addWidget(description_);
    layout->addWidget(closeButton_, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);
}

QString AboutWindow::Description()
{
    return QStringLiteral(
               "    说明:多功能Zorvane 是一个放在桌面上的指针时钟。它可以换皮肤、调大小和透明度，"
               "保持在最前或镶嵌到桌面；右键单击钟面或托盘图标打开菜单。它能整点报时、按时闹铃、"
               "定时关机或休眠，按时提醒备忘事项，显示带农历和世界时间的数字时钟，并打开公历和农历"
               "月历。"
               "皮肤、闹铃、备忘录和时区在\"设置\"程序中设定，它也能从互联网时间服务器校准电脑的时"
               "间。\n")
        + kProjectAddress;
}
