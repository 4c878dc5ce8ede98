// The version form: the program's name, its version and a contact line.  OK
// hides it and has the board redrawn, as the colour dialog's OK does.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <functional>

namespace masume {

class TForm2 : public QDialog {
    Q_OBJECT
public:
    TForm2(std::function<void()> refresh, QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* BitBtn1;

public slots:
    void F2Create();
    void BitBtn1Click();

private:
    std::function<void()> refresh_;
};

}  // namespace masume
