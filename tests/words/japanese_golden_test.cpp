// The Japanese sentences, held to a record: for every puzzle of the
// committed sets, the texts of every step of its logical solve (the short
// text and the full one) and the hint window's text for every verdict are
// hashed into one digest, and for every technique fixture its one step's.
// data/japanese_digests.txt holds the digests as the sentences were
// written when the record was made; a change of wording shows here, with
// the puzzle it shows on.
//
// To see what changed: MASUME_WORDS_DUMP=FILE writes every text the test
// reads to FILE, so that two versions' dumps can be compared with diff.
// MASUME_WORDS_RECORD=FILE writes the digests as a new record instead (in
// a release build, which reads every puzzle).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "analysis/analysis.h"
#include "tests/words/step_samples.h"
#include "words/words.h"

namespace masume::words {
namespace {

// What the test reads of a step and of a hint.
std::string TextsOf(const analysis::Step& s) {
    const Sentence sentence = Explain(s, Language::Japanese);
    return sentence.text + "\n" + sentence.full + "\n";
}
std::string TextOf(const analysis::Hint& h) { return HintText(h, Language::Japanese) + "\n"; }

// 64-bit FNV-1a.
std::uint64_t Fnv1a(const std::string& text) {
    std::uint64_t h = 14695981039346656037ULL;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

std::string Hex(std::uint64_t v) {
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(v));
    return buffer;
}

const char* Env(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}

// The digests of the record, by "kind file index".
std::map<std::string, std::string> Record() {
    std::map<std::string, std::string> out;
    std::ifstream in(MASUME_WORDS_DATA "/japanese_digests.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto space = line.rfind(' ');
        out[line.substr(0, space)] = line.substr(space + 1);
    }
    return out;
}

// Collects the texts under their keys, and compares, dumps or records them.
class Digests {
public:
    Digests() : record_(Record()) {
        if (const char* dump = Env("MASUME_WORDS_DUMP")) dump_.open(dump);
        if (const char* file = Env("MASUME_WORDS_RECORD")) written_.open(file);
        if (written_) written_ << "# kind file index digest (64-bit FNV-1a of the texts)\n";
    }

    void Check(const std::string& key, const std::string& texts, const std::string& what) {
        const std::string digest = Hex(Fnv1a(texts));
        if (dump_) dump_ << "=== " << key << "\n" << texts;
        if (written_) {
            written_ << key << " " << digest << "\n";
            return;
        }
        ++checked_;
        const auto it = record_.find(key);
        if (it == record_.end()) {
            ADD_FAILURE() << key << " is not in the record (" << what << ")";
        } else if (it->second != digest) {
            ADD_FAILURE() << key << ": the texts differ from the record, " << what
                          << " (run with MASUME_WORDS_DUMP=FILE before and after, and diff)";
        }
    }
    int checked() const { return checked_; }

private:
    std::map<std::string, std::string> record_;
    std::ofstream dump_, written_;
    int checked_ = 0;
};

TEST(JapaneseGolden, EverySentenceAndHintIsAsRecorded) {
    Digests digests;
    for (const testing::SetPuzzle& p : testing::SetPuzzles()) {
        const bool unique = analysis::CountSolutions(p.givens, p.xMode).count == 1;
        const analysis::LogicalSolve solve = analysis::SolveLogically(p.givens, p.xMode, unique);
        std::string texts;
        for (const analysis::Step& s : solve.trace) texts += TextsOf(s);
        const std::string name = p.file + " " + std::to_string(p.index);
        digests.Check("steps " + name, texts, "puzzle " + p.line);
        std::string hints;
        for (const analysis::Hint& h : testing::HintsOf(p)) hints += TextOf(h);
        digests.Check("hints " + name, hints, "puzzle " + p.line);
    }
    for (const char* file : {"technique_positions.txt", "diagonal_technique_positions.txt"})
        for (const testing::FixturePosition& f : testing::FixturePositions(file)) {
            const std::optional<analysis::Step> s = analysis::NextStep(f.position, true);
            ASSERT_TRUE(s.has_value()) << file << " " << f.index;
            digests.Check("fixture " + f.file + " " + std::to_string(f.index), TextsOf(*s), f.technique);
        }
    std::string unsound;
    for (const analysis::Hint& h : testing::UnsoundHints()) unsound += TextOf(h);
    digests.Check("hints unsound 0", unsound, "no solution, several solutions");
    if (!Env("MASUME_WORDS_RECORD")) {
        EXPECT_GT(digests.checked(), 100);
    }
}

}  // namespace
}  // namespace masume::words
