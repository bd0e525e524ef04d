#include "default_wb.h"
#include "new_D_icode.h"
#include "new_M_valA.h"

#include <gtest/gtest.h>

#include <cstddef>

extern "C" int c_signal_sum(void);
extern "C" pipe_ptr* c_state_handles[5];

namespace {

// Every record pointer set to a fresh record, and put back afterwards so tests stay independent.
class Signals : public ::testing::Test {
protected:
    void SetUp() override {
        mem_wb_curr = &mem_wb;
        if_id_next = &if_id;
        id_ex_curr = &id_ex;
    }
    void TearDown() override {
        mem_wb_curr = nullptr;
        if_id_next = nullptr;
        id_ex_curr = nullptr;
    }
    mem_wb_rec mem_wb{};
    if_id_rec if_id{};
    id_ex_rec id_ex{};
};

TEST_F(Signals, EachSignalReturnsItsOwnField) {
    // Distinct values everywhere, so a signal reading a neighbouring field is caught.
    mem_wb = {-11, -123456789, 2147483647, 6, 7};
    if_id = {9, 1, 2, 3, 44, 55};
    id_ex = {-21, -22, INT32_MIN, -24, 1, 2, 3, 4};

    EXPECT_EQ(gen_w_dstE(), 6);
    EXPECT_EQ(gen_w_valE(), -123456789);
    EXPECT_EQ(gen_w_dstM(), 7);
    EXPECT_EQ(gen_w_valM(), 2147483647);
    EXPECT_EQ(gen_new_D_icode(), 9);
    EXPECT_EQ(gen_new_M_valA(), INT32_MIN);
    EXPECT_EQ(c_signal_sum(), 6 - 123456789 + 7 + 2147483647 + 9 + INT32_MIN);
}

TEST_F(Signals, ByteFieldsComeBackZeroExtended) {
    for (int value : {128, 254, 255}) {
        SCOPED_TRACE(value);
        mem_wb.dstE = static_cast<uint8_t>(value);
        mem_wb.dstM = static_cast<uint8_t>(value);
        if_id.icode = static_cast<uint8_t>(value);
        EXPECT_EQ(gen_w_dstE(), value);
        EXPECT_EQ(gen_w_dstM(), value);
        EXPECT_EQ(gen_new_D_icode(), value);
    }
}

TEST_F(Signals, SignalsFollowTheirPointers) {
    mem_wb_rec other_mem_wb{0, 100, 200, 10, 11};
    if_id_rec other_if_id{5, 0, 0, 0, 0, 0};
    id_ex_rec other_id_ex{0, 0, 300, 0, 0, 0, 0, 0};
    mem_wb = {0, 1, 2, 3, 4};
    if_id.icode = 1;
    id_ex.valA = 3;
    ASSERT_EQ(gen_w_valE(), 1);
    ASSERT_EQ(gen_new_D_icode(), 1);
    ASSERT_EQ(gen_new_M_valA(), 3);

    mem_wb_curr = &other_mem_wb;
    if_id_next = &other_if_id;
    id_ex_curr = &other_id_ex;
    EXPECT_EQ(gen_w_dstE(), 10);
    EXPECT_EQ(gen_w_valE(), 100);
    EXPECT_EQ(gen_w_dstM(), 11);
    EXPECT_EQ(gen_w_valM(), 200);
    EXPECT_EQ(gen_new_D_icode(), 5);
    EXPECT_EQ(gen_new_M_valA(), 300);

    // The record is read at each call, not remembered.
    other_if_id.icode = 6;
    EXPECT_EQ(gen_new_D_icode(), 6);
    if_id_next = &if_id;
    EXPECT_EQ(gen_new_D_icode(), 1);
}

TEST(PipelineRecords, FieldsSitWhereTheCycleLoopWritesThem) {
    EXPECT_EQ(offsetof(mem_wb_rec, valE), 4u);
    EXPECT_EQ(offsetof(mem_wb_rec, valM), 8u);
    EXPECT_EQ(offsetof(mem_wb_rec, dstE), 12u);
    EXPECT_EQ(offsetof(mem_wb_rec, dstM), 13u);
    EXPECT_EQ(offsetof(if_id_rec, icode), 0u);
    EXPECT_EQ(offsetof(id_ex_rec, valA), 8u);
}

TEST(PipelineRecords, StateHandlesAreSharedVariables) {
    // C and C++ sides must name the same five variables.
    pipe_ptr* handles[5] = {&pc_state, &if_id_state, &id_ex_state, &ex_mem_state, &mem_wb_state};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(c_state_handles[i], handles[i]) << i;
}

}  // namespace
