// GameState: one screen or phase of the game, run by the GameStateMachine.
#ifndef STACKER_GAMESTATE_H
#define STACKER_GAMESTATE_H

class Game;
class GameStateMachine;
struct GameData;

class GameState {
public:
    explicit GameState(GameStateMachine* machine);
    virtual ~GameState();
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    virtual void enter() = 0;    // once, right after the state is installed
    virtual void execute() = 0;  // once a frame while current; may ask for the next state
    virtual void exit() = 0;     // once, right before a state change destroys it

    GameStateMachine* stateMachine() const { return m_machine; }
    Game* game() const;
    GameData* data() const;  // all shared game data

private:
    GameStateMachine* const m_machine;  // not owned
};

#endif
