// puzzle-census: counts every interesting 6 x 6 car puzzle (see census.h), prints one line
// per kept cluster and a summary, and keeps a checkpoint so that a killed run goes on.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "census.h"
#include "user_file.h"

namespace {

const char* const UsageText =
    "usage: puzzle-census [--walls N] [--threads N] [--out FILE] [--resume]\n"
    "                     [--max-pieces N] [--slice FIRST:COUNT[:STEP]]\n"
    "       puzzle-census --identifiers FILE | --pack FILE\n"
    "  Counts the interesting 6 x 6 car puzzles with at most N walls (2 by default): one\n"
    "  line per kept cluster, its moves, its hardest position as 36 characters row by row\n"
    "  from the top (o empty, x wall, A the car to free, B, C, ... the other pieces) and its\n"
    "  number of positions; then a summary, every line of which starts with '#'.\n"
    "  --threads N       worker threads (all cores by default)\n"
    "  --out FILE        write there instead of standard output, through FILE.checkpoint,\n"
    "                    which lets a killed run go on\n"
    "  --resume          go on from FILE.checkpoint; the output is that of a run never killed\n"
    "  --max-pieces N    only positions of at most N pieces, the car and walls included\n"
    "  --slice F:C[:S]   only C work units, from unit F on, every S-th (1 by default): a\n"
    "                    fixed part of the work, to measure it\n"
    "  --identifiers FILE  print 'MOVES IDENTIFIER' for every puzzle of a census output\n"
    "  --pack FILE       the same for the hardest puzzle of every number of moves, the one\n"
    "                    with the fewest pieces, then the largest cluster, then the first\n";

// What one unit of work gives; kept clusters as output lines.
struct UnitResult {
    // Set by the worker once the unit is analyzed, or by load for a unit found in the checkpoint;
    // run skips units that have it.
    bool done = false;
    // generated counts each candidate, with walls or not. canonical and solvable count clusters,
    // wall variants included, so they can exceed what the unit's wall-free candidates alone would
    // give.
    std::uint64_t generated = 0, blocked = 0, canonical = 0, solvable = 0, canonicalPositions = 0;
    std::string lines;
};

// count is clipped to the units that exist in run, so SIZE_MAX stands for all of them. threads
// gets its default in main.
struct Settings {
    census::Limits limits;
    unsigned threads = 0;
    std::string out;
    bool resume = false;
    std::size_t first = 0, count = SIZE_MAX, step = 1;
};

// Leaves through std::exit, so destructors of locals do not run and an existing checkpoint stays
// on disk. Status 2 is for a wrong request, 1 for a file that cannot be used.
[[noreturn]] void fail(int status, const std::string& message) {
    std::fprintf(stderr, "puzzle-census: %s\n", message.c_str());
    std::exit(status);
}

// The first character must be a digit, which turns away empty text, blanks and signs, so a parsed
// value is never negative. errno catches overflow and *end trailing characters: with max 4, "4"
// passes while "5", "-1" and "4x" fail. value may be changed even on failure.
bool number(const char* text, long max, long& value) {
    char* end;
    errno = 0;
    value = std::strtol(text, &end, 10);
    return *text >= '0' && *text <= '9' && *end == 0 && errno == 0 && value <= max;
}

// ---- checkpoint: a header line, then one checksummed record per finished unit ----------

constexpr std::uint32_t RecordMark = 0x43454e53;  // "CENS"

// Written to disk as raw memory: two 4-byte and six 8-byte fields make 56 bytes without padding.
// Any change to the fields makes existing checkpoints unreadable, so the version number in run's
// header must change with it.
struct RecordHead {
    std::uint32_t mark;
    std::uint32_t unit;
    std::uint64_t generated, blocked, canonical, solvable, canonicalPositions, textLength;
};

// The product wraps modulo 2^64 by design. append and load must compute the same sum, or every
// stored record would be dropped on resume.
std::uint64_t fnv(const void* data, std::size_t size, std::uint64_t h = 1469598103934665603ull) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; i++) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

bool writeAll(int fd, const void* data, std::size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        // A signal that arrives before anything is written is no error: the same bytes are tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        // Zero bytes written counts as failure too, since retrying could loop forever. A short
        // write is normal and the loop goes on with the rest.
        if (n <= 0) return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// open comes first, then append from any number of threads, then remove once the output is
// written. The file lock is held through fd from open until the descriptor is closed.
class Checkpoint {
public:
    Checkpoint(const std::string& file, const std::string& firstLine) : path(file), header(firstLine) {}
    // Closes without deleting the file: only remove deletes it, and sets fd to -1 so that it is
    // not closed twice.
    ~Checkpoint() {
        if (fd >= 0) ::close(fd);
    }

    // Opens the checkpoint, locked; with resume, loads the units it holds into results.
    void open(bool resume, std::vector<UnitResult>& results) {
        // No O_TRUNC here: the content must survive until the lock is held and the checks below
        // have passed.
        fd = ::open(path.c_str(), O_RDWR | O_CREAT, 0644);
        if (fd < 0) fail(1, "cannot open " + path + ": " + std::strerror(errno));
        // LOCK_NB makes a second run fail at once instead of waiting. The system drops the lock
        // when the process ends, so a killed run does not block its own resumption.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
            fail(1, "another puzzle-census is using " + path);
        const off_t size = ::lseek(fd, 0, SEEK_END);
        // Starting afresh would destroy finished work, so the user has to choose. An empty file
        // holds none and is accepted without --resume.
        if (size > 0 && !resume)
            fail(2, path + " holds a census under way: go on with --resume, or remove it");
        std::string text(static_cast<std::size_t>(size), '\0');
        if (size > 0 && ::pread(fd, &text[0], text.size(), 0) != size)
            fail(1, "cannot read " + path);
        // The number of leading bytes worth keeping; 0 means that the file starts again with a new
        // header.
        std::size_t good = 0;
        if (size > 0) {
            if (text.compare(0, header.size(), header) != 0) {
                // A whole first line with other settings is a valid checkpoint of another census
                // and must not be touched. The header buffer in run has 160 bytes, so a real
                // header has its newline before 200. A header cut short has none, find returns
                // npos, and the file is set aside instead.
                if (text.compare(0, 14, "puzzle-census ") == 0 && text.find('\n') < 200)
                    fail(2, path + " belongs to another census: " +
                                text.substr(0, text.find('\n')));
                setAside();
            } else {
                good = load(text, results);
            }
        }
        // The file offset is 0 in both cases that lead here, an empty file or the new one from
        // setAside, so the header lands at the start. Otherwise the file is cut after its last
        // whole record: a torn tail left in place would stop the next load before any record
        // appended behind it.
        if (good == 0) {
            if (::ftruncate(fd, 0) != 0 || !writeAll(fd, header.data(), header.size()))
                fail(1, "cannot write " + path);
            good = header.size();
        } else if (::ftruncate(fd, static_cast<off_t>(good)) != 0) {
            fail(1, "cannot write " + path);
        }
        ::lseek(fd, static_cast<off_t>(good), SEEK_SET);
        ::fsync(fd);
        lastSync = std::chrono::steady_clock::now();
    }

    // unit is the index into results, not the generator's unit number. Records land in the order
    // units finish, which is harmless because load files each one under its index. The record is
    // built before the lock is taken, so threads wait for each other only to write.
    void append(std::size_t unit, const UnitResult& r) {
        RecordHead head{RecordMark, static_cast<std::uint32_t>(unit), r.generated, r.blocked, r.canonical,
                        r.solvable, r.canonicalPositions, r.lines.size()};
        std::string record(reinterpret_cast<const char*>(&head), sizeof head);
        record += r.lines;
        const std::uint64_t sum = fnv(record.data(), record.size());
        record.append(reinterpret_cast<const char*>(&sum), sizeof sum);
        std::lock_guard<std::mutex> hold(lock);
        if (!writeAll(fd, record.data(), record.size())) fail(1, "cannot write " + path);
        const auto now = std::chrono::steady_clock::now();
        // Written data already survives the death of the process; fsync guards against a crash of
        // the system. Syncing at most about once a second keeps short units cheap, at the price of
        // perhaps redoing the latest ones after such a crash.
        if (now - lastSync > std::chrono::seconds(1)) {
            ::fsync(fd);
            lastSync = now;
        }
    }

    void remove() {
        ::close(fd);
        fd = -1;
        ::unlink(path.c_str());
    }

private:
    // Reads the records after the header; returns the length of the part that is whole.
    std::size_t load(const std::string& text, std::vector<UnitResult>& results) {
        std::size_t at = header.size();
        // A record takes at least 56 + 8 = 64 bytes. This test also keeps the unsigned subtraction
        // below from wrapping: with 100 bytes left, textLength may be at most 36.
        while (at + sizeof(RecordHead) + 8 <= text.size()) {
            RecordHead head;
            // Copied out because the text parts have any length, so records are not aligned in the
            // buffer.
            std::memcpy(&head, text.data() + at, sizeof head);
            if (head.mark != RecordMark ||
                head.textLength > text.size() - at - sizeof head - 8)
                break;
            const std::size_t body = sizeof head + head.textLength;
            std::uint64_t sum;
            std::memcpy(&sum, text.data() + at + body, sizeof sum);
            // The sum is checked before anything is stored. Reading ends at the first bad record,
            // since its length cannot be relied on to find the next one; the units after it are
            // simply done again.
            if (sum != fnv(text.data() + at, body) || head.unit >= results.size()) break;
            UnitResult& r = results[head.unit];
            r.done = true;
            r.generated = head.generated;
            r.blocked = head.blocked;
            r.canonical = head.canonical;
            r.solvable = head.solvable;
            r.canonicalPositions = head.canonicalPositions;
            r.lines.assign(text, at + sizeof head, head.textLength);
            at += body + sizeof sum;
        }
        // At least header.size(), never 0, so open keeps the header even when no record is whole.
        return at;
    }

    void setAside() {
        const std::string aside = userfile::setAside(path);
        if (aside.empty()) fail(1, "cannot set aside " + path);
        std::fprintf(stderr, "puzzle-census: %s is unreadable; set aside as %s\n", path.c_str(),
                     aside.c_str());
        const int old = fd;
        // The lock belongs to the open file, not to the path, so the new descriptor needs a lock
        // of its own.
        fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
        ::close(old);
        if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) fail(1, "cannot open " + path);
    }

    std::string path, header;
    int fd = -1;
    // Guards writes to fd and lastSync in append, so that records of different threads never mix.
    std::mutex lock;
    std::chrono::steady_clock::time_point lastSync;
};

// ---- the run ------------------------------------------------------------------------

// Candidates with walls are only counted: their clusters come from the one without walls
// that holds their positions (see Analyzer::forEachWallVariant), in this unit or another.
void analyzeUnit(const census::Generator& generator, const census::Limits& limits,
                 std::size_t unit, census::Analyzer& analyzer, UnitResult& r) {
    // Large enough: 3 digits of moves, 36 cells, 20 digits of size, two blanks, a newline and the
    // final zero make 63 bytes.
    char line[96];
    // Takes the reports of wall-free clusters and of their wall variants alike. Unsolvable ones
    // count as canonical only, NotMinimal ones as solvable too. The verdict must be tested before
    // moves and puzzle are read, because run's analyzers fill them only for kept clusters with
    // walls.
    auto tally = [&](const census::Report& report) {
        r.canonical++;
        r.canonicalPositions += report.size;
        if (report.verdict == census::Verdict::Unsolvable) return;
        r.solvable++;
        if (report.verdict != census::Verdict::Kept) return;
        std::snprintf(line, sizeof line, "%d %s %" PRIu64 "\n", report.moves,
                      census::boardText(report.puzzle).c_str(), report.size);
        r.lines += line;
    };
    generator.forEach(unit, [&](const census::Position& candidate) {
        r.generated++;
        if (std::any_of(candidate.begin(), candidate.end(),
                        [](const census::Piece& p) { return p.kind == census::Kind::Wall; })) {
            // Counted here because forEachWallVariant leaves out the clusters that are blocked for
            // good.
            if (census::blockedForGood(candidate)) r.blocked++;
            return;
        }
        const census::Report report = analyzer.analyze(candidate);
        if (report.verdict == census::Verdict::Blocked) r.blocked++;
        // forEachWallVariant may follow only an analyze of the same candidate with neither of
        // these verdicts. An unsolvable cluster goes on, as its wall variants still count as
        // canonical.
        if (report.verdict == census::Verdict::NotLeast || report.verdict == census::Verdict::Blocked) return;
        tally(report);
        analyzer.forEachWallVariant(candidate, limits, tally);
    });
}

// Rounds to the nearest second: 3725.4 gives 3725, shown as 1:02:05.
std::string duration(double seconds) {
    const long s = static_cast<long>(seconds + 0.5);
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
    return text;
}

std::string summary(const std::vector<UnitResult>& results) {
    std::uint64_t generated = 0, blocked = 0, canonical = 0, solvable = 0, kept = 0, positions = 0,
                  canonicalPositions = 0;
    std::map<int, std::uint64_t> byMoves;
    for (const UnitResult& r : results) {
        generated += r.generated;
        blocked += r.blocked;
        canonical += r.canonical;
        solvable += r.solvable;
        canonicalPositions += r.canonicalPositions;
        // Kept clusters are counted from the output lines themselves, so units loaded from a
        // checkpoint and units just analyzed are treated the same.
        std::istringstream in(r.lines);
        int moves;
        std::string board;
        std::uint64_t size;
        while (in >> moves >> board >> size) {
            kept++;
            positions += size;
            byMoves[moves]++;
        }
    }
    std::ostringstream out;
    out << "# clusters generated " << generated << "\n# clusters blocked for good " << blocked
        << "\n# clusters canonical " << canonical
        << "\n# clusters solvable " << solvable << "\n# clusters kept " << kept
        << "\n# positions in canonical clusters " << canonicalPositions
        << "\n# positions in kept clusters " << positions << "\n";
    const int hardest = byMoves.empty() ? 0 : byMoves.rbegin()->first;
    // byMoves[m] adds a zero for a missing number of moves, so the table has no gaps: with puzzles
    // of 1 and 3 moves, the line for 2 says 0.
    for (int m = 1; m <= hardest; m++) out << "# moves " << m << " puzzles " << byMoves[m] << "\n";
    return out.str();
}

// Goes through results by index, not by finishing order, so the output does not depend on the
// number of threads or on interruptions.
void writeOutput(const Settings& s, const std::vector<UnitResult>& results) {
    std::string tail = summary(results);
    if (s.out.empty()) {
        for (const UnitResult& r : results) std::fwrite(r.lines.data(), 1, r.lines.size(), stdout);
        std::fwrite(tail.data(), 1, tail.size(), stdout);
        // Output is buffered, so a full disk or closed pipe may show only at the flush.
        if (std::fflush(stdout) != 0) fail(1, "cannot write the output");
        return;
    }
    std::string text;
    for (const UnitResult& r : results) text += r.lines;
    std::string error;
    if (!userfile::replaceFile(s.out, text + tail, error)) fail(1, "cannot write " + s.out + ": " + error);
}

void run(const Settings& s) {
    const census::Generator generator(s.limits);
    const std::size_t units = generator.units();
    // Must come before the subtraction below, which is unsigned and would wrap.
    if (s.first > units) fail(2, "the census has only " + std::to_string(units) + " units");
    // The units from first on, divided by step and rounded up: 10 units, first 3 and step 4 give
    // (7 + 3) / 4 = 2, units 3 and 7. first equal to units gives 0.
    const std::size_t count = std::min(s.count, (units - s.first + s.step - 1) / s.step);
    std::vector<UnitResult> results(count);

    std::unique_ptr<Checkpoint> checkpoint;
    if (!s.out.empty()) {
        char header[160];
        // Holds what decides which work an index in results stands for, with count already
        // clipped. The number of threads is left out, so a run may resume with another one.
        std::snprintf(header, sizeof header,
                      "puzzle-census checkpoint 4 walls %d pieces %d units %zu slice %zu:%zu:%zu\n",
                      s.limits.walls, s.limits.pieces, units, s.first, count, s.step);
        checkpoint.reset(new Checkpoint(s.out + ".checkpoint", header));
        // Has to load the finished units before pending is built from their done flags.
        checkpoint->open(s.resume, results);
    }

    std::vector<std::size_t> pending;
    for (std::size_t i = 0; i < count; i++)
        if (!results[i].done) pending.push_back(i);
    // The heaviest units first, so that the last ones, which threads finish alone, are small.
    std::vector<int> weight(count);
    for (std::size_t i : pending) weight[i] = generator.weight(s.first + i * s.step);
    // Stable, so units of equal weight keep their order.
    std::stable_sort(pending.begin(), pending.end(),
                     [&](std::size_t a, std::size_t b) { return weight[a] > weight[b]; });
    // next runs over pending, not over units. finished starts at the units taken from the
    // checkpoint, so the progress shown covers the whole slice.
    std::atomic<std::size_t> next{0}, finished{count - pending.size()};
    // Each thread's counter gets a cache line of its own, so that updates by one do not slow the
    // others.
    struct alignas(64) Counter {
        std::atomic<std::uint64_t> explored{0};
    };
    const unsigned threads = std::max(1u, s.threads);
    std::vector<Counter> explored(threads);
    std::vector<std::thread> workers;
    // Recorded moves take at most 512 MB over all threads, whatever their number.
    const std::size_t edgeBudget = std::min<std::size_t>(std::size_t{1} << 23, (std::size_t{1} << 27) / threads);
    for (unsigned t = 0; t < threads; t++)
        workers.emplace_back([&, t] {
            // One analyzer per thread, reused for all its units. Up to 16 threads get the full
            // 2^23 moves of 4 bytes, 32 MB each; 64 threads get 2^21.
            census::Analyzer analyzer(edgeBudget, census::Puzzles::OfKept);
            // The atomic increment hands each index to one thread; a thread stops at the first
            // index past the end.
            for (std::size_t i; (i = next++) < pending.size();) {
                UnitResult r;
                analyzeUnit(generator, s.limits, s.first + pending[i] * s.step, analyzer, r);
                r.done = true;
                // Before the move below, which would leave r without its lines.
                if (checkpoint) checkpoint->append(pending[i], r);
                // Needs no lock: each thread writes elements of its own and the vector never
                // changes size. The main thread reads them after join.
                results[pending[i]] = std::move(r);
                explored[t].explored.store(analyzer.explored(), std::memory_order_relaxed);
                finished++;
            }
        });

    if (isatty(STDERR_FILENO)) {
        const auto began = std::chrono::steady_clock::now();
        // Units already finished say nothing about this run's speed, so the rate leaves them out:
        // with 1000 units, 400 before and 100 more in 50 seconds, the rate is 2 per second and the
        // 500 left take 0:04:10.
        const std::size_t before = finished;
        while (finished < count) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            std::uint64_t total = 0;
            for (const Counter& c : explored) total += c.explored.load(std::memory_order_relaxed);
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
            const double fraction = count ? double(finished) / double(count) : 1;
            const double rate = double(finished - before) / seconds;
            // Until a first unit finishes the rate is 0, and the time left is shown as 0 rather
            // than divided by it.
            const double left = rate > 0 ? double(count - finished) / rate : 0;
            std::fprintf(stderr, "\r%5.1f%% done, %.1f M positions/s, %s left   ",
                         100 * fraction, double(total) / seconds / 1e6, duration(left).c_str());
        }
        std::fputs("\n", stderr);
    }
    for (std::thread& w : workers) w.join();
    writeOutput(s, results);
    // Last on purpose: if writing the output fails, fail exits before this and the finished work
    // can still be resumed.
    if (checkpoint) checkpoint->remove();
}

// ---- reading a census output --------------------------------------------------------

void printIdentifiers(const std::string& path, bool pack) {
    std::ifstream in(path);
    if (!in) fail(1, "cannot read " + path);
    struct Choice {
        // Walls and the primary are included.
        std::size_t pieces;
        std::uint64_t size;
        std::string id;
    };
    std::map<int, Choice> best;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        lineNumber++;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        int moves;
        std::string board;
        std::uint64_t size;
        census::Position position;
        if (!(fields >> moves >> board >> size) || !census::positionFromBoard(board, position))
            fail(1, path + ":" + std::to_string(lineNumber) + ": not a census line");
        const std::string id = census::identifier(position);
        if (!pack) {
            std::printf("%d %s\n", moves, id.c_str());
            continue;
        }
        auto at = best.find(moves);
        // Fewer pieces win whatever the cluster's size: 9 pieces with 100 positions beat 10 with
        // 5000. Both comparisons are strict, so the earlier line stays on a full tie.
        if (at == best.end() || position.size() < at->second.pieces ||
            (position.size() == at->second.pieces && size > at->second.size))
            best[moves] = Choice{position.size(), size, id};
    }
    for (const auto& b : best) std::printf("%d %s\n", b.first, b.second.id.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    Settings s;
    // hardware_concurrency may return 0 when the number is unknown.
    s.threads = std::max(1u, std::thread::hardware_concurrency());
    for (int i = 1; i < argc; i++) {
        const std::string arg = argv[i];
        // Moves i on to the option's value, so it must be called exactly once per option.
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) fail(2, arg + " needs a value\n" + UsageText);
            return argv[++i];
        };
        long n;
        if (arg == "--help" || arg == "-h") {
            std::fputs(UsageText, stdout);
            return 0;
        } else if (arg == "--walls") {
            if (!number(value(), 4, n)) fail(2, "--walls takes a number from 0 to 4");
            s.limits.walls = static_cast<int>(n);
        } else if (arg == "--max-pieces") {
            if (!number(value(), census::MaxPieces, n) || n < 1)
                fail(2, "--max-pieces takes a number from 1 to " +
                            std::to_string(census::MaxPieces));
            s.limits.pieces = static_cast<int>(n);
        } else if (arg == "--threads") {
            if (!number(value(), 1024, n) || n < 1) fail(2, "--threads takes a number from 1");
            s.threads = static_cast<unsigned>(n);
        } else if (arg == "--out") {
            s.out = value();
            if (s.out.empty()) fail(2, "--out needs a file name");
        } else if (arg == "--resume") {
            s.resume = true;
        } else if (arg == "--slice") {
            const std::string text = value();
            long part[3] = {0, 0, 1};
            std::size_t parts = 0, from = 0;
            // "10:5" gives 10, then 5, and leaves from at 5, past the text's length of 4, which
            // marks it as read to the end; the step stays 1. "10:5:" stops at the empty third part
            // and "1:2:3:4" after three parts, both with from still inside the text, so the test
            // below refuses them.
            for (; parts < 3 && from <= text.size(); parts++) {
                std::size_t colon = std::min(text.find(':', from), text.size());
                if (!number(text.substr(from, colon - from).c_str(), 1L << 40, part[parts])) break;
                from = colon + 1;
            }
            if (parts < 2 || from <= text.size() || part[2] < 1)
                fail(2, "--slice takes FIRST:COUNT or FIRST:COUNT:STEP");
            s.first = static_cast<std::size_t>(part[0]);
            s.count = static_cast<std::size_t>(part[1]);
            s.step = static_cast<std::size_t>(part[2]);
        } else if (arg == "--identifiers" || arg == "--pack") {
            // Acts at once and ends the program: arguments after it are not looked at.
            printIdentifiers(value(), arg == "--pack");
            return 0;
        } else {
            fail(2, "unknown argument " + arg + "\n" + UsageText);
        }
    }
    // Checked after the loop so that --resume and --out may come in either order.
    if (s.resume && s.out.empty()) fail(2, "--resume needs --out FILE, whose checkpoint it reads");
    run(s);
    return 0;
}
