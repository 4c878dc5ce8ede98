// ALS-XY-Wing, ALS-XY-Chain and Death Blossom: almost locked sets (see
// analysis/als_sets.h) linked one after another.
//
// A chain of sets A1 ... An, each two neighbours with a restricted common
// digit (every place of it in one sees every place in the other, so at
// most one of them holds it), the digit that links Ai to A(i+1) other than
// the one that links it to A(i-1).  Were a digit Z, common to A1 and An and
// neither end's link, in neither end set, A1 would be locked without Z and
// hold its link to A2; A2 would lack that digit and be locked, so hold its
// link to A3; and so on, until An, locked without its link to A(n-1), held
// Z after all.  So one end set holds Z, and a cell that sees every Z of both
// loses it.  Three sets are the ALS-XY-Wing, more the ALS-XY-Chain.
//
// Death Blossom: a stem cell and, for each of its candidates D, a petal: an
// ALS holding D whose places of D all see the stem.  Whichever digit the
// stem holds, that petal loses it and is locked, so it holds its other
// digits.  A digit Z in every petal, and the stem's digit of none of them,
// is then in one of them, and a cell seeing every Z of the petals loses it.  When the
// stem has Z itself, the case of Z puts it in the stem: the other digits'
// petals and the stem then hold it, and the cells that see all of those
// lose it.
//
// The sets are pairwise disjoint: the reasoning above holds without it for
// sets not side by side, but a step whose sets overlap is hard to follow.
#include <algorithm>
#include <optional>

#include "analysis/als_sets.h"

namespace masume::analysis {
namespace {

using als::Als;
using als::Links;
using als::PairFilter;
using als::ReasonOf;

Links FindLinks(const Grid& g, const std::vector<const Als*>& alss, PairFilter& filter) {
    struct Pair {
        int a, b;
        unsigned digits;
    };
    std::vector<Pair> pairs;
    const int n = static_cast<int>(alss.size());
    Links out;
    out.from.assign(n + 1, 0);
    for (int i = 0; i < n; ++i) {
        const std::vector<std::uint64_t>& partners = filter.PartnersOf(g, alss, i);
        const Als& A = *alss[i];
        for (size_t w = i / 64; w < partners.size(); ++w)
            for (std::uint64_t m = partners[w]; m; m &= m - 1) {
                const int j = static_cast<int>(64 * w) + std::countr_zero(m);
                const Als& B = *alss[j];
                if (A.cells.intersects(B.cells)) continue;
                unsigned restricted = 0;
                // A restricted digit is live in both (each one's places lie
                // where the other's all see).
                ForEachDigit(A.live & B.live, [&](int x) {
                    if (A.seen[x].contains(B.cells & g.where[x])) restricted |= DigitBit(x);
                });
                if (!restricted) continue;
                pairs.push_back({i, j, restricted});
                ++out.from[i + 1];
                ++out.from[j + 1];
            }
    }
    for (int i = 0; i < n; ++i) out.from[i + 1] += out.from[i];
    out.links.resize(out.from[n]);
    std::vector<int> at(out.from.begin(), out.from.end() - 1);
    // Pairs come by their first set, then their second, so each set's list
    // is ascending: first its links to earlier sets (where it is the
    // second), then to later ones.
    for (const Pair& p : pairs) out.links[at[p.b]++] = {p.a, p.digits};
    for (const Pair& p : pairs) out.links[at[p.a]++] = {p.b, p.digits};
    out.words = (n + 63) / 64;
    out.withCell.assign(static_cast<size_t>(kCellCount) * out.words, 0);
    for (int i = 0; i < n; ++i)
        alss[i]->cells.forEach(
            [&](int c) { out.withCell[static_cast<size_t>(c) * out.words + i / 64] |= std::uint64_t{1} << (i % 64); });
    return out;
}

// The marks of one set: its linking digits as restricted, the rest as the pattern.
void MarkSet(Step& s, const Grid& g, const Als& set, unsigned restricted) {
    set.cells.forEach([&](int c) {
        ForEachDigit(g.cand[c], [&](int d) {
            s.pattern.push_back({c, d, (restricted & DigitBit(d)) ? Role::Restricted : Role::Pattern});
        });
    });
}

std::vector<reason::Candidate> ReasonRemovals(const std::vector<CellDigit>& removals) {
    std::vector<reason::Candidate> out;
    for (const CellDigit& r : removals) out.push_back({r.cell, r.digit});
    return out;
}

// The links of [from, to) that a walk takes: to a set of `sets` by a digit
// of `digits`, each with those of its digits.  A loop of its own, apart
// from the walk's many variables, so that the compiler keeps it in
// registers: it runs over every link of every state the walks reach.
int TakeLinks(const Links::Link* from, const Links::Link* to, unsigned digits, const std::uint64_t* sets,
              Links::Link* out) {
    int taken = 0;
    for (const Links::Link* l = from; l != to; ++l) {
        const int q = l->to;
        const unsigned onward = l->digits & digits;
        // Written always and kept or not, without a branch: which links
        // are taken follows no pattern a processor could predict.
        out[taken] = {q, onward};
        taken += static_cast<int>((onward != 0) & ((sets[q / 64] >> (q % 64)) & 1U));
    }
    return taken;
}

struct ChainFound {
    std::vector<int> sets;  // indices into the list of sets, in chain order
    std::vector<int> links;
    int digit = 0;
    CellSet removals;
};

// The shortest chain of minSets to maxSets sets that removes something (and
// what `want` asks for); among the shortest, the one of the earliest start
// set, then the first that the walk from it meets, the lowest Z first.
//
// The walk goes breadth-first over states "set S lacks digit x" (so is
// locked and holds its other digits): from A1 lacking Z, a link by digit
// y != x leads to its set lacking y.  The walks from A1 for each of its Z
// go together: a state carries the Zs whose walk reached it, and passes on
// those that had not reached the next state before.  A chain read backwards
// is a chain too, so only sets after A1 end one; and only those that share
// a cell to clear with A1 on Z.  A state is taken by the first path that
// reaches it; a chain along that path whose sets overlap is dropped and not
// looked for along another, so the walk may miss a chain, never make one
// up.  (Keeping the walk to the sets from which an end lies within the
// links left, whatever their digits, cost more time than it saved: the
// links reach most sets within a few steps.)
std::optional<ChainFound> FindChain(const Grid& g, als::Sets& work, int minSets, int maxSets, const Wanted& want) {
    if (maxSets < minSets) return std::nullopt;
    const Links& links = work.links();
    const std::vector<const Als*>& alss = work.list();
    PairFilter& filter = work.filter();
    const int n = static_cast<int>(alss.size());
    const int words = filter.words();
    std::vector<std::uint64_t> ends(words), next(words);
    // The sets a walk may go on to, and (at its last step) end in: those
    // that share no cell with A1.
    std::vector<std::uint64_t> onwardSets(words), endSets(words);
    // A state's links that a walk takes, with their digits less the one it came by.
    size_t mostLinks = 0;
    for (int i = 0; i < n; ++i) mostLinks = std::max(mostLinks, static_cast<size_t>(links.from[i + 1] - links.from[i]));
    std::vector<Links::Link> onward(mostLinks + 1);
    // By set, the walk in which it ends a chain, and for which Zs.
    std::vector<int> endIn(n, -1);
    std::vector<std::uint16_t> endDigits(n);
    // By state (set * 10 + digit): the walk that reached it, the Zs it
    // reached it for, and (by state * 10 + Z) the state before.
    std::vector<int> seenIn(static_cast<size_t>(n) * 10, -1);
    std::vector<std::uint16_t> reached(static_cast<size_t>(n) * 10), fresh(static_cast<size_t>(n) * 10);
    std::vector<int> parent(static_cast<size_t>(n) * 100);
    std::vector<std::pair<int, std::uint16_t>> level;
    std::vector<int> nextLevel;
    std::optional<ChainFound> best;
    int walk = 0;
    // The chain of `sets` sets to state `last` for Z, if its sets are
    // disjoint and it removes what is wanted.
    auto tryChain = [&](int last, int z, int sets) {
        ChainFound chain;
        for (int st = last; st >= 0; st = parent[static_cast<size_t>(st) * 10 + z]) {
            chain.sets.push_back(st / 10);
            if (parent[static_cast<size_t>(st) * 10 + z] >= 0) chain.links.push_back(st % 10);
        }
        if (static_cast<int>(chain.sets.size()) != sets) return false;
        std::reverse(chain.sets.begin(), chain.sets.end());
        std::reverse(chain.links.begin(), chain.links.end());
        CellSet all;
        for (int i : chain.sets) {
            if (all.intersects(alss[i]->cells)) return false;
            all |= alss[i]->cells;
        }
        chain.digit = z;
        chain.removals = g.where[z] & alss[chain.sets.front()]->seen[z] & alss[chain.sets.back()]->seen[z];
        if (!want.mayRemove(chain.removals, z)) return false;
        best = std::move(chain);
        return true;
    };
    for (int a = 0; a < n; ++a) {
        if (best && static_cast<int>(best->sets.size()) == minSets) break;
        const int limit = best ? static_cast<int>(best->sets.size()) - 1 : maxSets;
        if (links.from[a] == links.from[a + 1]) continue;
        const Als& A = *alss[a];
        ++walk;
        // The sets after A whose places of Z all see a cell that sees all of A's.
        std::fill(ends.begin(), ends.end(), 0);
        unsigned starts = 0;
        ForEachDigit(A.live, [&](int z) {
            if (!want.mayRemove(z)) return;
            CellSet targets = g.where[z] & A.seen[z];
            if (!want.any()) {
                if (!targets.test(want.cell)) return;
                targets = CellSet{};
                targets.set(want.cell);
            }
            std::fill(next.begin(), next.end(), 0);
            targets.forEach([&](int t) {
                const std::uint64_t* row = filter.SeeingRow(z, t);
                for (int w = a / 64; w < words; ++w) next[w] |= row[w];
            });
            next[a / 64] &= a % 64 == 63 ? 0 : ~std::uint64_t{0} << (a % 64 + 1);
            for (int w = a / 64; w < words; ++w) {
                for (std::uint64_t m = next[w]; m; m &= m - 1) {
                    const int q = 64 * w + std::countr_zero(m);
                    if (endIn[q] != walk) endDigits[q] = 0;
                    endIn[q] = walk;
                    endDigits[q] = static_cast<std::uint16_t>(endDigits[q] | DigitBit(z));
                    starts |= DigitBit(z);
                }
                ends[w] |= next[w];
            }
        });
        if (!starts) continue;
        std::fill(onwardSets.begin(), onwardSets.end(), ~std::uint64_t{0});
        A.cells.forEach([&](int c) {
            const std::uint64_t* row = &links.withCell[static_cast<size_t>(c) * words];
            for (int w = 0; w < words; ++w) onwardSets[w] &= ~row[w];
        });
        for (int w = 0; w < words; ++w) endSets[w] = ends[w] & onwardSets[w];
        level.clear();
        ForEachDigit(starts, [&](int z) {
            const int st = a * 10 + z;
            seenIn[st] = walk;
            reached[st] = static_cast<std::uint16_t>(DigitBit(z));
            fresh[st] = 0;
            parent[static_cast<size_t>(st) * 10 + z] = -1;
            level.push_back({st, reached[st]});
        });
        bool done = false;
        for (int sets = 2; sets <= limit && !done && !level.empty(); ++sets) {
            nextLevel.clear();
            for (size_t k = 0; k < level.size() && !done; ++k) {
                const int state = level[k].first;
                const int p = state / 10, x = state % 10;
                const unsigned zs = level[k].second;
                // The last step only ends chains; a set that shares a cell
                // with A1 is in no chain from it.
                const int taken =
                    TakeLinks(links.links.data() + links.from[p], links.links.data() + links.from[p + 1], ~DigitBit(x),
                              sets == limit ? endSets.data() : onwardSets.data(), onward.data());
                for (int l = 0; l < taken && !done; ++l) {
                    const int q = onward[l].to;
                    const bool end = ((ends[q / 64] >> (q % 64)) & 1U) != 0;
                    for (unsigned ys = onward[l].digits; ys && !done; ys &= ys - 1) {
                        const int y = std::countr_zero(ys);
                        const int st = q * 10 + y;
                        if (seenIn[st] != walk) {
                            seenIn[st] = walk;
                            reached[st] = fresh[st] = 0;
                        }
                        const unsigned bits = zs & ~reached[st];
                        if (!bits) continue;
                        if (!fresh[st]) nextLevel.push_back(st);
                        reached[st] = static_cast<std::uint16_t>(reached[st] | bits);
                        fresh[st] = static_cast<std::uint16_t>(fresh[st] | bits);
                        ForEachDigit(bits, [&](int z) { parent[static_cast<size_t>(st) * 10 + z] = state; });
                        if (sets < minSets || !end) continue;
                        for (unsigned es = bits & endDigits[q] & ~DigitBit(y); es && !done; es &= es - 1)
                            done = tryChain(st, std::countr_zero(es), sets);
                    }
                }
            }
            // The next level's states with the Zs that reached them first there.
            level.clear();
            for (int st : nextLevel) {
                level.push_back({st, fresh[st]});
                fresh[st] = 0;
            }
        }
    }
    return best;
}

// The first ALS-XY-Wing (that removes what `want` asks for), by its
// middle set B, then its two links (A before C; read backwards it is the
// same wing), then Z.  Three sets need no walk: each pair of B's links,
// by digits that can differ, is tried at once.
std::optional<ChainFound> FindWing(const Grid& g, als::Sets& work, const Wanted& want) {
    const Links& links = work.links();
    const std::vector<const Als*>& alss = work.list();
    const int n = static_cast<int>(alss.size());
    for (int b = 0; b < n; ++b)
        for (int i = links.from[b]; i < links.from[b + 1]; ++i) {
            const Links::Link& toA = links.links[i];
            const Als& A = *alss[toA.to];
            for (int j = i + 1; j < links.from[b + 1]; ++j) {
                const Links::Link& toC = links.links[j];
                const Als& C = *alss[toC.to];
                const unsigned common = A.live & C.live;
                if (!common || A.cells.intersects(C.cells)) continue;
                for (unsigned zs = common; zs; zs &= zs - 1) {
                    const int z = std::countr_zero(zs);
                    if (!want.mayRemove(z)) continue;
                    // Links by digits other than Z, and not both by one and the same.
                    int x = 0, y = 0;
                    for (unsigned xs = toA.digits & ~DigitBit(z); xs && !y; xs &= xs - 1) {
                        x = std::countr_zero(xs);
                        const unsigned ys = toC.digits & ~DigitBit(z) & ~DigitBit(x);
                        if (ys) y = std::countr_zero(ys);
                    }
                    if (!y) continue;
                    const CellSet removals = g.where[z] & A.seen[z] & C.seen[z];
                    if (removals.empty() || !want.mayRemove(removals, z)) continue;
                    return ChainFound{{toA.to, b, toC.to}, {x, y}, z, removals};
                }
            }
        }
    return std::nullopt;
}

std::optional<Step> AlsChainStep(const Grid& g, Technique technique, int minSets, int maxSets, SharedWork& shared) {
    const Wanted& want = shared.wanted();
    if (want.place) return std::nullopt;  // it only removes
    als::Sets& work = shared.alsSets();
    const std::optional<ChainFound> chain =
        maxSets == 3 ? FindWing(g, work, want) : FindChain(g, work, minSets, maxSets, want);
    if (!chain) return std::nullopt;
    const std::vector<const Als*>& alss = work.list();
    Step s{.technique = technique};
    AddRemovals(s.removals, chain->removals, chain->digit);
    CellSet all;
    reason::AlsChain why;
    const size_t count = chain->sets.size();
    for (size_t i = 0; i < count; ++i) {
        const Als& set = *alss[chain->sets[i]];
        all |= set.cells;
        unsigned restricted = 0;
        if (i > 0) restricted |= DigitBit(chain->links[i - 1]);
        if (i + 1 < count) restricted |= DigitBit(chain->links[i]);
        MarkSet(s, g, set, restricted);
        s.groups.push_back(CellsOf(set.cells));
        why.sets.push_back(ReasonOf(set));
    }
    s.cells = CellsOf(all);
    why.links = chain->links;
    why.digit = chain->digit;
    why.removals = ReasonRemovals(s.removals);
    s.reason = std::move(why);
    return s;
}

}  // namespace

const Links& als::Sets::links() {
    if (!links_) links_ = FindLinks(g_, list_, filter());
    return *links_;
}

std::optional<Step> FindAlsXyWing(const Grid& g, const Wanted& want) {
    SharedWork work(g, {}, want);
    return FindAlsXyWing(g, work);
}

std::optional<Step> FindAlsXyWing(const Grid& g, SharedWork& work) {
    return AlsChainStep(g, Technique::AlsXyWing, 3, 3, work);
}

// Chains of up to six sets.  On top1465 a bound of four sets leaves 4,046
// forcing steps in the solves, five 3,821, six 3,763 and seven 3,754, the
// whole run taking 5.3, 5.8, 5.9 and 6.0 s: the seventh set is not worth
// its time.
std::optional<Step> FindAlsXyChain(const Grid& g, SharedWork& work) {
    return AlsChainStep(g, Technique::AlsXyChain, 4, 6, work);
}

std::optional<Step> FindAlsXyChain(const Grid& g, const Wanted& want) {
    SharedWork work(g, {}, want);
    return FindAlsXyChain(g, work);
}

std::optional<Step> FindDeathBlossom(const Grid& g, const Wanted& want) {
    SharedWork work(g, {}, want);
    return FindDeathBlossom(g, work);
}

std::optional<Step> FindDeathBlossom(const Grid& g, SharedWork& work) {
    const Wanted& want = work.wanted();
    if (want.place) return std::nullopt;  // it only removes
    const std::vector<const Als*>& alss = work.alsSets().list();
    const int n = static_cast<int>(alss.size());
    // The petals by stem cell and digit (cell * 10 + digit): the sets
    // whose places of a live digit all see an open cell holding it, which
    // is then not one of the set's cells.
    std::vector<int> from(kCellCount * 10 + 1, 0);
    auto forEachStem = [&](auto f) {
        for (int p = 0; p < n; ++p) {
            const Als& P = *alss[p];
            ForEachDigit(P.live, [&](int d) { (P.seen[d] & g.where[d]).forEach([&](int c) { f(c * 10 + d, p); }); });
        }
    };
    forEachStem([&](int key, int) { ++from[key + 1]; });
    for (size_t k = 1; k < from.size(); ++k) from[k] += from[k - 1];
    std::vector<int> petals(from.back());
    {
        std::vector<int> at(from.begin(), from.end() - 1);
        forEachStem([&](int key, int p) { petals[at[key]++] = p; });
    }
    std::array<int, 9> digits{};
    std::array<int, 9> chosen{};
    for (int stem = 0; stem < kCellCount; ++stem) {
        if (!g.open.test(stem)) continue;
        const unsigned stemDigits = g.cand[stem];
        for (int z = 1; z <= 9; ++z) {
            if (!want.mayRemove(z)) continue;
            const bool inStem = (stemDigits & DigitBit(z)) != 0;
            int k = 0;
            bool each = true;
            ForEachDigit(stemDigits & ~DigitBit(z), [&](int d) {
                digits[k++] = d;
                each = each && from[stem * 10 + d] < from[stem * 10 + d + 1];
            });
            if (!each || k == 0) continue;
            CellSet start = g.where[z];
            start.reset(stem);
            if (inStem) start &= g.peers(stem);
            if (!want.any()) {
                if (!start.test(want.cell)) continue;
                start = CellSet{};
                start.set(want.cell);
            }
            if (start.empty()) continue;
            // Petal by petal, the cells that still see every Z so far.
            CellSet stemCell;
            stemCell.set(stem);
            auto grow = [&](auto& self, int i, const CellSet& targets, const CellSet& used) -> bool {
                if (i == k) return true;
                const int key = stem * 10 + digits[i];
                for (int e = from[key]; e < from[key + 1]; ++e) {
                    const Als& P = *alss[petals[e]];
                    if (!(P.live & DigitBit(z)) || P.cells.intersects(used)) continue;
                    const CellSet left = targets & P.seen[z];
                    if (left.empty()) continue;
                    chosen[i] = petals[e];
                    if (self(self, i + 1, left, used | P.cells)) return true;
                }
                return false;
            };
            if (!grow(grow, 0, start, stemCell)) continue;
            // The whole removal, not only the wanted cell.
            CellSet targets = g.where[z];
            targets.reset(stem);
            if (inStem) targets &= g.peers(stem);
            CellSet all = stemCell;
            for (int i = 0; i < k; ++i) {
                targets &= alss[chosen[i]]->seen[z];
                all |= alss[chosen[i]]->cells;
            }
            Step s{.technique = Technique::DeathBlossom, .cells = CellsOf(all)};
            AddRemovals(s.removals, targets, z);
            ForEachDigit(stemDigits, [&](int d) {
                s.pattern.push_back({stem, d, d == z ? Role::Pattern : Role::Restricted});
            });
            reason::DeathBlossom why{.stem = stem, .petals = {}, .digit = z, .inStem = inStem, .removals = {}};
            for (int i = 0; i < k; ++i) {
                const Als& P = *alss[chosen[i]];
                MarkSet(s, g, P, DigitBit(digits[i]));
                s.groups.push_back(CellsOf(P.cells));
                why.petals.push_back({digits[i], ReasonOf(P)});
            }
            why.removals = ReasonRemovals(s.removals);
            s.reason = std::move(why);
            return s;
        }
    }
    return std::nullopt;
}

}  // namespace masume::analysis
