// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes StrToInt against a second, deliberately plain reading of the conversion rule,
// on the value and on the failure with its message, and checks that every 32-bit value
// written in each accepted form converts back to itself.
//
// The first byte of an input picks how the rest becomes a text:
//   0: UTF-16 code units, two bytes each, low byte first, so that any unit can occur
//      (NUL, lone surrogates, full-width and Arabic-Indic digits, direction marks);
//   1: one code unit 0 to 255 per byte, so that a seed can be plain ASCII;
//   2: one unit per byte from a small alphabet of the characters the rule looks at and
//      their look-alikes, so that texts close to valid ones are frequent;
//   3: a 32-bit value and a way of writing it, which must convert back to the value.
// ASCII '0' to '3' pick the same modes, so seed files read as "1-2147483648".

#include "StrToInt.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cinttypes>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::int64_t TwoTo31 = std::int64_t{1} << 31;
constexpr std::int64_t TwoTo32 = std::int64_t{1} << 32;

// Mode 2's characters: those of the rule, the letters after F and a full stop, then tab,
// NUL, no-break space, full-width 0 and 5, Arabic-Indic 0 and 3, right-to-left mark,
// minus sign, lone surrogates and byte-order mark.
constexpr char16_t Alphabet[] = {
    u' ', u'+', u'-', u'$', u'x', u'X', u'0', u'1', u'2', u'3', u'4', u'5', u'6', u'7',
    u'8', u'9', u'a', u'b', u'c', u'd', u'e', u'f', u'A', u'B', u'C', u'D', u'E', u'F',
    u'g', u'G', u'.', u'\t', 0x0000, 0x00a0, 0xff10, 0xff15, 0x0660, 0x0663, 0x200f,
    0x2212, 0xd800, 0xdc00, 0xfeff};

[[noreturn]] void Finding(const char *what, const QString &text, const char *detail = "")
{
    std::fprintf(stderr, "StrToIntFuzz: %s %s\ntext as UTF-16 units:", what, detail);
    for (QChar c : text)
        std::fprintf(stderr, " %04x", c.unicode());
    std::fprintf(stderr, "\n");
    __builtin_trap();
}

bool At(std::u16string_view s, std::size_t i, std::u16string_view word)
{
    return s.substr(i, word.size()) == word;
}

// The rule, read one character at a time: blanks, an optional sign, an optional hex
// prefix, then nothing but digits of the base to the end. Significant digits are
// counted after dropping leading zeros, and the value is built in 64 bits. Returns
// nothing for a text that is not a whole number.
std::optional<std::int32_t> ReadByRule(std::u16string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && s[i] == u' ')
        ++i;

    std::int64_t sign = 1;
    if (At(s, i, u"-")) {
        sign = -1;
        ++i;
    } else if (At(s, i, u"+")) {
        ++i;
    }

    bool hex = false;
    if (At(s, i, u"$") || At(s, i, u"x") || At(s, i, u"X")) {
        hex = true;
        i += 1;
    } else if (At(s, i, u"0x") || At(s, i, u"0X")) {
        hex = true;
        i += 2;
    }

    const std::u16string_view digits = s.substr(i);
    if (digits.empty())
        return std::nullopt;
    // Digit values are positions in this list; the upper-case letters repeat 10 to 15.
    const std::u16string_view allowed = hex ? u"0123456789abcdefABCDEF" : u"0123456789";
    std::int64_t magnitude = 0;
    int significant = 0;
    for (char16_t c : digits) {
        const std::size_t position = allowed.find(c);
        if (position == std::u16string_view::npos)
            return std::nullopt;
        const std::int64_t digit = position < 16 ? position : position - 6;
        if (magnitude == 0 && digit == 0)
            continue;  // a leading zero
        if (++significant > (hex ? 8 : 10))
            return std::nullopt;
        magnitude = magnitude * (hex ? 16 : 10) + digit;
    }

    if (!hex) {
        const std::int64_t value = sign * magnitude;
        if (value < -TwoTo31 || value >= TwoTo31)
            return std::nullopt;
        return static_cast<std::int32_t>(value);
    }
    // Eight hex digits are a two's-complement pattern; the sign then negates it, and
    // the result wraps to 32 bits as the pattern does.
    const std::int64_t patternValue = magnitude >= TwoTo31 ? magnitude - TwoTo32 : magnitude;
    std::int64_t value = (sign * patternValue) & (TwoTo32 - 1);
    if (value >= TwoTo31)
        value -= TwoTo32;
    return static_cast<std::int32_t>(value);
}

// StrToInt must give the reading's value, or fail with exactly the rule's message.
// Any other exception escapes and ends the run as a finding.
std::optional<std::int32_t> CheckAgainstRule(const QString &text)
{
    const std::optional<std::int32_t> expected =
        ReadByRule(std::u16string_view(reinterpret_cast<const char16_t *>(text.utf16()),
                                       static_cast<std::size_t>(text.size())));
    char detail[64];
    try {
        const std::int32_t value = StrToInt(text);
        if (!expected)
            Finding("accepted a text the rule rejects", text);
        if (value != *expected) {
            std::snprintf(detail, sizeof detail, "(got %" PRId32 ", rule gives %" PRId32 ")",
                          value, *expected);
            Finding("wrong value", text, detail);
        }
    } catch (const EConvertError &error) {
        if (expected) {
            std::snprintf(detail, sizeof detail, "(rule gives %" PRId32 ")", *expected);
            Finding("rejected a text the rule accepts", text, detail);
        }
        const QString message =
            QStringLiteral("'") + text + QStringLiteral("' is not a valid integer value");
        if (error.Message() != message)
            Finding("wrong message", text);
    }
    return expected;
}

// A value and a way of writing it that StrToInt must accept: leading blanks, a sign,
// decimal or one of the hex prefixes, leading zeros, digits in mixed case.
void CheckRoundTrip(FuzzedDataProvider &input)
{
    const auto value = input.ConsumeIntegral<std::int32_t>();
    const int blanks = input.ConsumeIntegralInRange(0, 3);
    const int zeros = input.ConsumeIntegralInRange(0, 12);
    const int signChoice = input.ConsumeIntegralInRange(0, 2);  // none, '+', '-'
    const auto upperMask = input.ConsumeIntegral<std::uint8_t>();
    constexpr const char *Prefixes[] = {"", "$", "x", "X", "0x", "0X"};
    const char *prefix = input.PickValueInArray(Prefixes);
    const bool hex = *prefix != '\0';

    std::string sign;
    char digits[16];
    if (hex) {
        // A minus sign negates the pattern, so write the pattern of the negated value.
        sign = signChoice == 1 ? "+" : signChoice == 2 ? "-" : "";
        const std::uint32_t pattern = signChoice == 2 ? 0u - static_cast<std::uint32_t>(value)
                                                      : static_cast<std::uint32_t>(value);
        std::snprintf(digits, sizeof digits, "%" PRIx32, pattern);
        for (int k = 0; digits[k] != '\0'; ++k)
            if (digits[k] >= 'a' && (upperMask >> (k % 8) & 1))
                digits[k] = static_cast<char>(digits[k] - 'a' + 'A');
    } else {
        // A negative value needs the minus sign; zero may carry either sign.
        if (value < 0 || (value == 0 && signChoice == 2))
            sign = "-";
        else if (signChoice == 1)
            sign = "+";
        const std::int64_t magnitude = value < 0 ? -std::int64_t{value} : value;
        std::snprintf(digits, sizeof digits, "%" PRId64, magnitude);
    }
    const std::string written =
        std::string(blanks, ' ') + sign + prefix + std::string(zeros, '0') + digits;
    const QString text = QString::fromLatin1(written);

    const std::optional<std::int32_t> read = CheckAgainstRule(text);
    if (!read || *read != value) {
        char detail[32];
        std::snprintf(detail, sizeof detail, "(written from %" PRId32 ")", value);
        Finding("did not convert back", text, detail);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int mode = data[0] % 4;
    ++data;
    --size;

    QString text;
    switch (mode) {
    case 0:
        for (std::size_t k = 0; k + 1 < size; k += 2)
            text.append(QChar(static_cast<char16_t>(data[k] | data[k + 1] << 8)));
        break;
    case 1:
        for (std::size_t k = 0; k < size; ++k)
            text.append(QChar(static_cast<char16_t>(data[k])));
        break;
    case 2:
        for (std::size_t k = 0; k < size; ++k)
            text.append(QChar(Alphabet[data[k] % std::size(Alphabet)]));
        break;
    default: {
        FuzzedDataProvider input(data, size);
        CheckRoundTrip(input);
        return 0;
    }
    }
    CheckAgainstRule(text);
    return 0;
}
