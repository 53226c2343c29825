#pragma once

#include <QFont>
#include <QString>

class QLabel;
class QWidget;

// The diary's faces: its text, and the bold one of headings and of the
// buttons under the entries. Its parts share them so that they look one.
namespace DiaryLook {

QFont windowFont();
QFont headingFont();
QLabel *heading(const QString &text, QWidget *parent);

}  // namespace DiaryLook
