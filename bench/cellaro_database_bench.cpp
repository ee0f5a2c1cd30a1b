// SaveToDatabase and LoadFromDatabase of a 100 000 x 5 grid against the same
// work done straight with SQLite: the floor save creates the same table
// (TEXT(20) fields with their length checks) and inserts every row with one
// prepared statement in one transaction; the floor load walks one select
// once, turning every value into a QString. Both floors start from and end
// in QStrings, as the grid does. After the runs it prints the ratios.
#include <Cellaro/Cellaro.h>
#include <ControlHost/PropertyBag.h>

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int Records = 100000;
constexpr int Fields = 5;

// Texts shaped like a schedule's: month, date, amounts.
const std::vector<QString>& Texts() {
    static const std::vector<QString> texts = [] {
        std::vector<QString> t;
        t.reserve(std::size_t(Records) * Fields);
        for (int r = 1; r <= Records; ++r) {
            t.push_back(QString::number(r));
            t.push_back(QStringLiteral("%1.%2.20%3").arg(r % 28 + 1, 2, 10, QLatin1Char('0')).arg(r % 12 + 1, 2, 10, QLatin1Char('0')).arg(26 + r / 12 % 70));
            for (int c = 2; c < Fields; ++c) t.push_back(QStringLiteral("%1,%2").arg(1000000 - r * 7 - c).arg(r % 100, 2, 10, QLatin1Char('0')));
        }
        return t;
    }();
    return texts;
}

QTemporaryDir& Folder() {
    static QTemporaryDir dir;
    return dir;
}
QString SavePath() { return Folder().filePath(QStringLiteral("save.db")); }
QString LoadPath() { return Folder().filePath(QStringLiteral("load.db")); }

// The floor save: the table the control would create, one prepared insert
// per row, one transaction. The engine's message on failure, empty on success.
std::string SaveDirectly(const QString& path) {
    sqlite3* db = nullptr;
    std::string error;
    const auto check = [&](int rc) {
        if (rc != SQLITE_OK && rc != SQLITE_DONE && error.empty()) error = sqlite3_errmsg(db);
    };
    check(sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr));
    check(sqlite3_exec(db,
                       "BEGIN IMMEDIATE;"
                       "CREATE TABLE t (\"Поле 0\" TEXT(20) CHECK(length(\"Поле 0\") <= 20),"
                       " \"Поле 1\" TEXT(20) CHECK(length(\"Поле 1\") <= 20),"
                       " \"Поле 2\" TEXT(20) CHECK(length(\"Поле 2\") <= 20),"
                       " \"Поле 3\" TEXT(20) CHECK(length(\"Поле 3\") <= 20),"
                       " \"Поле 4\" TEXT(20) CHECK(length(\"Поле 4\") <= 20))",
                       nullptr, nullptr, nullptr));
    sqlite3_stmt* insert = nullptr;
    check(sqlite3_prepare_v2(db, "INSERT INTO t VALUES (?1, ?2, ?3, ?4, ?5)", -1, &insert, nullptr));
    const std::vector<QString>& texts = Texts();
    QByteArray utf8[Fields];
    std::size_t i = 0;
    for (int r = 0; r < Records; ++r) {
        for (int c = 0; c < Fields; ++c) {
            utf8[c] = texts[i++].toUtf8();
            sqlite3_bind_text(insert, c + 1, utf8[c].constData(), int(utf8[c].size()), SQLITE_STATIC);
        }
        check(sqlite3_step(insert));
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr));
    sqlite3_close(db);
    return error;
}

void BM_SaveFloor(benchmark::State& state) {
    for (auto _ : state) {
        QFile::remove(SavePath());
        if (const std::string error = SaveDirectly(SavePath()); !error.empty()) state.SkipWithError(error.c_str());
    }
    state.SetItemsProcessed(state.iterations() * Records * Fields);
}

// A grid of one fixed row and 100 000 x 5 data cells, as a form restores it.
void Restore(Cellaro& grid, int rows) {
    ControlHost::PropertyBag bag;
    bag.WriteProperty(QStringLiteral("Cols"), Fields);
    bag.WriteProperty(QStringLiteral("Rows"), rows);
    bag.WriteProperty(QStringLiteral("FixedCols"), 0);
    grid.ReadProperties(bag);
}

void BM_SaveToDatabase(benchmark::State& state) {
    Cellaro grid;
    Restore(grid, Records + 1);
    const std::vector<QString>& texts = Texts();
    std::size_t i = 0;
    for (int r = 1; r <= Records; ++r)
        for (int c = 0; c < Fields; ++c) grid.setTextMatrix(r, c, texts[i++]);
    for (auto _ : state) {
        QFile::remove(SavePath());
        grid.SaveToDatabase(SavePath(), QStringLiteral("t"));
    }
    state.SetItemsProcessed(state.iterations() * Records * Fields);
}

void BM_LoadFloor(benchmark::State& state) {
    std::vector<QString> cells;
    for (auto _ : state) {
        state.PauseTiming();
        cells = {};  // freed outside the timing, as the load's grid is shrunk outside it
        state.ResumeTiming();
        sqlite3* db = nullptr;
        sqlite3_open_v2(QFile::encodeName(LoadPath()).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM t", -1, &select, nullptr);
        cells.reserve(std::size_t(Records) * Fields);
        while (sqlite3_step(select) == SQLITE_ROW)
            for (int c = 0; c < Fields; ++c)
                cells.push_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select, c)),
                                                  sqlite3_column_bytes(select, c)));
        sqlite3_finalize(select);
        sqlite3_close(db);
        if (cells.size() != std::size_t(Records) * Fields) state.SkipWithError("not every value read");
        benchmark::DoNotOptimize(cells.data());
    }
    state.SetItemsProcessed(state.iterations() * Records * Fields);
}

void BM_LoadFromDatabase(benchmark::State& state) {
    Cellaro grid;
    for (auto _ : state) {
        state.PauseTiming();
        Restore(grid, 2);  // every load starts from a small grid
        state.ResumeTiming();
        grid.LoadFromDatabase(LoadPath(), QStringLiteral("t"));
    }
    if (grid.Rows() != Records + 1 || grid.TextMatrix(Records, Fields - 1) != Texts().back())
        state.SkipWithError("the grid did not get the table");
    state.SetItemsProcessed(state.iterations() * Records * Fields);
}

BENCHMARK(BM_SaveFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveToDatabase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFromDatabase)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // The table both loads read, written once by the floor's own code.
    if (const std::string error = SaveDirectly(LoadPath()); !error.empty()) {
        std::fprintf(stderr, "cannot write the table to load: %s\n", error.c_str());
        return 1;
    }
    RatioReporter reporter("median");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto print = [&](const char* what, const char* run, const char* floor) {
        const double ratio = reporter.ratio(run, floor);
        if (ratio > 0)
            std::printf("%s: %.2fx the floor (%.0f ms against %.0f ms)\n", what, ratio, reporter.times[run],
                        reporter.times[floor]);
    };
    std::printf("\n");
    print("SaveToDatabase", "BM_SaveToDatabase", "BM_SaveFloor");
    print("LoadFromDatabase", "BM_LoadFromDatabase", "BM_LoadFloor");
    benchmark::Shutdown();
    return 0;
}
