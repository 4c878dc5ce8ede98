// The version dialog: the program's name, its version and a contact line.
// OK hides it and asks for the board to be redrawn, as the colour dialog's
// OK does.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <functional>

namespace masume {

class VersionDialog : public QDialog {
    Q_OBJECT
public:
    explicit VersionDialog(std::function<void()> requestRefresh, QWidget* parent = nullptr);

    QLabel* nameLabel;
    QLabel* versionLabel;
    QLabel* contactLabel;
    QPushButton* okButton;

public slots:
    void Accept();

protected:
    void changeEvent(QEvent* e) override;

private:
    void RetranslateUi();
    // Every control centred in the 182-pixel outer width, and the height
    // 50 pixels below the button.
    void CentreControls();

    std::function<void()> requestRefresh_;
};

}  // namespace masume
