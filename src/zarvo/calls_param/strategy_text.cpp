// The TTT2 strategy text. The 401 lines are data, held as written; this is why the file is
// long. A limit that depends on the time budget is a marker in its line:
//   <T-1>  T - 1       <T/2>  T div 2      <T/3>  T div 3
//   <T/6>  T div 6     <T/15> T div 15
// The fixed text holds no "<", so every "<" opens a marker.
#include "zarvo/calls_param/strategy_text.h"

#include "zarvo/calls_param/seconds.h"

#include <iterator>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace zarvo::calls_param {

namespace {

// Fills the time limits of a budget T into a fixed strategy text and returns the result as one
// string. compconf works out the five values that depend on T, then goes through this table entry
// by entry, copying the fixed pieces and putting a value in place of each marker. Nothing is kept
// between calls, so the calls for comp1.conf and comp.conf in calls_param.cpp do not affect each
// other. Entry n becomes line n of the output, which is what the numbers at the right count, and
// an empty entry gives a blank line.
constexpr std::string_view kLines[] = {
    "# designed for the 2011 competition",  // 1
    "PRETRS = ((\\",  // 2
    " matrix -dim 1 -ib 3 -ob 5 || \\",  // 3
    " matrix -dim 2 -ib 2 -ob 3 || \\",  // 4
    " matrix -dim 3 -ib 1 -ob 2 || \\",  // 5
    " matrix -dim 3 -ib 1 -ob 1 || \\",  // 6
    " fail)[1]*)",  // 7
    "DIRECTTRS = ((\\",  // 8
    " kbo || \\",  // 9
    " (lpo | ref;lpo) || \\",  // 10
    " bounds -rfc -qc || \\",  // 11
    " fail)*[7])!",  // 12
    "SLTRS = ((\\",  // 13
    " sl -dp -ur -dim 1 -ib 1 -ob 2 -pl || \\",  // 14
    " sl -dp -ur -dim 1 -ib 2 -ob 2 -pl || \\",  // 15
    " sl -dp -ur -dim 2 -ib 1 -ob 2 -pl || \\",  // 16
    " fail))",  // 17
    "ARCTICTRS = \\",  // 18
    "(arctic -dp -ur -dim 1 -ib 4 -ob 3[1] | \\",  // 19
    " arctic -dp -ur -dim 2 -ib 2 -ob 2[2] | \\",  // 20
    " arctic -dp -ur -dim 3 -ib 1 -ob 1[2] | \\",  // 21
    " arctic -dp -ur -dim 4 -ib 1 -ob 1[2] | \\",  // 22
    " fail)",  // 23
    "ARCTICBZTRS = \\",  // 24
    "(arctic -bz -dp -ur -dim 1 -ib 4 -ob 3[1] | \\",  // 25
    " arctic -bz -dp -ur -dim 2 -ib 2 -ob 2[2] | \\",  // 26
    " arctic -bz -dp -ur -dim 3 -ib 1 -ob 1[2] | \\",  // 27
    " arctic -bz -dp -ur -dim 4 -ib 1 -ob 1[2] | \\",  // 28
    " fail)",  // 29
    "BOUNDS = (bounds -dp -rfc -qc || bounds -dp -all -rfc -qc || bounds -rfc -qc)",  // 30
    "MAINTRS = (dp;tdg?;(sccs | sc)*;edg[0.5]?;cdg -rfc[0.5]?;((sccs | \\",  // 31
    " (sc || sct || \\",  // 32
    " {ur?;( \\",  // 33
    "  matrix -dp -ur -dim 1 -ib 3 -ob 5 || \\",  // 34
    "  matrix -dp -ur -dim 1 -ib 3 -ob 8 -rat 2 -db 1 || \\",  // 35
    "  matrix -dp -ur -dim 1 -ib 4 -ob 10 -rat 4 -db 1 || \\",  // 36
    "  matrix -dp -ur -dim 2 -ib 2 -ob 3 || \\",  // 37
    "  matrix -dp -ur -dim 3 -ib 1 -ob 3 || \\",  // 38
    "  matrix -dp -ur -dim 3 -ib 2 -ob 3 || \\",  // 39
    "  matrix -dp -ur -dim 4 -ib 1 -ob 2 || \\",  // 40
    "  (kbo -ur -af | lpo -ur -af) || \\",  // 41
    "  ARCTICTRS || \\",  // 42
    "  ARCTICBZTRS || \\",  // 43
    "  (if duplicating then fail else SLTRS) || \\",  // 44
    "  fail) \\",  // 45
    " }restore || \\",  // 46
    " BOUNDS || \\",  // 47
    " fail \\",  // 48
    " ))[6] | \\",  // 49
    " uncurryx -appsym max -aarity max?;uncurryx -top -appsym max -aarity max \\",  // 50
    " )*[<T/6>])",  // 51
    "TOTALTRS=(PRETRS;(MAINTRS || DIRECTTRS || unfold))",  // 52
    "TRS = ((\\",  // 53
    " if applicative then \\",  // 54
    "  (lpo | uncurry?;uncurry -mirror?;TOTALTRS) \\",  // 55
    " else \\",  // 56
    "  TOTALTRS \\",  // 57
    " )[<T/6>] || \\",  // 58
    " poly -nl -heuristic 1 -neg -ib 3 -ob 7 -direct[9] \\",  // 59
    " )!",  // 60
    "",  // 61
    "SN=(PRETRS;(MAINTRS || DIRECTTRS))",  // 62
    "",  // 63
    "REV = rev?",  // 64
    "PRESRS = ( \\",  // 65
    "  matrix -dim 1 -ib 4 -ob 5[<T/15>]|| \\",  // 66
    "  matrix -dim 2 -ib 2 -ob 3[<T/15>]|| \\",  // 67
    "  matrix -dim 3 -ib 1 -ob 2[<T/15>]|| \\",  // 68
    "  matrix -dim 3 -ib 2 -ob 3[<T/15>]|| \\",  // 69
    "  matrix -dim 4 -ib 1 -ob 2[<T/15>]|| \\",  // 70
    "  REV;matrix -dim 1 -ib 4 -ob 5[<T/15>]|| \\",  // 71
    "  REV;matrix -dim 2 -ib 2 -ob 3[<T/15>]|| \\",  // 72
    "  REV;matrix -dim 3 -ib 1 -ob 2[<T/15>]|| \\",  // 73
    "  REV;matrix -dim 3 -ib 2 -ob 3[<T/15>]|| \\",  // 74
    "  REV;matrix -dim 4 -ib 1 -ob 2[<T/15>]|| \\",  // 75
    "  bounds -rfc -qc[<T/15>]|| \\",  // 76
    "  REV;bounds -rfc -qc[<T/15>]|| \\",  // 77
    "  kbo [<T/15>]|| \\",  // 78
    "  unfold [<T/15>]|| \\",  // 79
    "  arctic -dim 1 -ib 4 -ob 5[<T/15>]|| \\",  // 80
    "  arctic -dim 2 -ib 2 -ob 3[<T/15>]|| \\",  // 81
    "  arctic -dim 3 -ib 1 -ob 2[<T/15>]|| \\",  // 82
    "  arctic -dim 3 -ib 2 -ob 2[<T/15>]|| \\",  // 83
    "  fail)*",  // 84
    "INTERNSRS = \\",  // 85
    " matrix -dim 1 -dp -ib 5 -ob 6[<T-1>] || \\",  // 86
    " matrix -dim 1 -dp -ur -ib 4 -ob 10 -rat 2 -db 5[<T-1>] || \\",  // 87
    " (kbo | kbo -af -ur | lpo -af -ur)[<T-1>] || \\",  // 88
    " matrix -dp -dim 2 -ib 3 -ob 3[<T-1>] || \\",  // 89
    " (matrix -dp -dim 3 -ib 1 -ob 2[<T/2>] | matrix -dp -dim 3 -ib 2 -ob 3)[<T-1>] || \\",  // 90
    " matrix -dp -dim 4 -ib 1 -ob 1[<T-1>] || \\",  // 91
    " matrix -dp -dim 5 -ib 1 -ob 2[<T-1>] ||",  // 92
    "ARCTICSRS = \\",  // 93
    " arctic -dp -ur -dim 1 -ib 4 -ob 5[<T-1>] || \\",  // 94
    " arctic -dp -ur -dim 2 -ib 2 -ob 3[<T-1>] || \\",  // 95
    " arctic -dp -ur -dim 3 -ib 1 -ob 2[<T-1>] || \\",  // 96
    " arctic -dp -ur -dim 4 -ib 1 -ob 1[<T-1>] || ",  // 97
    "ARCTICBZSRS = \\",  // 98
    " arctic -bz -dp -ur -dim 1 -ib 4 -ob 5[<T-1>] || \\",  // 99
    " arctic -bz -dp -ur -dim 2 -ib 2 -ob 3[<T-1>] || \\",  // 100
    " arctic -bz -dp -ur -dim 3 -ib 1 -ob 2[<T-1>] || \\",  // 101
    " arctic -bz -dp -ur -dim 4 -ib 1 -ob 1[<T-1>] || ",  // 102
    "BOUNDSRS = \\",  // 103
    " ((bounds -dp -rfc -qc[<T/3>] | bounds -dp -rfc -all -qc)[<T/2>] || bounds -dp -qc[<T/2>]) || ",  // 104
    "LOOPSRS = (\\",  // 105
    " loop -dp -r 15 -c 15[<T/6>] | \\",  // 106
    " loop -dp -r 20 -c 15[<T/6>] | \\",  // 107
    " loop -dp -r 15 -c 20[<T/6>] | \\",  // 108
    " loop -dp -r 20 -c 20[<T/2>]) || ",  // 109
    "LABSRS = (((dp;(tdg?;(sccs | ur | poly -ib 1 -ob 2 | poly -dp -ur -ib 1 -ob 3)*;rlab)2*)[3]))!",  // 110
    "MAINSRS = (dp;(tdg?;edg[0.5]?;cdg -rfc[0.5]?;sccs?;({ur?;( \\",  // 111
    " INTERNSRS \\",  // 112
    " BOUNDSRS \\",  // 113
    " ARCTICBZSRS \\",  // 114
    " ARCTICSRS \\",  // 115
    " LOOPSRS \\",  // 116
    " fail)}restore?)[<T-1>])*)",  // 117
    "SRS = ((PRESRS;(MAINSRS[<T-1>] || REV;MAINSRS[<T-1>])) || (sleep -t 20?;LABSRS))",  // 118
    "",  // 119
    "#TODO: add methods in direct setting",  // 120
    "#DERIVATION LENGTH",  // 121
    "ARCTIC_CPXB = ( \\",  // 122
    " arctic -cp -dim 1 -ib 3 -ob 4 || \\",  // 123
    " arctic -cp -dim 1 -ib 4 -ob 5 || \\",  // 124
    " arctic -cp -dim 2 -ib 2 -ob 3 || \\",  // 125
    " arctic -cp -dim 2 -ib 3 -ob 4 || \\",  // 126
    " arctic -cp -dim 3 -ib 2 -ob 3 || \\",  // 127
    " arctic -cp -dim 3 -ib 3 -ob 4 || \\",  // 128
    " fail)",  // 129
    "WGPB = ( \\",  // 130
    " matrix -strict -cp -triangle -dim 1 -ib 4 -ob 5 || \\",  // 131
    " matrix -strict -cp -triangle -dim 1 -ib 5 -ob 6 || \\",  // 132
    " matrix -strict -cp -triangle -dim 1 -ib 6 -ob 7 || \\",  // 133
    " matrix -strict -cp -triangle -dim 1 -ib 7 -ob 8 || \\",  // 134
    " matrix -strict -cp -triangle -dim 1 -ib 8 -ob 9 || \\",  // 135
    " fail)",  // 136
    "MATRIXAB = ( \\",  // 137
    " matrix -cp -overlay -bound 1 -triangle -dim 2 -ib 2 -ob 2 || \\",  // 138
    " matrix -cp -overlay -bound 1 -triangle -dim 2 -ib 2 -ob 3 || \\",  // 139
    " matrix -cp -overlay -bound 1 -triangle -dim 2 -ib 3 -ob 3 || \\",  // 140
    " matrix -cp -overlay -bound 1 -triangle -dim 2 -ib 3 -ob 4 || \\",  // 141
    " matrix -cp -overlay -bound 1 -triangle -dim 2 -ib 4 -ob 5 || \\",  // 142
    " matrix -cp -overlay -bound 1 -triangle -dim 2 -ib 5 -ob 5 || \\",  // 143
    " matrix -cp -overlay -bound 1 -triangle -dim 3 -ib 1 -ob 2 || \\",  // 144
    " matrix -cp -overlay -bound 1 -triangle -dim 3 -ib 2 -ob 2 || \\",  // 145
    " matrix -cp -overlay -bound 1 -triangle -dim 3 -ib 3 -ob 3 || \\",  // 146
    " matrix -cp -overlay -bound 1 -triangle -dim 3 -ib 3 -ob 4 || \\",  // 147
    " matrix -cp -overlay -bound 1 -triangle -dim 4 -ib 2 -ob 2 || \\",  // 148
    " fail)",  // 149
    "LINEARB = ( \\",  // 150
    " bounds -cp[5] || \\",  // 151
    " (if dummy then ARCTIC_CPXB else fail) || \\",  // 152
    " MATRIXAB || \\",  // 153
    " fail)",  // 154
    "QUADRATICB = ( \\",  // 155
    " matrix -cp -overlay -triangle -direct -dim 2 -ib 3 -ob 4 || \\",  // 156
    " matrix -cp -overlay -triangle -dim 2 -ib 2 -ob 2 || \\",  // 157
    " matrix -cp -overlay -triangle -dim 2 -ib 2 -ob 3 || \\",  // 158
    " matrix -cp -overlay -triangle -dim 2 -ib 3 -ob 3 || \\",  // 159
    " matrix -cp -overlay -triangle -dim 2 -ib 3 -ob 4 || \\",  // 160
    " matrix -cp -overlay -triangle -dim 2 -ib 4 -ob 5 || \\",  // 161
    " matrix -cp -overlay -triangle -dim 2 -ib 5 -ob 5 || \\",  // 162
    " matrix -cp -overlay -bound 2 -triangle -dim 3 -ib 2 -ob 2 || \\",  // 163
    " matrix -cp -overlay -bound 2 -triangle -dim 3 -ib 3 -ob 3 || \\",  // 164
    " matrix -cp -overlay -bound 2 -triangle -dim 4 -ib 1 -ob 2 || \\",  // 165
    " fail)",  // 166
    "CUBICB = ( \\",  // 167
    " matrix -cp -overlay -triangle -dim 3 -ib 1 -ob 2 || \\",  // 168
    " matrix -cp -overlay -triangle -dim 3 -ib 2 -ob 2 || \\",  // 169
    " matrix -cp -overlay -triangle -dim 3 -ib 3 -ob 3 || \\",  // 170
    " matrix -cp -overlay -triangle -dim 3 -ib 3 -ob 4 || \\",  // 171
    " matrix -cp -mul -dim 3 -ib 3 -ob 3 || \\",  // 172
    " fail)",  // 173
    "QUARTICB= ( \\",  // 174
    " matrix -cp -overlay -triangle -dim 4 -ib 1 -ob 2 || \\",  // 175
    " matrix -cp -overlay -triangle -dim 4 -ib 2 -ob 2 || \\",  // 176
    " matrix -cp -mul -dim 4 -ib 2 -ob 3 || \\",  // 177
    " fail)",  // 178
    "COMPLABB= rlab; ( \\",  // 179
    " matrix -cp -overlay -triangle -direct -dim 1 -ib 2 -ob 3[15] | \\",  // 180
    " matrix -cp -overlay -triangle -direct -dim 2 -ib 2 -ob 4[15] | \\",  // 181
    " matrix -cp -overlay -triangle -direct -dim 3 -ib 2 -ob 2[<T/2>] | \\",  // 182
    " fail)",  // 183
    "COMPJSR= (\\",  // 184
    " matrix -cp -jsr -dim 2 -ib 3 -ob 4[55] || \\",  // 185
    " matrix -cp -jsr -dim 3 -ib 3 -ob 3[55] || \\",  // 186
    " matrix -cp -jsr -dim 4 -ib 2 -ob 3[55] || \\",  // 187
    " fail)",  // 188
    "COMPLEXDIRECTB = ( \\",  // 189
    " WGPB[5]*;( \\",  // 190
    "    LINEARB[<T/6>] || \\",  // 191
    "    (QUADRATICB[55]) || \\",  // 192
    "    (CUBICB[55]) || \\",  // 193
    "    (QUARTICB[55]) || \\",  // 194
    "    (COMPJSR[55]) || \\",  // 195
    "    fail)* \\",  // 196
    " )",  // 197
    "#",  // 198
    "#sleep -t 5?;matrix -triangle -direct -dim 2 -ib 3 -ob 4 || \\",  // 199
    "#sleep -t 10?;matrix -triangle -direct -dim 3 -ib 3 -ob 3 || \\",  // 200
    "#sleep -t 20?;matrix -triangle -direct -dim 4 -ib 2 -ob 3 || \\",  // 201
    "COMPLEXITY = (var | (if duplicating then fail else ( \\",  // 202
    " bounds [5] || bounds -qc[<T/6>] || \\",  // 203
    " ((if applicative then uncurry?;uncurry -mirror? else fail)?; ( \\",  // 204
    "  (cp;(COMPLEXDIRECTB || sleep -t 5?;COMPLABB)) || \\",  // 205
    "  fail))!)))",  // 206
    "",  // 207
    "#certified complexity",  // 208
    "LINEARB_CERT = ( \\",  // 209
    " matrix -cp -dimbound -triangle -dim 1 -ib 2 -ob 2 || \\",  // 210
    " matrix -cp -dimbound -triangle -dim 1 -ib 4 -ob 8 || \\",  // 211
    " matrix -cp -dimbound -triangle -dim 1 -ib 6 -ob 10 || \\",  // 212
    " fail)",  // 213
    "QUADRATICB_CERT = ( \\",  // 214
    " matrix -cp -dimbound -triangle -direct -dim 2 -ib 3 -ob 4 || \\",  // 215
    " matrix -cp -dimbound -triangle -dim 2 -ib 2 -ob 2 || \\",  // 216
    " matrix -cp -dimbound -triangle -dim 2 -ib 2 -ob 3 || \\",  // 217
    " matrix -cp -dimbound -triangle -dim 2 -ib 3 -ob 3 || \\",  // 218
    " matrix -cp -dimbound -triangle -dim 2 -ib 3 -ob 4 || \\",  // 219
    " matrix -cp -dimbound -triangle -dim 2 -ib 4 -ob 5 || \\",  // 220
    " matrix -cp -dimbound -triangle -dim 2 -ib 5 -ob 5 || \\",  // 221
    " fail)",  // 222
    "CUBICB_CERT = ( \\",  // 223
    " matrix -cp -dimbound -triangle -dim 3 -ib 1 -ob 2 || \\",  // 224
    " matrix -cp -dimbound -triangle -dim 3 -ib 2 -ob 2 || \\",  // 225
    " matrix -cp -dimbound -triangle -dim 3 -ib 3 -ob 3 || \\",  // 226
    " matrix -cp -dimbound -triangle -dim 3 -ib 3 -ob 4 || \\",  // 227
    " fail)",  // 228
    "QUARTICB_CERT = ( \\",  // 229
    " matrix -cp -dimbound -triangle -dim 4 -ib 1 -ob 2 || \\",  // 230
    " matrix -cp -dimbound -triangle -dim 4 -ib 2 -ob 2 || \\",  // 231
    " fail)",  // 232
    "COMPLEX_CERT_DIRECTB = ( \\",  // 233
    "    ( \\",  // 234
    "    LINEARB_CERT[<T/6>] || \\",  // 235
    "    sleep -t 3?;(QUADRATICB_CERT[55]) || \\",  // 236
    "    sleep -t 5?;(CUBICB_CERT[55]) || \\",  // 237
    "    sleep -t 5?;(QUARTICB_CERT[55]) || \\",  // 238
    "    fail)* \\",  // 239
    " )",  // 240
    "#CeTA does currently not support \"optimization of bounds\"",  // 241
    "COMPLEXITY_CERT = (var | (if duplicating then fail else ( \\",  // 242
    "  (cp;(COMPLEX_CERT_DIRECTB)) || \\",  // 243
    "  fail))!)",  // 244
    "#",  // 245
    "#",  // 246
    "#certification",  // 247
    "#tkbo -ib 3 -ob 4 -degree 0 -sb 2 || \\",  // 248
    "PRETRSCERT = ((\\",  // 249
    " (if srs then arctic -dim 1 -ib 4 -ob 5 else fail) || \\",  // 250
    " (if srs then arctic -dim 2 -ib 2 -ob 3 else fail) || \\",  // 251
    " (if srs then arctic -dim 3 -ib 1 -ob 2 else fail) || \\",  // 252
    " (if srs then arctic -dim 3 -ib 2 -ob 2 else fail) || \\",  // 253
    " matrix -dim 1 -ib 5 -ob 8 || \\",  // 254
    " matrix -dim 2 -ib 3 -ob 4 || \\",  // 255
    " matrix -dim 3 -ib 2 -ob 3 || \\",  // 256
    " matrix -dim 3 -ib 1 -ob 2 || \\",  // 257
    " matrix -dim 4 -ib 1 -ob 2 || \\",  // 258
    " matrix -dim 5 -ib 1 -ob 1 || \\",  // 259
    " kbo -ib 3 -ob 4 || \\",  // 260
    " fail)[5]*)",  // 261
    "NSNTRSCERT = ((\\",  // 262
    " unfold || \\",  // 263
    " fail)*[7])!",  // 264
    "ARCTICTRSCERT = \\",  // 265
    "(arctic -dp -ur -dim 1 -ib 4 -ob 3[<T/6>] | \\",  // 266
    " arctic -dp -ur -dim 2 -ib 2 -ob 2[15] | \\",  // 267
    " arctic -dp -ur -dim 3 -ib 1 -ob 1[15] | \\",  // 268
    " arctic -dp -ur -dim 4 -ib 1 -ob 1[15] | \\",  // 269
    " fail)",  // 270
    "ARCTICBZTRSCERT = \\",  // 271
    "(arctic -bz -dp -ur -dim 1 -ib 4 -ob 3[<T/6>] | \\",  // 272
    " arctic -bz -dp -ur -dim 2 -ib 2 -ob 2[15] | \\",  // 273
    " arctic -bz -dp -ur -dim 3 -ib 1 -ob 1[15] | \\",  // 274
    " arctic -bz -dp -ur -dim 4 -ib 1 -ob 1[15] | \\",  // 275
    " fail)",  // 276
    "",  // 277
    "MAINTRSCERT = (dp;edg[1.0]?;(sccs | \\",  // 278
    " (sc || sct || \\",  // 279
    "  {ur?;( \\",  // 280
    "   matrix -dp -ur -dim 1 -ib 3 -ob 5 || \\",  // 281
    "   matrix -dp -ur -dim 1 -ib 3 -ob 8 -rat 2 -db 1 || \\",  // 282
    "   matrix -dp -ur -dim 1 -ib 4 -ob 10 -rat 4 -db 1 || \\",  // 283
    "   matrix -dp -ur -dim 2 -ib 2 -ob 3 || \\",  // 284
    "   matrix -dp -ur -dim 2 -ib 3 -ob 4 -rat 2 -db 0 || \\",  // 285
    "   matrix -dp -ur -dim 3 -ib 1 -ob 3 || \\",  // 286
    "   matrix -dp -ur -dim 3 -ib 2 -ob 3 || \\",  // 287
    "   matrix -dp -ur -dim 3 -ib 2 -ob 3 -rat 2 -db 0 || \\",  // 288
    "   matrix -dp -ur -dim 4 -ib 1 -ob 2 || \\",  // 289
    "   lpo -ur -af || \\",  // 290
    "   ARCTICTRSCERT || \\",  // 291
    "   ARCTICBZTRSCERT || \\",  // 292
    "   fail) \\",  // 293
    "  } restore) \\",  // 294
    " )*[<T-1>])",  // 295
    "SNTRSCERT=(PRETRSCERT;MAINTRSCERT)!",  // 296
    "TRSCERT = (SNTRSCERT || NSNTRSCERT)",  // 297
    "",  // 298
    "#relative",  // 299
    "PRERELATIVE = (\\",  // 300
    " (if duplicating then fail else (bounds -rt || bounds -rt -qc)) || \\",  // 301
    " lpo -quasi || \\",  // 302
    " matrix -dim 1 -ib 5 -ob 6 || \\",  // 303
    " matrix -dim 2 -ib 4 -ob 5 || \\",  // 304
    " matrix -dim 2 -ib 2 -ob 2 || \\",  // 305
    " matrix -dim 3 -ib 3 -ob 4 || \\",  // 306
    " matrix -dim 3 -ib 2 -ob 3 || \\",  // 307
    " matrix -dim 4 -ib 2 -ob 3 || \\",  // 308
    " matrix -dim 4 -ib 2 -ob 2 || \\",  // 309
    " matrix -dim 5 -ib 2 -ob 2 || \\",  // 310
    " matrix -dim 5 -ib 1 -ob 2 || \\",  // 311
    " arctic -dim 1 -ib 4 -ob 5 || \\",  // 312
    " arctic -dim 2 -ib 3 -ob 4 || \\",  // 313
    " arctic -dim 3 -ib 2 -ob 3 || \\",  // 314
    " arctic -dim 4 -ib 2 -ob 2 || \\",  // 315
    " fail \\",  // 316
    " )",  // 317
    "SNRELATIVE = ((\\",  // 318
    " PRERELATIVE || \\",  // 319
    " REV;PRERELATIVE || \\",  // 320
    " if srs then (sleep -t 20?;rlab) else fail || \\",  // 321
    " fail \\",  // 322
    ")[7]*;(rt -inv -force;SN)!)[<T-1>]",  // 323
    "RELATIVE = ((\\",  // 324
    " unfold || \\",  // 325
    " REV;unfold || \\",  // 326
    " SNRELATIVE))[<T-1>]",  // 327
    "",  // 328
    "HYDRA = \\",  // 329
    " ((emb -w;(eps0 -ib 1 -ob 2 -id 3 -od 4 -ws -d2 || eps0 -ib 1 -ob 2 -id 2 -od 3 -ws -d2)?; \\",  // 330
    "  (matrix -dim 2 -ib 2 -ob 2 -dp -d2 || matrix -ib 2 -ob 3 -dp -d2 -direct)*)! || \\",  // 331
    " (dp;edg?;sccs?;(sc | eps0 -ib 1 -ob 2 -id 2 -od 3 -ws -rev; \\",  // 332
    "   matrix -dp -dim 1 -ib 2 -ob 2 -direct?;matrix -dp -dim 2 -ib 2 -ob 2 -direct!)))",  // 333
    "#everything together",  // 334
    "COMP = (if standard \\",  // 335
    " then (var | con | (if srs then (SRS[<T-1>]) else (TRS[<T/6>] | HYDRA))) \\",  // 336
    " else (if relative then RELATIVE else fail))",  // 337
    "#complexity",  // 338
    "COMPLEXITY = COMPLEXITY",  // 339
    "ARCTIC_CPXC = ( \\",  // 340
    " arctic -cp -dim 1 -ib 4 -ob 5 || \\",  // 341
    " arctic -cp -dim 2 -ib 3 -ob 4 || \\",  // 342
    " arctic -cp -dim 3 -ib 3 -ob 4 || \\",  // 343
    " arctic -cp -dim 4 -ib 1 -ob 2 || \\",  // 344
    " arctic -cp -dim 4 -ib 2 -ob 3 || \\",  // 345
    " arctic -cp -dim 5 -ib 1 -ob 1 || \\",  // 346
    " arctic -cp -dim 5 -ib 1 -ob 2 || \\",  // 347
    " fail)",  // 348
    "MATRIXAC = ( \\",  // 349
    " matrix -cp -overlay -bound 1 -triangle -dim 2 -ib 2 -ob 4 || \\",  // 350
    " matrix -cp -overlay -bound 1 -triangle -dim 2 -ib 3 -ob 4 || \\",  // 351
    " matrix -cp -overlay -bound 1 -triangle -dim 2 -ib 5 -ob 5 || \\",  // 352
    " matrix -cp -overlay -bound 1 -triangle -dim 3 -ib 2 -ob 2 || \\",  // 353
    " matrix -cp -overlay -bound 1 -triangle -dim 3 -ib 2 -ob 3 || \\",  // 354
    " matrix -cp -overlay -bound 1 -triangle -dim 3 -ib 3 -ob 4 || \\",  // 355
    " matrix -cp -overlay -bound 1 -triangle -dim 4 -ib 1 -ob 2 || \\",  // 356
    " matrix -cp -overlay -bound 1 -triangle -dim 4 -ib 2 -ob 2 || \\",  // 357
    " matrix -cp -overlay -bound 1 -triangle -dim 5 -ib 1 -ob 1 || \\",  // 358
    " matrix -cp -overlay -bound 1 -triangle -dim 5 -ib 1 -ob 2 || \\",  // 359
    " matrix -cp -overlay -bound 1 -triangle -dim 5 -ib 2 -ob 2 || \\",  // 360
    " fail)",  // 361
    "LINEARC = ( \\",  // 362
    " bounds -cp[5] || \\",  // 363
    " (if dummy then ARCTIC_CPXC else fail) || \\",  // 364
    " MATRIXAC || \\",  // 365
    " fail)",  // 366
    "QUADRATICC = ( \\",  // 367
    " matrix -cp -overlay -triangle -dim 2 -ib 2 -ob 4 || \\",  // 368
    " matrix -cp -overlay -triangle -dim 2 -ib 3 -ob 4 || \\",  // 369
    " matrix -cp -overlay -triangle -dim 2 -ib 4 -ob 5 || \\",  // 370
    " matrix -cp -overlay -triangle -dim 2 -ib 5 -ob 5 || \\",  // 371
    " matrix -cp -overlay -bound 2 -triangle -dim 3 -ib 1 -ob 2 || \\",  // 372
    " matrix -cp -overlay -bound 2 -triangle -dim 3 -ib 2 -ob 3 || \\",  // 373
    " matrix -cp -overlay -bound 2 -triangle -dim 3 -ib 3 -ob 3 || \\",  // 374
    " matrix -cp -overlay -bound 2 -triangle -dim 4 -ib 1 -ob 2 || \\",  // 375
    " matrix -cp -overlay -bound 2 -triangle -dim 4 -ib 2 -ob 2 || \\",  // 376
    " matrix -cp -overlay -bound 2 -triangle -dim 5 -ib 1 -ob 2 || \\",  // 377
    " matrix -cp -overlay -bound 2 -triangle -dim 5 -ib 2 -ob 2 || \\",  // 378
    " fail)",  // 379
    "CUBICC = ( \\",  // 380
    " matrix -cp -overlay -triangle -dim 3 -ib 2 -ob 3 || \\",  // 381
    " matrix -cp -overlay -triangle -dim 3 -ib 3 -ob 4 || \\",  // 382
    " matrix -cp -mul -dim 3 -ib 3 -ob 3 || \\",  // 383
    " matrix -cp -mul -dim 3 -ib 3 -ob 3 || \\",  // 384
    " matrix -cp -overlay -triangle -dim 4 -bound 3 -ib 1 -ob 2 || \\",  // 385
    " matrix -cp -overlay -triangle -dim 4 -bound 3 -ib 2 -ob 2 || \\",  // 386
    " matrix -cp -overlay -triangle -dim 5 -bound 3 -ib 1 -ob 1 || \\",  // 387
    " matrix -cp -overlay -triangle -dim 5 -bound 3 -ib 2 -ob 2 || \\",  // 388
    " fail)",  // 389
    "CP1 = ((LINEARC)*) ",  // 390
    "CP1 = (CP1[5]?;rlab;CP1)",  // 391
    "CP2 = ((LINEARC || QUADRATICC)*)",  // 392
    "CP2 = (CP2[5]?;rlab;CP2)",  // 393
    "CP3 = ((LINEARC || QUADRATICC || CUBICC)*)",  // 394
    "CP3 = (CP3[5]?;rlab;CP3)",  // 395
    "",  // 396
    "#cert",  // 397
    "COMPCERT = ((if standard then var else fail) | con | (if srs \\",  // 398
    " then ((sleep -t 50?;rlab;TRSCERT[<T-1>])! || (TRSCERT[<T-1>])! || (REV;SNTRSCERT[<T-1>])! ) \\",  // 399
    " else (TRSCERT[<T-1>])))",  // 400
    "",  // 401
};

// Adjacent string literals join into one in C++, so a comma lost between two entries would still
// compile and merge two lines. The count would then be 400 and the build stops here. The check
// sees only the number of entries: a misspelt marker shows up later, when compconf runs and meets
// it. Adding or removing a line on purpose means changing this number together with the numbers
// beside the entries that follow.
static_assert(std::size(kLines) == 401);

// Writes base 10 without leading zeros, blanks or a plus sign, and with a minus sign only for a
// negative number. mpz_class grows as needed, so a budget larger than a machine word is written in
// full. The result holds nothing but digits and perhaps that sign, so an inserted value can never
// look like a marker.
std::string decimal(const mpz_class& n) { return n.get_str(10); }

}  // namespace

// writeStrategy passes either 300 or a share that shareOf has raised to at least 1, so T - 1 is
// not negative there. T = 1 is the lowest case and makes all five values 0. For a limit of 300
// seconds, mkCallCombined3t asks for the text twice, with T = 75 for comp1.conf and T = 150 for
// comp.conf. The text comes back whole or not at all: an unknown marker ends the call with an
// exception before writeStrategy reaches replaceFile, so the file under that name is not touched.
std::string compconf(const mpz_class& T) {
    // Each value is taken from T itself and each division rounds down: T = 100 gives 99, 50, 33,
    // 16 and 6. They are turned into text once here because the same value goes into many lines;
    // the T/15 marker alone occurs 18 times. Every marker includes its closing bracket, so none is
    // the beginning of another and their order does not matter to the search. The T-1 marker must
    // stay first all the same, because the reserve below uses the length of its value.
    const std::pair<std::string_view, std::string> holes[] = {
        {"<T-1>", decimal(T - 1)},          {"<T/2>", decimal(floorDiv(T, 2))},   {"<T/3>", decimal(floorDiv(T, 3))},
        {"<T/6>", decimal(floorDiv(T, 6))}, {"<T/15>", decimal(floorDiv(T, 15))},
    };
    // Grows only at its end and is never searched again, so a value is final once it has been
    // added.
    std::string text;
    // The table holds 61 markers, and for T of at least 1 no other value has more digits than T -
    // 1, so 61 times that length is room enough for all the values. With T = 300 this adds 61 * 3
    // = 183 characters to the constant. The call only sets memory aside: if the table changes and
    // these figures do not, the text is still the same, at worst after a further allocation.
    text.reserve(14006 + 61 * holes[0].second.size());
    // The view is copied, so cutting its front below leaves the table unchanged for the next call.
    // Entries also depend on each other: the definitions of INTERNSRS, BOUNDSRS, ARCTICBZSRS,
    // ARCTICSRS and LOOPSRS end in an open "||", because MAINSRS names them one after another with
    // no operator between and closes the chain with "fail". Removing one of those endings would
    // leave two alternatives side by side with nothing to join them.
    for (std::string_view line : kLines) {
        // One pass replaces one marker, and an entry can hold several. Entry 104 at T = 300 takes
        // three passes, which insert 100, 150 and 150; the fourth search finds nothing and ends
        // the loop. Searching from the front each time is right because the part already handled
        // has been cut off. An entry without a marker, the empty ones included, skips the body.
        for (std::size_t open; (open = line.find('<')) != std::string_view::npos;) {
            // Copies the fixed text in front of the marker. This has to come before the cut on the
            // next line, which drops those characters from the view. If the marker stands first,
            // open is 0 and nothing is added.
            text.append(line.substr(0, open));
            // Brings the "<" to the front, which the starts_with test below relies on. The
            // position came from a successful find, so it lies inside the view, as remove_prefix
            // requires.
            line.remove_prefix(open);
            // Starts as false for every marker. The break below leaves only the inner search, so
            // this flag tells the code after it whether a value was inserted. Without the throw in
            // the other case, the "<" would stay at the front and the outer loop would find it at
            // position 0 for ever. The time limit changes only the values and not the markers, so
            // no user input can cause that exception; main would report it as an internal error.
            bool known = false;
            // The pairs are bound by reference, so no value string is copied during the search.
            // With five markers to try and 61 places to fill, a whole call makes at most 305
            // comparisons.
            for (const auto& [marker, value] : holes) {
                // Compares the whole marker, closing bracket included, so a divisor that is not in
                // the list matches nothing, even if it shares its first digit with 15. A new
                // divisor in the table therefore needs its own pair in holes.
                if (line.starts_with(marker)) {
                    // Only the marker gives way to the value. The square brackets around it belong
                    // to the fixed text and stay, so entry 78 begins with "kbo [20]" after its
                    // blanks when T = 300.
                    text += value;
                    // Cuts by the length of the marker and not of the value: the T/15 marker has
                    // six characters, while its value for T = 300 has two. Each successful pass
                    // thus shortens the view by at least five characters, which is why the outer
                    // loop must come to an end.
                    line.remove_prefix(marker.size());
                    // Set only after the value is in the text and the marker is gone from the
                    // view, so true means that the outer loop can safely search on.
                    known = true;
                    // The view now begins behind the marker, so comparing the remaining pairs
                    // would test the text that follows it. That text is left to the next pass,
                    // which first copies whatever fixed part stands before the next marker.
                    break;
                }
            }
            // A "<" that opens no known marker can only be a slip in the table above.
            if (!known) throw std::logic_error("unknown marker in the strategy text");
        }
        // Adds what follows the last marker, or the whole entry if it has none, as is the case for
        // most. Blanks at the end are kept: entry 97 ends with one after its "||", and it reaches
        // the output unchanged.
        text.append(line);
        // The entries hold no line feed of their own, so each one gets it here, the last included.
        // A doubled backslash in the table is a single character in the output and stands right
        // before this line feed, so it ends its line wherever a definition runs over several
        // entries. As the last entry is empty, the text finishes with two line feeds.
        text += '\n';
    }
    // At this point the text has exactly 401 line feeds and no "<" left, since every marker was
    // either replaced or ended the call.
    return text;
}

}  // namespace zarvo::calls_param
