// GBK <-> UTF-8 through the C library's iconv, whose "GBK" is code page 936
// (0x80 is the euro sign). iconv stops at the first sequence it cannot
// convert; both directions then put a stand-in character in its place, step
// over it and go on, so the rest of the text is never lost.
#include "runtime/GbkCodec.h"

#include <cerrno>
#include <cstddef>
#include <iconv.h>

namespace {

constexpr char kReplacementCharacterUtf8[] = "\xEF\xBF\xBD"; // U+FFFD
constexpr char kUnrepresentableInGbk = '?';
constexpr std::size_t kChunkSize = 4096;

// One conversion descriptor per direction and thread: opening one loads the
// converter, which is too slow to repeat for every cell of a long list.
class Converter {
public:
    Converter(const char* to, const char* from) : descriptor_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (IsOpen())
            iconv_close(descriptor_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool IsOpen() const { return descriptor_ != reinterpret_cast<iconv_t>(-1); }

    // Converts input into output until all of it is converted or iconv
    // stops; gives the number of input bytes consumed and leaves errno as
    // iconv left it (0 when all was converted).
    std::size_t ConvertSome(const std::string& input, std::size_t from, std::string& output)
    {
        char* in = const_cast<char*>(input.data()) + from;
        std::size_t inLeft = input.size() - from;
        char buffer[kChunkSize];
        errno = 0;
        while (inLeft > 0) {
            char* out = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t result = iconv(descriptor_, &in, &inLeft, &out, &outLeft);
            output.append(buffer, static_cast<std::size_t>(out - buffer));
            if (result == static_cast<std::size_t>(-1) && errno != E2BIG)
                break;
            errno = 0;
        }
        return input.size() - from - inLeft;
    }

    void ResetState() { iconv(descriptor_, nullptr, nullptr, nullptr, nullptr); }

private:
    iconv_t descriptor_;
};

// Bytes of an unconvertible GBK sequence to step over: a lead byte takes a
// following non-ASCII byte with it, while an ASCII byte after it stays, so
// that a broken character never swallows a letter or a separator.
std::size_t InvalidGbkLength(const std::string& text, std::size_t index)
{
    const bool highByteFollows = index + 1 < text.size() && static_cast<unsigned char>(text[index + 1]) >= 0x80;
    if (IsGbkLeadByte(static_cast<unsigned char>(text[index])) && highByteFollows)
        return 2;
    return 1;
}

// Bytes of the UTF-8 sequence at index that GBK cannot take: a whole
// character, or a cut-off one with the continuation bytes it has, so that each
// becomes one '?'.
std::size_t InvalidUtf8Length(const std::string& text, std::size_t index)
{
    const auto lead = static_cast<unsigned char>(text[index]);
    std::size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    std::size_t taken = 1;
    while (taken < length && index + taken < text.size()
           && (static_cast<unsigned char>(text[index + taken]) & 0xC0) == 0x80)
        ++taken;
    return taken;
}

template <typename InvalidLength>
std::string ConvertAll(Converter& converter, const std::string& input, const std::string& standIn,
                       InvalidLength invalidLength)
{
    std::string output;
    output.reserve(input.size() * 3 / 2);
    if (!converter.IsOpen())
        return output;
    converter.ResetState();
    std::size_t index = 0;
    while (index < input.size()) {
        index += converter.ConvertSome(input, index, output);
        if (index >= input.size())
            break;
        // EILSEQ (cannot convert) or EINVAL (cut off at the end): one stand-in.
        output += standIn;
        index += invalidLength(input, index);
        converter.ResetState();
    }
    return output;
}

} // namespace

std::string GbkToUtf8(const Text& gbk)
{
    thread_local Converter converter("UTF-8", "GBK");
    return ConvertAll(converter, gbk, kReplacementCharacterUtf8, InvalidGbkLength);
}

Text Utf8ToGbk(const std::string& utf8)
{
    thread_local Converter converter("GBK", "UTF-8");
    return ConvertAll(converter, utf8, std::string(1, kUnrepresentableInGbk), InvalidUtf8Length);
}
