// The floor the window back end is measured against: a bare SDL program that opens a window of
// the same size through the same plain window surface, shows one frame and sleeps until it is
// closed. Usage: bare_sdl_window WIDTH HEIGHT
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

int main(int argc, char** argv) {
  const int width = argc > 2 ? std::atoi(argv[1]) : 1280;
  const int height = argc > 2 ? std::atoi(argv[2]) : 960;
  // The same settings as the window back end: no OpenGL, the screen saver left alone.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", 0, 0, width, height, SDL_WINDOW_RESIZABLE);
  if (window == nullptr) return 1;
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0xAA));
  SDL_UpdateWindowSurface(window);
  // The same first-frame mark as the window back end's.
  if (const char* file = std::getenv("CARDKIT_BENCH_FIRST_FRAME")) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    if (std::FILE* out = std::fopen(file, "a")) {
      std::fprintf(out, "%lld\n",
                   static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000);
      std::fclose(out);
    }
  }
  SDL_Event event;
  while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
  }
  SDL_Quit();
  return 0;
}
