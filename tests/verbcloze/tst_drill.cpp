#include "learner.h"
#include "testmain.h"

class ClozeDrillTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
};

ZIRMO_TEST_CLASS(ClozeDrillTest)
#include "tst_drill.moc"
