// The state machine's order of calls, with recording states, and the factory's classes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DropPieceState.h"
#include "Game.h"
#include "GameData.h"
#include "GameOverState.h"
#include "GameState.h"
#include "GameStateFactory.h"
#include "GameStateMachine.h"
#include "InitGameState.h"
#include "LinesRemoveAnimationState.h"
#include "PauseState.h"
#include "RemoveLinesState.h"
#include "SetNextPieceState.h"
#include "SetupState.h"
#include "TitleScreenState.h"

namespace {

std::vector<std::string> calls;
int serial = 0;
// When set, the state of this id asks for `followUp` from its execute().
int switchingState = -1;
GameStates followUp = StateTitleScreen;

class RecordingState : public GameState {
public:
    RecordingState(GameStateMachine* machine, GameStates id)
        : GameState(machine), m_name(std::to_string(id) + "#" + std::to_string(++serial)) {
        calls.push_back("create " + m_name);
    }
    ~RecordingState() override { calls.push_back("delete " + m_name); }
    void enter() override {
        bool installed = stateMachine()->currentState() == this;
        calls.push_back("enter " + m_name + (installed ? "" : " (not current)"));
    }
    void execute() override {
        calls.push_back("execute " + m_name);
        if (stateMachine()->currentStateId() == switchingState) {
            stateMachine()->setNextState(followUp);
            return;  // this object no longer exists
        }
    }
    void exit() override { calls.push_back("exit " + m_name); }

private:
    std::string m_name;
};

GameState* recordingCreator(GameStates id, GameStateMachine* machine) {
    // The new id is recorded before the state is made; the old state is gone by then.
    calls.push_back("id " + std::to_string(machine->currentStateId()) +
                    (machine->currentState() == nullptr ? "" : " (old state still set)"));
    return new RecordingState(machine, id);
}

class StateMachine : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        serial = 0;
        switchingState = -1;
    }
    GameData data;
    Game game{&data};
};

TEST_F(StateMachine, StartsWithoutAStateAndExecutesNothing) {
    GameStateMachine machine(&game, recordingCreator);
    EXPECT_EQ(machine.currentState(), nullptr);
    machine.execute();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(machine.game(), &game);
    EXPECT_EQ(machine.data(), &data);
}

TEST_F(StateMachine, ChangesExitDeleteRecordCreateAndEnterInThatOrder) {
    GameStateMachine machine(&game, recordingCreator);
    machine.setNextState(StateSetup);
    EXPECT_EQ(calls, (std::vector<std::string>{"id 1", "create 1#1", "enter 1#1"}));
    EXPECT_EQ(machine.currentStateId(), StateSetup);

    calls.clear();
    machine.execute();
    machine.setNextState(StatePause);
    EXPECT_EQ(calls, (std::vector<std::string>{"execute 1#1", "exit 1#1", "delete 1#1", "id 7",
                                               "create 7#2", "enter 7#2"}));
    EXPECT_EQ(machine.currentStateId(), StatePause);

    // The current state asked for again is a new object of its kind.
    calls.clear();
    machine.setNextState(StatePause);
    EXPECT_EQ(calls, (std::vector<std::string>{"exit 7#2", "delete 7#2", "id 7", "create 7#3",
                                               "enter 7#3"}));
}

TEST_F(StateMachine, AStateReplacedFromItsExecuteRunsItsSuccessorNextFrame) {
    GameStateMachine machine(&game, recordingCreator);
    machine.setNextState(StateRemoveLines);
    switchingState = StateRemoveLines;
    followUp = StateSetNextPiece;
    calls.clear();
    machine.execute();
    EXPECT_EQ(calls, (std::vector<std::string>{"execute 5#1", "exit 5#1", "delete 5#1", "id 6",
                                               "create 6#2", "enter 6#2"}));
    calls.clear();
    machine.execute();
    EXPECT_EQ(calls, (std::vector<std::string>{"execute 6#2"}));
}

TEST_F(StateMachine, DestroyingTheMachineDeletesTheStateWithoutExit) {
    {
        GameStateMachine machine(&game, recordingCreator);
        machine.setNextState(StateDropPiece);
        calls.clear();
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"delete 3#1"}));
}

TEST_F(StateMachine, StatesReachTheMachineTheGameAndItsData) {
    GameStateMachine machine(&game, recordingCreator);
    machine.setNextState(StateTitleScreen);
    GameState* state = machine.currentState();
    EXPECT_EQ(state->stateMachine(), &machine);
    EXPECT_EQ(state->game(), &game);
    EXPECT_EQ(state->data(), &data);
}

TEST_F(StateMachine, TheFactoryMakesTheClassOfEveryId) {
    GameStateMachine machine(&game);
    auto make = [&](GameStates id) {
        return std::unique_ptr<GameState>(GameStateFactory::create(id, &machine));
    };
    EXPECT_NE(dynamic_cast<TitleScreenState*>(make(StateTitleScreen).get()), nullptr);
    EXPECT_NE(dynamic_cast<SetupState*>(make(StateSetup).get()), nullptr);
    EXPECT_NE(dynamic_cast<InitGameState*>(make(StateInitGame).get()), nullptr);
    EXPECT_NE(dynamic_cast<DropPieceState*>(make(StateDropPiece).get()), nullptr);
    EXPECT_NE(dynamic_cast<LinesRemoveAnimationState*>(make(StateLinesRemoveAnimation).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<RemoveLinesState*>(make(StateRemoveLines).get()), nullptr);
    EXPECT_NE(dynamic_cast<SetNextPieceState*>(make(StateSetNextPiece).get()), nullptr);
    EXPECT_NE(dynamic_cast<PauseState*>(make(StatePause).get()), nullptr);
    EXPECT_NE(dynamic_cast<GameOverState*>(make(StateGameOver).get()), nullptr);
    EXPECT_EQ(make(static_cast<GameStates>(9)), nullptr);
    EXPECT_EQ(make(static_cast<GameStates>(-1)), nullptr);
    EXPECT_EQ(make(StatePause)->stateMachine(), &machine);
}

}  // namespace
