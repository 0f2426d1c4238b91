#pragma once
// The help viewer: one window per help title showing an HTML help file from the program folder,
// with working in-page links and Back, brought to the front when opened again.
#include <QObject>
#include <QPointer>
#include <QString>
#include <map>

class QTextBrowser;
class QUrl;
class QWidget;

namespace staffora {

inline constexpr const char* kStafforaHelpTitle = "Staffora Help";
inline constexpr const char* kStafforaHelpFile = "zelka.hlp";
inline constexpr const char* kTermsHelpTitle = "Staffora Terms Help";
inline constexpr const char* kTermsHelpFile = "terms.hlp";

class HelpViewer final : public QObject {
    Q_OBJECT
public:
    // Help files are looked up by name in `program_folder`.
    explicit HelpViewer(QString program_folder, QObject* parent = nullptr);
    ~HelpViewer() override;

    // Brings the window with this title to the front, or opens it showing `file_name`.
    void show(const QString& title, const QString& file_name);
    // The program's help ("Staffora Help", zelka.hlp) and the musical terms help.
    void show_staffora_help() {
        show(QString::fromLatin1(kStafforaHelpTitle), QString::fromLatin1(kStafforaHelpFile));
    }
    void show_terms_help() {
        show(QString::fromLatin1(kTermsHelpTitle), QString::fromLatin1(kTermsHelpFile));
    }
    // Closes every open help window (end of session).
    void close_all();

    // The window with this title, or nullptr when it was never opened.
    QWidget* window(const QString& title) const;
    // The text view of the window with this title, or nullptr.
    QTextBrowser* browser(const QString& title) const;

private:
    struct Viewer {
        QPointer<QWidget> window;
        QTextBrowser* browser = nullptr;
    };
    Viewer make_viewer(const QString& title);
    void load(QTextBrowser* browser, const QString& file_name);
    void follow_link(QTextBrowser* browser, const QUrl& link);

    QString folder_;
    std::map<QString, Viewer> viewers_;
};

}  // namespace staffora
