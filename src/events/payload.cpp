/*
 * Appends the parts of a payload whose size varies, and hands its bytes back in order under a
 * bounds check.
 */
#include "events/payload.h"

#include <stdexcept>

namespace simple {

mem_ostream& mem_ostream::operator<<(std::string_view text) {
  *this << static_cast<uint32_t>(text.size());
  bytes_ += text;
  return *this;
}

mem_ostream& mem_ostream::operator<<(const engine::Object* object) {
  return *this << (object ? object->handle() : engine::ObjectHandle{});
}

mem_ostream& mem_ostream::operator<<(const mem_ostream& other) {
  bytes_ += other.bytes_;
  return *this;
}

void mem_istream::read(std::string& text) {
  const auto length = read<int32_t>();
  text.clear();
  // An empty text must not reach `take`, which throws at the end of the payload even for zero
  // bytes.
  if (length > 0) read(text, length);
}

std::string_view mem_istream::take(size_t count) {
  if (empty() || count > bytes_.size() - position_) throw std::runtime_error("Premature end of array!");
  position_ += count;
  return std::string_view(bytes_).substr(position_ - count, count);
}

}  // namespace simple
