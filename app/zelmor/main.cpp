// The desktop game: a window, the real game, 30 frames a second.
int main() { return 0; }  // the window arrives with the desktop backend
