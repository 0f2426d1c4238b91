#include "platform/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QLockFile>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace staffora {

namespace {

constexpr int kConnectMs = 300;
const QByteArray kActivateMessage = QByteArrayLiteral("activate\n");

QString user_id() {
#ifdef Q_OS_UNIX
    return QString::number(::getuid());
#else
    return qEnvironmentVariable("USERNAME");
#endif
}

// Reads what a second start sent and signals once the whole request has arrived.
void read_request(QLocalSocket* socket, SingleInstance* owner) {
    if (socket->bytesAvailable() < kActivateMessage.size()) return;
    const QByteArray message = socket->read(kActivateMessage.size());
    if (message == kActivateMessage) emit owner->activation_requested();
    socket->disconnectFromServer();
}

}  // namespace

SingleInstance::SingleInstance(QString key, QObject* parent)
    : QObject(parent),
      key_(std::move(key)),
      lock_(std::make_unique<QLockFile>(QDir::temp().filePath(key_ + QStringLiteral(".lock")))) {
    // The lock is stale only when the process that took it has gone, never by age.
    lock_->setStaleLockTime(0);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::accept_connections);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::key_for(const QString& program_folder) {
    const QString folder = QDir(program_folder).absolutePath();
    const QByteArray hash = QCryptographicHash::hash(
        (user_id() + QLatin1Char('|') + folder).toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("staffora-") + QString::fromLatin1(hash.toHex().left(24));
}

bool SingleInstance::try_become_primary() {
    // The lock decides, so two starts at the same moment cannot both win; a lock left by a
    // crashed copy is taken over.
    if (!lock_->tryLock(0)) {
        if (lock_->error() == QLockFile::LockFailedError) return false;
        // No lock file can be made at all (unwritable temporary folder): the socket decides.
        if (answers_on_key()) return false;
    }
    if (server_.listen(key_)) return true;
    // Nobody else holds the lock, so whatever holds the socket name is left over from a crash.
    QLocalServer::removeServer(key_);
    // Even if listening still fails, the program runs: a missing guard beats refusing to start.
    server_.listen(key_);
    return true;
}

bool SingleInstance::answers_on_key() const {
    QLocalSocket probe;
    probe.connectToServer(key_);
    if (!probe.waitForConnected(kConnectMs)) return false;
    probe.disconnectFromServer();
    return true;
}

bool SingleInstance::notify_primary() {
    QLocalSocket socket;
    socket.connectToServer(key_);
    if (!socket.waitForConnected(kConnectMs)) return false;
    socket.write(kActivateMessage);
    const bool sent = socket.waitForBytesWritten(kConnectMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(kConnectMs);
    return sent;
}

void SingleInstance::accept_connections() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this,
                [socket, this] { read_request(socket, this); });
        read_request(socket, this);
    }
}

}  // namespace staffora
