/*
 * Opens an address only when the allow-list check passes and a strict parse gives a valid address
 * with a host, then hands it to the desktop.
 */
#include "platform/web.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/core/web_address.h"

namespace staffora {

bool open_web_address(const QString& url) {
    if (!is_web_address_allowed(url.toStdString())) return false;
    const QUrl address(url, QUrl::StrictMode);
    if (!address.isValid() || address.host().isEmpty()) return false;
    return QDesktopServices::openUrl(address);
}

}  // namespace staffora
