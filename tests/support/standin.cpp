// A stand-in for a program of the game directory: it starts, and reads keys until the script ends.
#include "cardkit.h"

int main() {
  for (;;) platform::read_key();
}
