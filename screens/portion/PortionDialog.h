#pragma once

#include <QDialog>

class PortionControls;
class Tally;
class WindowRegistry;

// 「量を入力…」 from a photograph's menu: a factor typed (and the broth
// choice where it applies), refused beside the field as in the search, and
// on 「記録」 every row the photograph counts, counted with it. Deletes
// itself when closed.
class PortionDialog final : public QDialog
{
    Q_OBJECT
public:
    PortionDialog(QWidget *photograph, const QString &dishName, bool brothApplies, WindowRegistry &windows,
                  Tally &tally);

    static constexpr const char *ObjectName = "portionDialog";

private:
    void count();

    QString m_dishName;
    WindowRegistry &m_windows;
    Tally &m_tally;
    PortionControls *m_portion;
};
