// Defines one global integer, set to zero, and nothing else.
int playtown_game_placeholder = 0;
