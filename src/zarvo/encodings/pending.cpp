// Placeholders until the cycle encodings land: every transformation ends the run clearly.
#include "zarvo/encodings/rotate.h"
#include "zarvo/encodings/shift.h"
#include "zarvo/encodings/split.h"
#include "zarvo/encodings/srs2cyc.h"
#include "zarvo/fatal.h"

namespace zarvo::encoding {

namespace {
// For "srscyc" the message reads "encoding srscyc is not available yet". As the function never
// returns, the callers below need no return statement although they promise a system.
[[noreturn]] void pending(const char* name) { throw Fatal(std::string("encoding ") + name + " is not available yet"); }
}  // namespace

types::StringRewriteSystem split(const types::StringRewriteSystem&) { pending("split"); }
types::StringRewriteSystem split2(const types::StringRewriteSystem&) { pending("split2"); }
types::StringRewriteSystem splitL(const types::StringRewriteSystem&) { pending("splitL"); }
// Reports "shift", the word that selects this function on the command line, so its message is the
// same as that of shift.
types::StringRewriteSystem shift3(const types::StringRewriteSystem&) { pending("shift"); }
types::StringRewriteSystem shift(const types::StringRewriteSystem&) { pending("shift"); }
types::StringRewriteSystem shift2(const types::StringRewriteSystem&) { pending("shift2"); }
types::StringRewriteSystem rotate2(const types::StringRewriteSystem&) { pending("rotate"); }
types::StringRewriteSystem rotate(const types::StringRewriteSystem&) { pending("rotate"); }
// Here too the message carries the command-line word, not the function's name.
types::StringRewriteSystem srs2cyc(const types::StringRewriteSystem&) { pending("srscyc"); }

}  // namespace zarvo::encoding
