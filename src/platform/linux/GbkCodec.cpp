// GBK <-> UTF-8 through the C library's iconv, whose "GBK" is code page 936
// (0x80 is the euro sign) and maps no code to or from the Private Use Area. iconv stops at the
// first sequence it cannot convert; both directions then put a stand-in
// character in its place, step over it and go on, so the rest of the text is
// never lost. Rules shared with the Windows side: GbkCodec.h.
#include "platform/GbkCodec.h"

#include <iconv.h>
#include <cerrno>

namespace win {

namespace {

constexpr char kReplacementCharacterUtf8[] = "\uFFFD";
constexpr std::size_t kChunkSize = 4096;

// One conversion descriptor per direction and thread: opening one loads the
// converter, which is too slow to repeat for every cell of a long list.
class Converter {
 public:
  Converter(const char* to, const char* from) : descriptor_(iconv_open(to, from)) {}
  ~Converter() {
    if (IsOpen()) iconv_close(descriptor_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool IsOpen() const { return descriptor_ != reinterpret_cast<iconv_t>(-1); }

  // Converts input into output until all of it is converted or iconv
  // stops; gives the number of input bytes consumed.
  std::size_t ConvertSome(std::string_view input, std::size_t from, std::string& output) {
    char* in = const_cast<char*>(input.data()) + from;
    std::size_t inLeft = input.size() - from;
    char buffer[kChunkSize];
    while (inLeft > 0) {
      char* out = buffer;
      std::size_t outLeft = sizeof buffer;
      errno = 0;
      const std::size_t result = iconv(descriptor_, &in, &inLeft, &out, &outLeft);
      output.append(buffer, static_cast<std::size_t>(out - buffer));
      if (result == static_cast<std::size_t>(-1) && errno != E2BIG) break;
    }
    return input.size() - from - inLeft;
  }

  void ResetState() { iconv(descriptor_, nullptr, nullptr, nullptr, nullptr); }

 private:
  iconv_t descriptor_;
};

template <typename InvalidLength>
std::string ConvertAll(Converter& converter, std::string_view input, std::string_view standIn,
                       InvalidLength invalidLength) {
  std::string output;
  output.reserve(input.size() * 3 / 2);
  if (!converter.IsOpen()) return output;
  converter.ResetState();
  std::size_t index = 0;
  while (index < input.size()) {
    index += converter.ConvertSome(input, index, output);
    if (index >= input.size()) break;
    // EILSEQ (cannot convert) or EINVAL (cut off at the end): one stand-in.
    output += standIn;
    index += invalidLength(input, index);
    converter.ResetState();
  }
  return output;
}

}  // namespace

std::string GbkToUtf8(std::string_view gbk) {
  thread_local Converter converter("UTF-8", "GBK");
  return ConvertAll(converter, gbk, kReplacementCharacterUtf8, InvalidGbkLength);
}

std::string Utf8ToGbk(std::string_view utf8) {
  thread_local Converter converter("GBK", "UTF-8");
  return ConvertAll(converter, utf8, std::string_view(&kUnrepresentableInGbk, 1), InvalidUtf8Length);
}

}  // namespace win
