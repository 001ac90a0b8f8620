// Reading and writing picture files (PNG, JPEG) through SDL_image, which is loaded at the first
// picture rather than with the program: with the codecs it brings (TIFF, WebP, JPEG and theirs)
// it is seven libraries, and a simulator run that shoots nothing reads and writes no picture.
// The failures say why through SDL_GetError, as SDL_image's own do.
#pragma once

struct SDL_Surface;

namespace eng::pictures {

SDL_Surface* load(const char* file);  // null when it cannot be read
bool savePng(SDL_Surface* picture, const char* file);
bool saveJpeg(SDL_Surface* picture, const char* file, int quality);

}  // namespace eng::pictures
