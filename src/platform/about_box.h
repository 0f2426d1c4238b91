#pragma once
// The about box ("helpAbout"): created once, then hidden and shown again as often as asked.
#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace staffora {

class AboutBox final : public QDialog {
    Q_OBJECT
public:
    // `os_text` is the operating-system line shown under the rule.
    explicit AboutBox(const QString& os_text, QWidget* parent = nullptr);

    // Shows the box modally until OK (or any other close) hides it.
    void show_modal();

    QPushButton* ok_button() const { return ok_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPushButton* ok_;
};

}  // namespace staffora
