/*
 * Turns PNG and JPEG files into a block of RGBA pixels in main memory, changes such pixels in
 * place and writes them out as PNG. Loading runs in two stages: the size is read from the file's
 * header by hand and checked, and then SDL_image decodes the file. A picture with a side out of
 * range is thus turned away before memory is taken for its pixels. Failures come back as an empty
 * optional or false.
 */
#include "engine/render/image.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string_view>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The length is spelled out because the text holds zero bytes, at which a plain literal would end.
// It takes in the start of the first chunk, so the width comes right after it.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::string_view kJpegStart = "\xff\xd8";

/// The codecs' set-up is not safe to race, so it is done once here and not by the first load.
void startCodecs() {
  [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

// On success the stream stands just past `expected`. Clearing it first matters for the second
// format tried: a file shorter than the first start leaves the stream failed, and seeking would
// not undo that.
bool skipStart(std::istream& in, std::string_view expected) {
  std::string start(expected.size(), '\0');
  in.clear();
  in.seekg(0).read(start.data(), std::ssize(start));
  return in && start == expected;
}

// Past the end of the file the bytes are meaningless and the stream is left failed, so callers
// must check it before they use the number. The bytes 00 00 01 00 give 256.
int readBigEndian(std::istream& in, int bytes) {
  uint32_t value = 0;
  while (bytes-- > 0) value = value << 8 | static_cast<uint8_t>(in.get());
  return static_cast<int>(value);
}

PixelSize readPngSize(std::istream& in) {
  // Braces evaluate from left to right, so the width is read before the height, as the file has
  // them.
  return {readBigEndian(in, 4), readBigEndian(in, 4)};
}

/// Skips segments up to the start of the frame.
PixelSize readJpegSize(std::istream& in) {
  constexpr int kMarker = 0xff, kBaselineFrame = 0xc0, kProgressiveFrame = 0xc2;
  while (in.get() == kMarker) {
    while (in.peek() == kMarker) in.ignore();
    const int kind = in.get();
    const int length = readBigEndian(in, 2);
    // This segment gives the height before the width, hence the local for the height.
    if (kind >= kBaselineFrame && kind <= kProgressiveFrame) {
      in.ignore();  // The sample precision.
      const int height = readBigEndian(in, 2);
      return {readBigEndian(in, 2), height};
    }
    // The length counts its own two bytes, which are read already: a length of 16 leaves 14 to
    // skip.
    in.ignore(std::max(length - 2, 0));
  }
  return {};
}

}  // namespace

Image::Image(PixelSize size, Color fill) : size_(size), pixels_(static_cast<size_t>(size.width) * size.height, fill) {}

std::optional<PixelSize> Image::readSize(const std::filesystem::path& file) {
  std::ifstream in{file, std::ios::binary};
  PixelSize size;
  if (skipStart(in, kPngStart)) {
    size = readPngSize(in);
  } else if (skipStart(in, kJpegStart)) {
    size = readJpegSize(in);
  }
  // The size is still 0 x 0 when neither start matched or no frame was found, and negative when a
  // PNG number overflows `int`; the lower bound catches both.
  const auto [shorter, longer] = std::minmax(size.width, size.height);
  if (!in || shorter < 1 || longer > kMaxSide) return std::nullopt;
  return size;
}

std::optional<Image> Image::load(const std::filesystem::path& file) {
  if (!readSize(file)) return std::nullopt;
  startCodecs();
  const Surface decoded{IMG_Load(file.c_str()), SDL_FreeSurface};
  if (!decoded) return std::nullopt;
  // Puts every decoded format into bytes of red, green, blue and alpha, so that rows can be copied
  // straight onto `Color`.
  const Surface rgba{SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
  if (!rgba) return std::nullopt;

  Image image{{rgba->w, rgba->h}, kTransparent};
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are `pitch` bytes apart, which may be more than their pixels take up, so they are
    // copied one at a time.
    const auto* row = static_cast<const char*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
    std::copy_n(reinterpret_cast<const Color*>(row), rgba->w, &image.at(0, y));
  }
  return image;
}

std::optional<Image> Image::loadPremultiplied(const std::filesystem::path& file) {
  auto image = load(file);
  if (image) image->premultiplyAlpha();
  return image;
}

void Image::premultiplyAlpha() {
  for (Color& pixel : pixels_) {
    if (pixel.a != 255) pixel = pixel * Color{pixel.a, pixel.a, pixel.a, 255};
  }
}

void Image::flipVertically() {
  // The middle row of an odd height stays where it is.
  for (int top = 0, bottom = size_.height - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(&at(0, top), &at(0, top) + size_.width, &at(0, bottom));
  }
}

bool Image::savePng(const std::filesystem::path& file) const {
  std::error_code ignored;
  // A folder that cannot be made shows up as a failed save below.
  std::filesystem::create_directories(file.parent_path(), ignored);
  startCodecs();
  const int pitch = size_.width * static_cast<int>(sizeof(Color));
  // The surface borrows the pixels and does not free them. SDL asks for a mutable pointer, though
  // saving just reads.
  const Surface surface{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(data()), size_.width, size_.height, 32,
                                                           pitch, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface};
  return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace engine
