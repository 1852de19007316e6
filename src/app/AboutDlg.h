#pragma once

#include <QDialog>

// "About Kelvara": the program's icon and version, the machine's physical
// memory and the free space of the current folder's file system.
class CAboutDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};
