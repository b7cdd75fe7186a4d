#include "postgres_cluster.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// The PostgreSQL cluster, if a test started one, goes with the test program.
class ClusterEnvironment : public ::testing::Environment {
public:
    void TearDown() override { torlin::server::testing::PostgresCluster::stopShared(); }
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new ClusterEnvironment);
    return RUN_ALL_TESTS();
}
