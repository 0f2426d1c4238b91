// Where the data tests find the source tree and the program folder.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <cstdlib>

// The folder named by the environment variable ("STAFFORA_SOURCE_DIR" or "STAFFORA_STAGE_DIR"),
// or the one this build was configured with when the variable is not set.
inline QString test_dir(const char* variable) {
    const char* value = std::getenv(variable);
    if (value && *value) return QString::fromLocal8Bit(value);
    return QString::fromUtf8(QByteArrayView(variable) == "STAFFORA_STAGE_DIR"
                                 ? STAFFORA_CONFIGURED_STAGE_DIR
                                 : STAFFORA_CONFIGURED_SOURCE_DIR);
}
