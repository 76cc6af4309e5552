#pragma once
// A store on the fault-injecting file layer, with the disk's room given back
// after each test so that the next one starts on a roomy disk.

#include "tests/engine/storage/StoreFixture.h"
#include "tests/faults/storage/FaultVfs.h"

namespace testing_support {

class FaultVfsStoreFixture : public StoreFixture {
protected:
    void SetUp() override {
        faults::FaultVfs::install();
        StoreFixture::SetUp();
    }
    void TearDown() override {
        faults::FaultVfs::limitSpace("", -1);
        StoreFixture::TearDown();
    }
};

}  // namespace testing_support
