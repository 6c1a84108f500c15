#include "zarvo/calls_param/seconds.h"

#include <string_view>

#include "zarvo/fatal.h"

namespace zarvo::calls_param {

mpz_class readSeconds(const std::string& text) {
    // Accepted: white space, an optional "-", digits, white space. GMP's own reader skips
    // blanks anywhere in the digits, so the form is checked here first.
    constexpr std::string_view space = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(space);
    const std::size_t last = text.find_last_not_of(space);
    std::string number = first == std::string::npos ? "" : text.substr(first, last - first + 1);
    const std::size_t firstDigit = number.starts_with('-') ? 1 : 0;
    if (number.size() == firstDigit || number.find_first_not_of("0123456789", firstDigit) != std::string::npos)
        throw Fatal("invalid time limit \"" + text + "\": not a whole number of seconds");
    return mpz_class(number, 10);
}

mpz_class floorDiv(const mpz_class& n, unsigned long d) {
    mpz_class q;
    mpz_fdiv_q_ui(q.get_mpz_t(), n.get_mpz_t(), d);
    return q;
}

mpz_class shareOf(const mpz_class& seconds, unsigned long share) {
    mpz_class limit = share == 1 ? seconds : floorDiv(seconds, share);
    if (limit < 1) limit = 1;
    return limit;
}

mpz_class killDelay(const mpz_class& limit, unsigned long share) { return limit + (share == 1 ? 15 : 10); }

}  // namespace zarvo::calls_param
