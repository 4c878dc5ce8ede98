// The short form of a net: the first four and last six facts of a run longer
// than twelve, at most three parents a fact.
#include "words/layout.h"

#include <variant>

namespace masume::words {
namespace {

using analysis::reason::Fact;
using analysis::reason::NetBranch;

constexpr std::size_t kHead = 4, kTail = 6;
constexpr std::size_t kParents = 3;

bool IsCut(const std::vector<Fact>& facts) { return facts.size() > kHead + kTail + 2; }

bool BranchShortened(const NetBranch& b) {
    if (IsCut(b.facts)) return true;
    for (const Fact& f : b.facts)
        if (f.inner >= 0 || f.parents.size() > kParents) return true;
    return false;
}

bool AnyShortened(const std::vector<NetBranch>& branches) {
    for (const NetBranch& b : branches)
        if (BranchShortened(b)) return true;
    return false;
}

// The nets are the kinds that can be long; every other kind is said whole.
struct NetShortened {
    bool operator()(const analysis::reason::NetContradiction& n) const { return BranchShortened(n.branch); }
    bool operator()(const analysis::reason::NetBothWays& n) const {
        return BranchShortened(n.ifTrue) || BranchShortened(n.ifFalse);
    }
    bool operator()(const analysis::reason::NetCell& n) const { return AnyShortened(n.branches); }
    bool operator()(const analysis::reason::NetUnit& n) const { return AnyShortened(n.branches); }
    template <class Other>
    bool operator()(const Other&) const {
        return false;
    }
};

}  // namespace

std::vector<const Fact*> ShownFacts(const std::vector<Fact>& facts, Form form) {
    std::vector<const Fact*> out;
    if (form == Form::Short && IsCut(facts)) {
        for (std::size_t k = 0; k < kHead; ++k) out.push_back(&facts[k]);
        out.push_back(nullptr);
        for (std::size_t k = facts.size() - kTail; k < facts.size(); ++k) out.push_back(&facts[k]);
        return out;
    }
    for (const Fact& f : facts) out.push_back(&f);
    return out;
}

ShownParents ShownParentsOf(const Fact& fact, Form form) {
    ShownParents out;
    out.parents = fact.parents;
    if (form == Form::Short && out.parents.size() > kParents) {
        out.parents.resize(kParents);
        out.more = true;
    }
    return out;
}

bool Shortened(const analysis::StepReason& reason) { return std::visit(NetShortened{}, reason); }

}  // namespace masume::words
