// Where the data tests find the source tree and the program folder.
#pragma once

#include <QByteArrayView>
#include <QString>

// The source tree ("STAFFORA_SOURCE_DIR") or the staged program folder ("STAFFORA_STAGE_DIR")
// this build was configured with.
inline QString test_dir(const char* which) {
    return QString::fromUtf8(QByteArrayView(which) == "STAFFORA_STAGE_DIR" ? STAFFORA_TEST_STAGE_DIR
                                                                          : STAFFORA_TEST_SOURCE_DIR);
}
