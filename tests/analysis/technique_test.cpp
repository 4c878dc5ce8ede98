// Every technique on a small fixture where it is the easiest step, with
// its exact placements and removals.  The positions were found by solving
// the committed sets and keeping the first position where each technique
// came first; each explanation was read by hand.  Positions are written row
// by row: a digit is placed, ".247" is an open cell with those candidates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "analysis/analysis.h"
#include "analysis/grid.h"
#include "analysis/techniques.h"
#include "engine/geometry.h"
#include "tests/analysis/puzzle_sets.h"

namespace masume::analysis {
namespace {

struct Rcd {
    int r, c, d;
};

struct Fixture {
    Technique technique;
    bool xMode;
    const char* position;
    std::vector<Rcd> placements;
    std::vector<Rcd> removals;
};

const Fixture kFixtures[] = {
    {Technique::FullHouse,
     false,
     "6 8 3 1 .579 .4579 .579 .2579 .29 "
     "1 5 .79 3 .6789 2 .6789 4 .69 "
     ".79 .247 .2479 .469 .56789 .45679 .356789 .235789 .12369 "
     ".378 .237 .2578 .269 4 .569 1 .3789 .39 "
     "4 9 6 7 3 1 2 .8 5 "
     ".37 1 .257 .29 .259 8 .3479 6 .349 "
     "2 .3467 .1479 5 .1679 .34679 .3469 .39 8 "
     ".379 .3467 .479 8 .2679 .34679 .34569 1 .23469 "
     "5 .346 .1489 .2469 .1269 .3469 .3469 .239 7 ",
     {{5, 8, 8}},
     {}},
    {Technique::NakedSingle,
     false,
     "6 8 3 1 .579 .4579 .579 .2579 .259 "
     "1 5 .79 3 .6789 2 .6789 4 .69 "
     ".79 .2479 .2479 .469 .56789 .45679 .356789 .235789 .123569 "
     ".3789 .2379 .25789 .269 4 .569 1 .35789 .359 "
     "4 .9 6 7 3 .159 2 .589 .59 "
     ".379 1 .2579 .29 .259 8 .34579 6 .3459 "
     "2 .34679 .1479 5 .1679 .134679 .3469 .39 8 "
     ".379 .34679 .479 8 .2679 .34679 .34569 1 .234569 "
     "5 .3469 .1489 .2469 .1269 .13469 .3469 .239 7 ",
     {{5, 2, 9}},
     {}},
    {Technique::HiddenSingle,
     false,
     "6 8 3 1 .579 .4579 .579 .2579 .29 "
     "1 5 .79 3 .6789 2 .6789 4 .69 "
     ".79 .247 .2479 .469 .56789 .45679 .356789 .23579 .12369 "
     ".378 .237 .2578 .269 4 .569 1 .379 .39 "
     "4 9 6 7 3 1 2 8 5 "
     ".37 1 .257 .29 .259 8 .3479 6 .349 "
     "2 .3467 .1479 5 .1679 .34679 .3469 .39 8 "
     ".379 .3467 .479 8 .2679 .34679 .34569 1 .23469 "
     "5 .346 .1489 .2469 .1269 .3469 .3469 .239 7 ",
     {{3, 9, 1}},
     {}},
    {Technique::LockedPointing,
     false,
     "6 8 3 1 .579 4 .79 .579 2 "
     "1 5 .79 3 .6789 2 .6789 4 .69 "
     ".79 .247 .2479 .69 .56789 .5679 .36789 .3579 1 "
     "8 .237 .257 .269 4 .569 1 .379 .39 "
     "4 9 6 7 3 1 2 8 5 "
     ".37 1 .257 .29 .59 8 .3479 6 .349 "
     "2 .3467 1 5 .679 .3679 .3469 .39 8 "
     ".379 .3467 .479 8 2 .3679 5 1 .3469 "
     "5 .36 8 4 1 .369 .369 2 7 ",
     {},
     {{8, 6, 9}, {8, 9, 9}}},
    {Technique::LockedClaiming,
     false,
     "6 8 3 1 .579 4 .79 .579 2 "
     "1 5 .79 3 .789 2 .78 4 6 "
     ".79 .24 .24 .69 .5789 .56 .389 .3579 1 "
     "8 .27 .257 .269 4 .56 1 .37 .39 "
     "4 9 6 7 3 1 2 8 5 "
     "3 1 .257 .29 .59 8 .479 6 .49 "
     "2 .47 1 5 6 .37 .349 .39 8 "
     ".79 6 .479 8 2 .37 5 1 .34 "
     "5 3 8 4 1 9 6 2 7 ",
     {},
     {{6, 7, 9}}},
    {Technique::NakedPair,
     false,
     "6 8 3 1 .579 4 .79 .579 2 "
     "1 5 .79 3 .6789 2 .6789 4 .69 "
     ".79 .247 .2479 .69 .56789 .5679 .36789 .3579 1 "
     "8 .237 .257 .269 4 .569 1 .379 .39 "
     "4 9 6 7 3 1 2 8 5 "
     ".37 1 .257 .29 .59 8 .3479 6 .349 "
     "2 .3467 1 5 .679 .3679 .3469 .39 8 "
     ".379 .3467 .479 8 2 .367 5 1 .346 "
     "5 .36 8 4 1 .369 .369 2 7 ",
     {},
     {{3, 2, 7}, {3, 3, 7}, {3, 3, 9}}},
    {Technique::HiddenPair,
     false,
     "9 5 2 3 4 1 8 6 7 "
     "3 8 1 5 7 6 2 9 4 "
     "4 7 6 .89 .89 2 3 5 1 "
     "6 2 .49 .189 .1589 .5789 .457 .148 3 "
     "5 3 8 .127 .12 4 9 .17 6 "
     "7 1 .49 6 3 .589 .45 .48 2 "
     "2 .49 7 .489 6 .89 1 3 5 "
     "1 .49 5 .2479 .29 3 6 .47 8 "
     "8 6 3 .14 .15 .57 .47 2 9 ",
     {},
     {{5, 4, 1}, {8, 4, 4}, {8, 4, 9}}},
    {Technique::NakedTriple,
     false,
     ".79 4 .59 1 2 .67 .68 3 .5689 "
     "2 8 .679 4 3 5 1 .67 .679 "
     "3 .567 1 8 .67 9 2 .467 .45 "
     "4 .37 .678 2 5 .368 9 1 .67 "
     ".89 .367 .29 .36 4 1 5 .678 .27 "
     "1 .56 .25 7 9 .68 3 .468 .24 "
     "6 2 3 9 8 4 7 5 1 "
     "5 1 .78 .36 .67 2 4 9 .38 "
     ".78 9 4 5 1 .37 .68 2 .368 ",
     {},
     {{2, 3, 9}}},
    {Technique::HiddenTriple,
     false,
     "6 3 .458 .4578 .45 .1457 .14 2 9 "
     "1 .49 .489 .3468 .2346 .2346 5 .46 7 "
     "2 7 .45 9 .456 .1456 3 .146 8 "
     "9 2 7 .35 .35 8 6 .14 .14 "
     "4 6 3 2 1 9 8 7 5 "
     "5 8 1 .46 7 .46 2 9 3 "
     "3 5 .24 1 9 .246 7 8 .246 "
     "7 1 6 .34 8 .234 9 5 .24 "
     "8 .49 .249 .4567 .2456 .24567 .14 3 .1246 ",
     {},
     {{1, 6, 4}, {3, 6, 4}, {3, 6, 6}, {9, 6, 2}, {9, 6, 4}, {9, 6, 6}}},
    {Technique::NakedQuad,
     false,
     "8 2 6 5 3 4 9 7 1 "
     "4 1 9 8 7 2 6 3 5 "
     "5 7 3 9 1 6 8 4 2 "
     "3 4 8 7 2 5 1 .69 .69 "
     "2 6 7 4 9 1 .35 .58 .38 "
     "9 5 1 6 8 3 4 2 7 "
     "1 9 .25 .23 4 8 7 .56 .36 "
     "7 3 .245 .12 6 9 .25 .158 .48 "
     "6 8 .24 .123 5 7 .23 .19 .349 ",
     {},
     {{8, 8, 5}, {9, 9, 3}}},
    {Technique::HiddenQuad,
     true,
     ".34 .589 .89 .23468 7 .1245 .24 .13 .68 "
     "7 .34 1 .2348 .468 .245 .249 .689 .359 "
     "6 .58 2 .348 9 .15 .48 .137 .1357 "
     ".1348 .123489 6 7 .48 .49 5 .348 .2389 "
     "5 .3489 7 .248 1 .249 6 .3489 .38 "
     ".48 .2489 .89 5 3 6 1 .4789 .2789 "
     ".18 6 3 .19 5 7 .89 2 4 "
     "9 7 4 .16 2 8 3 5 .16 "
     "2 .18 5 .149 .46 3 7 .16 .89 ",
     {},
     {{2, 9, 9}}},
    {Technique::XWing,
     false,
     "9 5 2 3 4 1 8 6 7 "
     "3 8 1 5 7 6 2 9 4 "
     "4 7 6 .89 .89 2 3 5 1 "
     "6 2 .49 .1789 .1589 .5789 .457 .1478 3 "
     "5 3 8 .127 .12 4 9 .17 6 "
     "7 1 .49 6 3 .589 .45 .48 2 "
     "2 .49 7 .489 6 .89 1 3 5 "
     "1 .49 5 .2479 .29 3 6 .47 8 "
     "8 6 3 .147 .15 .57 .47 2 9 ",
     {},
     {{4, 4, 7}, {9, 4, 7}, {4, 8, 7}}},
    {Technique::Swordfish,
     false,
     ".79 4 .59 1 2 .67 .68 3 .568 "
     "2 8 6 4 3 5 1 7 9 "
     "3 .57 1 8 .67 9 2 .46 .45 "
     "4 .37 .78 2 5 .368 9 1 .67 "
     ".89 .367 .29 .36 4 1 5 .68 .27 "
     "1 .56 .25 7 9 .68 3 .468 .24 "
     "6 2 3 9 8 4 7 5 1 "
     "5 1 .78 .36 .67 2 4 9 .38 "
     ".78 9 4 5 1 .37 .68 2 .368 ",
     {},
     {{6, 6, 6}}},
    {Technique::Jellyfish,
     false,
     ".26 5 .269 7 1 8 .39 4 .369 "
     "7 3 1 4 .69 2 5 .68 .689 "
     ".469 8 .469 .69 5 3 2 7 1 "
     ".1238 .46 7 5 .38 9 .16 .2368 .48 "
     ".15 .49 .38 2 7 6 .19 .38 .459 "
     ".2358 .69 .238 1 .38 4 7 .2368 .589 "
     ".349 7 .349 8 .69 1 .36 5 2 "
     ".68 1 .68 3 2 5 4 9 7 "
     ".39 2 5 .69 4 7 8 1 .36 ",
     {},
     {{2, 9, 6}}},
    {Technique::FinnedXWing,
     false,
     "6 8 3 1 .579 4 .79 .579 2 "
     "1 5 .79 3 .6789 2 .6789 4 .69 "
     ".79 .24 .24 .69 .56789 .5679 .36789 .3579 1 "
     "8 .237 .257 .269 4 .569 1 .379 .39 "
     "4 9 6 7 3 1 2 8 5 "
     ".37 1 .257 .29 .59 8 .3479 6 .349 "
     "2 .3467 1 5 .679 .3679 .3469 .39 8 "
     ".379 .3467 .479 8 2 .367 5 1 .346 "
     "5 .36 8 4 1 .369 .369 2 7 ",
     {},
     {{6, 7, 3}}},
    {Technique::FinnedSwordfish,
     false,
     "6 8 3 1 .579 4 .79 .579 2 "
     "1 5 .79 3 .789 2 .6789 4 .69 "
     ".79 .24 .24 .69 .5789 .56 .3789 .3579 1 "
     "8 .27 .257 .269 4 .56 1 .37 .39 "
     "4 9 6 7 3 1 2 8 5 "
     "3 1 .257 .29 .59 8 .479 6 .49 "
     "2 .347 1 5 6 .37 .349 .39 8 "
     ".79 .3467 .479 8 2 .37 5 1 .346 "
     "5 .36 8 4 1 9 .36 2 7 ",
     {},
     {{3, 7, 7}}},
    {Technique::FinnedJellyfish,
     false,
     "2 4 .13 .1379 6 .379 8 .1379 5 "
     "7 6 5 .12348 .1238 .123489 .13 .1239 .19 "
     ".13 9 8 .127 5 .1237 .67 .26 4 "
     "9 .137 .67 .367 4 .13 2 5 8 "
     "5 .1378 .24 .12378 .1238 .12378 9 .134 6 "
     ".16 .138 .24 .12368 9 5 .13 .134 7 "
     ".136 2 .67 .3489 .38 .3489 5 .78 .19 "
     "4 .17 9 5 .128 .128 .67 .68 3 "
     "8 5 .13 .139 7 6 4 .19 2 ",
     {},
     {{6, 4, 1}}},
    {Technique::XYWing,
     false,
     "6 8 3 1 .579 4 .79 .57 2 "
     "1 5 .79 3 .789 2 .78 4 6 "
     ".79 .24 .24 .69 .5789 .56 .389 .357 1 "
     "8 .27 .257 .69 4 .56 1 .37 .39 "
     "4 9 6 7 3 1 2 8 5 "
     "3 1 .57 2 .59 8 .47 6 .49 "
     "2 .47 1 5 6 .37 .34 9 8 "
     ".79 6 .479 8 2 .37 5 1 .34 "
     "5 3 8 4 1 9 6 2 7 ",
     {},
     {{2, 5, 9}}},
    {Technique::XYZWing,
     false,
     ".48 2 1 5 .3478 6 .378 .478 9 "
     "5 .489 6 .1478 .134789 .34789 .1378 .478 2 "
     "7 .489 3 2 .1489 .489 6 .458 .158 "
     ".68 .178 2 .1678 .15789 .789 4 3 .1578 "
     ".3468 .13478 5 .14678 .13478 .3478 2 9 .178 "
     "9 .13478 .78 .148 .34578 2 .17 .578 6 "
     "1 6 .78 9 .478 .478 5 2 3 "
     ".38 5 4 .378 2 1 9 6 .78 "
     "2 .378 9 .378 6 5 .78 1 4 ",
     {},
     {{4, 9, 7}}},
    {Technique::WWing,
     false,
     "6 8 3 1 .579 4 .79 .579 2 "
     "1 5 .79 3 .6789 2 .6789 4 .69 "
     ".79 .24 .24 .69 .56789 .5679 .36789 .3579 1 "
     "8 .237 .257 .269 4 .569 1 .379 .39 "
     "4 9 6 7 3 1 2 8 5 "
     ".37 1 .257 .29 .59 8 .479 6 .349 "
     "2 .3467 1 5 .679 .3679 .3469 .39 8 "
     ".379 .3467 .479 8 2 .367 5 1 .346 "
     "5 .36 8 4 1 .369 .369 2 7 ",
     {},
     {{2, 5, 6}, {3, 7, 6}}},
    {Technique::Skyscraper,
     true,
     "4 .58 1 .58 7 2 6 9 3 "
     "6 .358 .89 .3589 .35 1 7 2 4 "
     ".239 .23 7 4 .39 6 1 5 8 "
     ".359 1 6 2 .3589 4 .35 .38 7 "
     ".357 .378 .89 .359 6 .359 4 1 2 "
     ".35 4 2 7 1 .358 .358 6 9 "
     ".27 .27 5 1 .38 .38 9 4 6 "
     "1 9 4 6 2 7 .38 .38 5 "
     "8 6 3 .59 4 .59 2 7 1 ",
     {},
     {{2, 2, 8}}},
    {Technique::TwoStringKite,
     false,
     ".3679 4 .5679 1 2 .67 .689 .3678 .56789 "
     ".2679 8 .2679 .46 3 5 1 .467 .4679 "
     ".367 .3567 1 8 .467 9 2 .3467 .4567 "
     "4 .367 .6789 2 5 .368 .689 1 .6789 "
     ".236789 .2367 .26789 .346 .46 1 5 .678 .2679 "
     "1 .256 .2568 7 9 .68 3 .468 .2468 "
     ".26 .26 3 9 8 4 7 5 1 "
     "5 1 .78 .36 .67 2 4 9 .368 "
     ".78 9 4 5 1 .367 .68 2 .368 ",
     {},
     {{1, 3, 7}}},
    {Technique::EmptyRectangle,
     false,
     ".48 2 1 5 .3478 6 .378 .478 9 "
     "5 .489 6 .1478 .134789 .34789 .1378 .478 2 "
     "7 .489 3 2 .1489 .489 6 .458 .158 "
     ".68 .178 2 .1678 .15789 .789 4 3 .158 "
     ".3468 .13478 5 .14678 .13478 .3478 2 9 .178 "
     "9 .13478 .78 .148 .34578 2 .17 .578 6 "
     "1 6 .78 9 .478 .478 5 2 3 "
     ".38 5 4 .378 2 1 9 6 .78 "
     "2 .378 9 .378 6 5 .78 1 4 ",
     {},
     {{6, 4, 8}}},
    {Technique::SimpleColoring,
     false,
     "6 .13 .38 2 5 .389 7 4 .139 "
     "7 5 .48 1 .39 .48 6 2 .39 "
     "9 .134 2 6 7 .34 5 8 .13 "
     "8 2 .39 .39 1 7 4 5 6 "
     "4 .39 6 8 .39 5 1 7 2 "
     "1 7 5 4 6 2 9 3 8 "
     "5 6 7 .39 2 .39 8 1 4 "
     "3 .49 .49 7 8 1 2 6 5 "
     "2 8 1 5 4 6 3 9 7 ",
     {},
     {{1, 9, 3}}},
    {Technique::XChain,
     false,
     ".45 7 .358 1 .248 .24 .26 .236 9 "
     "6 .38 .348 .489 .2489 7 1 .23 5 "
     "2 1 9 .356 .56 .36 4 8 7 "
     "9 2 6 7 3 8 5 1 4 "
     "8 5 1 .469 .469 .46 3 7 2 "
     "3 4 7 2 1 5 8 9 6 "
     ".45 9 .23458 .34568 .2456 1 7 .26 .38 "
     "7 6 .2358 .358 .258 .23 9 4 1 "
     "1 .38 .24 .46 7 9 .26 5 .38 ",
     {},
     {{5, 4, 4}}},
    {Technique::XYChain,
     false,
     "6 8 3 1 .579 4 .79 .57 2 "
     "1 5 .79 3 .789 2 .78 4 6 "
     ".79 .24 .24 .69 .5789 .56 .389 .357 1 "
     "8 .27 .257 .269 4 .56 1 .37 .39 "
     "4 9 6 7 3 1 2 8 5 "
     "3 1 .257 .29 .59 8 .47 6 .49 "
     "2 .47 1 5 6 .37 .34 9 8 "
     ".79 6 .479 8 2 .37 5 1 .34 "
     "5 3 8 4 1 9 6 2 7 ",
     {},
     {{6, 3, 2}, {4, 4, 2}}},
    {Technique::UniqueRectangle1,
     false,
     "3 1 2 .578 .5678 .5678 .579 4 .5789 "
     "4 6 .78 .12578 .2578 9 .257 3 .1578 "
     ".89 5 .789 4 3 .1278 6 .28 .178 "
     "5 2 6 .38 9 .38 1 7 4 "
     ".89 4 .389 .27 1 .27 .38 5 6 "
     "1 7 .38 6 .45 .45 .38 9 2 "
     "7 .89 5 .128 .248 .1248 .249 6 3 "
     "6 .89 1 .23578 .24578 .234578 .24579 .28 .5789 "
     "2 3 4 9 .5678 .5678 .57 1 .578 ",
     {},
     {{5, 3, 3}, {5, 3, 8}}},
    {Technique::UniqueRectangle2,
     false,
     "2 1 .69 .689 .67 5 3 .478 .4789 "
     "4 7 .69 .689 3 .189 5 2 .189 "
     "8 5 3 4 .127 .1279 .19 6 .179 "
     "1 6 .248 3 .478 .4789 .2489 .478 5 "
     "5 9 .248 .268 .14678 .1478 .1248 3 .24678 "
     "7 3 .248 .2689 5 .1489 .12489 .148 .124689 "
     "6 2 5 1 .48 3 7 9 .48 "
     "9 .48 1 7 .248 6 .248 5 3 "
     "3 .48 7 5 9 .248 6 .148 .1248 ",
     {},
     {{5, 4, 8}, {6, 4, 8}, {2, 6, 8}}},
    {Technique::UniqueRectangle3,
     false,
     ".2389 7 6 .389 .249 .2489 5 .189 .13 "
     ".389 5 4 .3689 1 .6789 .379 .89 2 "
     ".12389 .1239 .238 5 .29 .2789 .379 6 4 "
     ".1349 .1369 .35 7 .4569 .13469 8 2 .156 "
     ".1248 .12 .2578 .69 .45 .14 .69 3 .157 "
     ".139 .1369 .57 2 8 .1369 4 .19 .57 "
     "5 4 9 1 3 .268 .26 7 .68 "
     "7 8 1 4 .269 .269 .23 5 .369 "
     "6 .23 .23 .89 7 5 1 4 .89 ",
     {},
     {{5, 5, 4}}},
    {Technique::UniqueRectangle4,
     false,
     ".15 9 7 .1456 .145 3 .14568 .1256 .124568 "
     "6 4 .135 8 2 .15 .79 .135 .79 "
     ".135 2 8 9 7 .1456 .13456 .1356 .1456 "
     ".1237 5 .123 .124 6 8 .13479 .12 .12479 "
     ".127 6 4 3 9 .125 .157 8 .1257 "
     "9 8 .123 .1245 .145 7 .13456 .12356 .12456 "
     ".25 7 9 .1256 3 .1256 .1568 4 .1568 "
     "8 3 .256 7 .145 .12456 .156 9 .156 "
     "4 1 .56 .56 8 9 2 7 3 ",
     {},
     {{4, 7, 7}, {4, 9, 7}}},
    {Technique::Aic,
     false,
     "6 8 3 1 .579 4 .79 .579 2 "
     "1 5 .79 3 .789 2 .6789 4 .69 "
     ".79 .24 .24 .69 .56789 .5679 .3789 .3579 1 "
     "8 .237 .257 .269 4 .569 1 .379 .39 "
     "4 9 6 7 3 1 2 8 5 "
     ".37 1 .257 .29 .59 8 .479 6 .349 "
     "2 .3467 1 5 .679 .3679 .3469 .39 8 "
     ".379 .3467 .479 8 2 .367 5 1 .346 "
     "5 .36 8 4 1 .369 .369 2 7 ",
     {},
     {{3, 6, 9}}},
    {Technique::AlsXz,
     false,
     "2 4 .13 .1379 6 .379 8 .1379 5 "
     "7 6 5 .12348 .1238 .3489 .13 .23 .19 "
     ".13 9 8 .127 5 .1237 .67 .26 4 "
     "9 .137 .67 .367 4 .13 2 5 8 "
     "5 .1378 .24 .12378 .1238 .12378 9 .134 6 "
     ".16 .138 .24 .2368 9 5 .13 .34 7 "
     ".136 2 .67 .3489 .38 .3489 5 .78 .19 "
     "4 .17 9 5 .128 .12 .67 .68 3 "
     "8 5 .13 .139 7 6 4 .19 2 ",
     {},
     {{2, 6, 3}}},
    {Technique::CellForcingChain,
     false,
     "8 7 .569 1 2 .34569 .3469 .3469 .69 "
     "3 .69 2 .79 8 .469 5 .4679 1 "
     ".569 4 1 .579 .69 .35 2 .379 8 "
     ".4579 .1359 .379 6 .3459 8 .49 .149 2 "
     ".4569 .1569 .69 2 .459 7 8 .1469 3 "
     "2 .369 8 .49 .349 1 .469 5 7 "
     ".5679 2 .5679 8 1 .569 .369 .369 4 "
     "1 .3569 .369 .459 .469 2 7 8 .569 "
     ".569 8 4 3 7 .569 1 2 .569 ",
     {},
     {{6, 7, 9}}},
    {Technique::UnitForcingChain,
     true,
     "1 9 6 .234 .2457 .23 8 .457 .27 "
     "3 .2478 .245 .245689 .24678 .289 .19 .56 .127 "
     ".258 .2458 .247 .2689 .267 1 .69 .45 3 "
     ".67 1 3 .28 .28 4 5 .67 9 "
     ".25 .25 9 7 3 6 .14 8 .14 "
     ".47 .467 8 1 9 5 2 3 .67 "
     ".69 3 .57 .458 1 .789 .46 2 .48 "
     ".247 .278 1 .2468 .46 .278 3 9 5 "
     ".2589 .46 .245 .39 .2458 .239 7 1 .468 ",
     {},
     {{3, 5, 6}}},
    {Technique::ForcingChainContradiction,
     false,
     "5 .13 .69 8 4 7 .36 .1269 .269 "
     ".79 .13 2 .13 5 6 8 4 .79 "
     ".67 8 4 2 .13 9 .367 .17 5 "
     "1 .2679 5 .679 .267 4 .679 8 3 "
     "8 .2679 .679 .69 .13 .13 4 5 .267 "
     "4 .2679 3 5 .267 8 .69 .267 1 "
     ".69 .679 1 .67 8 5 2 3 4 "
     "3 5 8 4 .67 2 1 .79 .679 "
     "2 4 .67 .13 9 .13 5 .67 8 ",
     {},
     {{7, 2, 7}}},
};

// X mode: patterns that use a diagonal as a unit.
const Fixture kDiagonalFixtures[] = {
    {Technique::LockedClaiming,
     true,
     ".13678 .13467 .3457 .24579 .345679 .23467 .1234568 .1234568 .123456 "
     ".13568 2 9 .45 .3456 .346 .134568 .13456 7 "
     ".3567 .3467 .347 1 8 .23467 .234569 .23456 .234569 "
     ".2357 .3479 6 .479 1 .2347 .2345789 .234578 .234589 "
     ".12357 .13479 .23457 8 .34679 .23467 .12345679 .1234567 .1234569 "
     ".1237 .13479 8 .2479 .34679 5 .1234679 .123467 .123469 "
     "9 5 .27 3 .47 8 .1467 .12467 .1246 "
     "4 8 1 6 2 9 .357 .37 .35 "
     ".2367 .367 .237 .457 .457 1 .2478 9 .48 ",
     {},
     {{1, 7, 1}, {2, 7, 1}, {1, 8, 1}}},
    {Technique::HiddenSingle,
     true,
     ".1367 .13467 .3457 .24579 .345679 .23467 .23468 .23468 .23456 "
     "8 2 9 .45 .3456 .346 .346 1 7 "
     ".3567 .3467 .347 1 8 .23467 .234569 .2346 .23469 "
     ".2357 .3479 6 .479 1 .2347 .2345789 .234578 .234589 "
     ".12357 .13479 .23457 8 .34679 .23467 .1234679 .234567 .1234569 "
     ".1237 .13479 8 .247 .3467 5 .1234679 .23467 .123469 "
     "9 5 .27 3 .47 8 .146 .246 .1246 "
     "4 8 1 6 2 9 .357 .37 .35 "
     ".2367 .367 .237 .457 .457 1 .248 9 .48 ",
     {{9, 9, 8}},
     {}},
    {Technique::AlsXz,
     true,
     ".1367 .13467 .3457 .2479 .3679 .23467 .23468 .23468 .3456 "
     "8 2 9 .45 .3456 .346 .346 1 7 "
     ".3567 .3467 .34 1 8 .23467 .3569 .2346 .2469 "
     ".2357 .3479 6 .479 1 .2347 .23789 .234578 .234 "
     ".12357 .13479 .345 8 .3469 .23467 .123467 .234567 .123469 "
     ".1237 .13479 8 .247 .367 5 .1234679 .23467 .123469 "
     "9 5 .27 3 .47 8 .146 .246 .1246 "
     "4 8 1 6 2 9 .357 .37 .35 "
     ".36 .367 .237 .457 .457 1 .24 9 8 ",
     {},
     {{1, 1, 3}}},
    {Technique::NakedPair,
     true,
     ".16 .1367 .345 .279 .3679 .2367 .2368 .23468 .3456 "
     "8 2 9 .45 .356 .346 .346 1 7 "
     ".3567 .367 .34 1 8 .23467 .569 .236 .269 "
     ".2357 .3479 6 .79 1 .234 .23789 .3458 .234 "
     ".12357 .13479 .35 8 .3469 .23467 .12367 .23567 .12469 "
     ".1237 .13479 8 .247 .367 5 .123679 .3467 .13469 "
     "9 5 .27 3 .47 8 .16 .246 .126 "
     "4 8 1 6 2 9 .357 .37 .35 "
     ".36 .36 .27 .457 .57 1 .24 9 8 ",
     {},
     {{5, 5, 6}}},
    {Technique::HiddenPair,
     true,
     "1 .67 .45 .279 .379 .27 .238 .368 .45 "
     "8 2 9 .45 .356 .46 .34 1 7 "
     ".35 .67 .34 1 8 .247 .59 .26 .69 "
     ".57 .49 6 .79 1 3 .789 .458 2 "
     ".2357 .149 .35 8 .49 .2467 .17 .3567 .469 "
     ".237 .149 8 .247 .67 5 .1379 .347 .3469 "
     "9 5 .27 3 .47 8 6 .24 1 "
     "4 8 1 6 2 9 .57 .37 .35 "
     "6 3 .27 .457 .57 1 .24 9 8 ",
     {},
     {{6, 4, 4}}},
    {Technique::FullHouse,
     true,
     "1 .67 4 .27 .39 .27 .23 8 5 "
     "8 2 9 .45 .35 6 .34 1 7 "
     ".5 .67 3 1 8 .247 .9 .26 .69 "
     "7 4 6 9 1 3 8 5 2 "
     ".235 .19 .5 8 4 .27 .17 .367 .69 "
     ".23 .19 8 .27 6 5 .19 .347 .34 "
     "9 5 .27 3 .7 8 6 .24 1 "
     "4 8 1 6 2 9 .57 .7 .3 "
     "6 3 .27 .45 .57 1 .24 9 8 ",
     {{8, 8, 7}},
     {}},
    {Technique::WWing,
     true,
     ".29 .2467 .2479 3 5 8 1 .247 .69 "
     ".59 1 .569 .247 .247 .247 3 8 .69 "
     ".38 .2478 .2347 6 9 1 5 .247 .247 "
     "4 .2789 .1279 .25 .12368 .379 .267 .1235 .1238 "
     "6 3 .15 .18 .247 .24 .247 9 .158 "
     ".1258 .25789 .1257 .17 .123468 .3459 .2467 .12345 .123458 "
     ".12359 .24569 .12369 .12457 .12347 .23457 8 .123457 .123457 "
     "7 .24 .38 9 .138 .35 .24 6 .135 "
     ".123 .245 .23458 .12478 .123478 6 9 .123457 .2347 ",
     {},
     {{5, 7, 2}}},
    {Technique::LockedPointing,
     true,
     ".29 .2467 .2479 3 5 8 1 .47 .69 "
     ".59 1 .569 .24 .247 .47 3 8 .69 "
     ".38 .478 .347 6 9 1 5 .247 .247 "
     "4 .2789 .1279 5 .1368 .379 .26 .123 .1238 "
     "6 3 .15 .18 .47 2 .47 9 .158 "
     ".1258 .25789 .1257 .17 .1368 .49 .2467 .12345 .123458 "
     ".1359 .4569 .12369 .1247 .12347 .3457 8 .123457 .123457 "
     "7 .24 .38 9 .138 .35 .24 6 .135 "
     ".13 .45 .23458 .12478 .123478 6 9 .123457 .2347 ",
     {},
     {{3, 3, 4}, {9, 9, 4}}},
    {Technique::HiddenTriple,
     true,
     ".79 .25 .2347 8 1 .457 .39 .257 6 "
     ".168 .46 .247 .4579 3 .459 .18 .125 .57 "
     ".137 .58 .19 .257 .25 6 .39 .158 4 "
     ".18 .89 .19 3 .57 .57 6 4 2 "
     "4 3 5 6 8 2 7 9 1 "
     "2 7 6 .14 9 .14 5 3 8 "
     ".37 .16 .37 .15 4 .58 2 .68 9 "
     ".56 .124 .24 .179 .27 .1789 .18 .56 3 "
     ".59 .129 8 .12 6 3 4 .17 .57 ",
     {},
     {{2, 8, 5}}},
    {Technique::NakedTriple,
     true,
     ".46 .3578 .379 .23679 .378 .2379 1 .357 .24 "
     ".578 .16 .12 .26 .378 4 .3579 .378 .3579 "
     ".24 .378 .379 1 .379 5 .378 6 .24 "
     "3 .47 5 8 .1479 6 .79 2 .179 "
     "9 2 .478 .347 5 .137 6 .378 .138 "
     ".16 .16 .78 .37 2 .379 4 .35789 .3589 "
     ".78 .378 .14 5 .1347 .1379 2 .34789 6 "
     ".578 9 6 .2347 .1347 .1237 .3578 .1347 .378 "
     ".12 .3457 .2347 .379 6 8 .3579 .134579 .37 ",
     {},
     {{8, 8, 3}, {8, 8, 7}}},
};

std::vector<CellDigit> ToCellDigits(const std::vector<Rcd>& v) {
    std::vector<CellDigit> out;
    for (const Rcd& x : v) out.push_back({CellIndex(x.c, x.r), x.d});
    std::sort(out.begin(), out.end(), [](const CellDigit& a, const CellDigit& b) {
        return a.cell != b.cell ? a.cell < b.cell : a.digit < b.digit;
    });
    return out;
}

bool IsUniqueness(Technique t) { return t >= Technique::UniqueRectangle1 && t <= Technique::BugPlusOne; }

std::string FixtureName(const Fixture& f, size_t index) {
    std::string n = std::to_string(index) + "_";
    for (char ch : std::string(EnglishName(f.technique)))
        if (std::isalnum(static_cast<unsigned char>(ch))) n += ch;
    return n + (f.xMode ? "_X" : "_Basic");
}

void CheckFixture(const Fixture& f) {
    const Position p = testing::ParsePosition(f.position, f.xMode);
    const std::optional<Step> s = NextStep(p, true);
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(EnglishName(s->technique), std::string(EnglishName(f.technique)));
    EXPECT_EQ(s->placements, ToCellDigits(f.placements)) << s->explanation;
    EXPECT_EQ(s->removals, ToCellDigits(f.removals)) << s->explanation;
    EXPECT_FALSE(s->explanation.empty());
    EXPECT_FALSE(s->cells.empty());
    if (IsUniqueness(f.technique)) {
        const std::optional<Step> plain = NextStep(p, false);
        EXPECT_TRUE(!plain || !IsUniqueness(plain->technique));
    }
}

class TechniqueFixture : public ::testing::TestWithParam<size_t> {};

TEST_P(TechniqueFixture, IsTheEasiestStepWithItsResults) { CheckFixture(kFixtures[GetParam()]); }

INSTANTIATE_TEST_SUITE_P(Techniques, TechniqueFixture, ::testing::Range<size_t>(0, std::size(kFixtures)),
                         [](const auto& tp) { return FixtureName(kFixtures[tp.param], tp.param); });

class DiagonalFixture : public ::testing::TestWithParam<size_t> {};

TEST_P(DiagonalFixture, IsTheEasiestStepWithItsResults) { CheckFixture(kDiagonalFixtures[GetParam()]); }

INSTANTIATE_TEST_SUITE_P(Techniques, DiagonalFixture, ::testing::Range<size_t>(0, std::size(kDiagonalFixtures)),
                         [](const auto& tp) { return FixtureName(kDiagonalFixtures[tp.param], tp.param); });

TEST(TechniqueFixtures, EveryTechniqueButBugPlusOneHasOne) {
    std::set<int> seen;
    for (const Fixture& f : kFixtures) seen.insert(static_cast<int>(f.technique));
    for (int t = 0; t < kTechniqueCount; ++t)
        if (static_cast<Technique>(t) != Technique::BugPlusOne) {
            EXPECT_TRUE(seen.count(t)) << EnglishName(static_cast<Technique>(t));
        }
}

// BUG+1 comes after the XY-Chain, which finds something in every BUG+1
// position met so far; so its finder is checked on its own, on a position
// from a real solve.
TEST(BugPlusOne, PlacesTheDigitThatBreaksTheDeadlyPattern) {
    const char* position =
        "6 .35 8 1 .23 4 9 .25 7 "
        ".59 .359 7 6 8 .23 1 .25 4 "
        "1 2 4 5 7 9 6 3 8 "
        ".59 1 3 8 .29 7 .25 4 6 "
        "7 4 6 .23 5 1 .23 8 9 "
        "8 .59 2 4 .39 6 .35 7 1 "
        "4 8 9 .23 1 .23 7 6 5 "
        "2 7 5 9 6 8 4 1 3 "
        "3 6 1 7 4 5 8 9 2 ";
    const Position p = testing::ParsePosition(position, false);
    const std::optional<Step> s = FindBugPlusOne(Grid(p));
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->technique, Technique::BugPlusOne);
    EXPECT_EQ(s->placements, (std::vector<CellDigit>{{CellIndex(2, 2), 5}}));
    const SolutionCount count = CountSolutions(p.digits, false);
    ASSERT_EQ(count.count, 1);
    EXPECT_EQ(count.first[CellIndex(2, 2)], 5);
    // One more candidate anywhere and it is no longer a BUG+1.
    Position q = p;
    q.candidates[CellIndex(1, 2)] = static_cast<std::uint16_t>(q.candidates[CellIndex(1, 2)] | (1U << 1));
    EXPECT_FALSE(FindBugPlusOne(Grid(q)).has_value());
}

// A rectangle with a corner on a diagonal is a unique rectangle in Basic
// mode only: in X mode swapping its digits would break the diagonal.
TEST(UniqueRectangle, NotUsedInXModeWhenACornerLiesOnADiagonal) {
    Position p;
    for (int c = 0; c < kCellCount; ++c) p.candidates[c] = 0x3FE;
    const unsigned ab = (1U << 1) | (1U << 2);
    p.candidates[CellIndex(1, 1)] = ab;  // on the main diagonal
    p.candidates[CellIndex(4, 1)] = ab;
    p.candidates[CellIndex(1, 2)] = ab;
    p.candidates[CellIndex(4, 2)] = ab | (1U << 3);
    p.xMode = false;
    const std::optional<Step> basic = FindUniqueRectangle(Grid(p), 1);
    ASSERT_TRUE(basic.has_value());
    EXPECT_EQ(basic->removals, (std::vector<CellDigit>{{CellIndex(4, 2), 1}, {CellIndex(4, 2), 2}}));
    p.xMode = true;
    EXPECT_FALSE(FindUniqueRectangle(Grid(p), 1).has_value());
}

TEST(TechniqueNames, AreAllThereAndDistinct) {
    std::set<std::string> english, japanese;
    for (int t = 0; t < kTechniqueCount; ++t) {
        const auto tech = static_cast<Technique>(t);
        EXPECT_STRNE(EnglishName(tech), "");
        EXPECT_STRNE(JapaneseName(tech), "");
        english.insert(EnglishName(tech));
        japanese.insert(JapaneseName(tech));
    }
    EXPECT_EQ(english.size(), static_cast<size_t>(kTechniqueCount));
    EXPECT_EQ(japanese.size(), static_cast<size_t>(kTechniqueCount));
    EXPECT_STREQ(EnglishName(Technique::HiddenSingle), "Hidden Single");
    EXPECT_STREQ(JapaneseName(Technique::HiddenSingle), "ヒドゥンシングル");
    EXPECT_STREQ(EnglishName(Technique::AlsXz), "ALS-XZ");
}

TEST(Normalised, FillsEmptyListsAndStrikesPeersDigitsIncludingDiagonalsInX) {
    Position p;
    p.digits[CellIndex(1, 1)] = 5;                          // main diagonal
    p.candidates[CellIndex(9, 9)] = 0;                      // same diagonal, not a Basic peer
    p.candidates[CellIndex(2, 1)] = (1U << 5) | (1U << 7);  // same row: keeps only 7
    for (bool x : {false, true}) {
        p.xMode = x;
        const Position n = Normalised(p);
        EXPECT_EQ(n.candidates[CellIndex(2, 1)], 1U << 7);
        EXPECT_EQ((n.candidates[CellIndex(9, 9)] & (1U << 5)) != 0, !x);
        EXPECT_EQ(n.candidates[CellIndex(9, 9)] | (1U << 5), 0x3FEU);
    }
}

}  // namespace
}  // namespace masume::analysis
