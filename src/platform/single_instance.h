#pragma once
#include <memory>
// One running copy per user and install: the first start listens on a local socket, a second
// start finds it, asks it to come to the front and ends without touching any program file.
#include <QLocalServer>
#include <QObject>
#include <QString>

class QLockFile;

namespace staffora {

class SingleInstance final : public QObject {
    Q_OBJECT
public:
    // `key` names the local socket; use key_for() so users and installs do not meet.
    explicit SingleInstance(QString key, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The socket name for this user and this program folder.
    static QString key_for(const QString& program_folder);

    // True when no other instance answers on the key; this one then listens for others.
    // A socket left behind by a crashed instance is removed and taken over.
    bool try_become_primary();
    // Asks the running instance to come to the front; false when it could not be reached.
    bool notify_primary();

    const QString& key() const { return key_; }

signals:
    // Another start asked this (primary) instance to raise and activate its main window.
    void activation_requested();

private:
    void accept_connections();
    // True when a running copy accepts a connection on the key.
    bool answers_on_key() const;

    QString key_;
    std::unique_ptr<QLockFile> lock_;  // held for the whole run by the running copy
    QLocalServer server_;
};

}  // namespace staffora
