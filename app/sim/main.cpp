// zelmor-sim: runs the real game headless from a command script.
int main() { return 0; }  // the command reader arrives with the game's start-up
