// Replays the fuzzing corpora of the data-file readers (fuzz/corpus/compound_library, saved_files and
// glossary_rtf) with the fuzz targets' own checks, so that every build, sanitizers included, reads
// every file the fuzzers kept.
#include "data_file_checks.h"

#include "init/engine_start.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

class DataFileCorpus : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(engine::initialise_engine()); }
    void TearDown() override { engine::shutdown_engine(); }
};

TEST_F(DataFileCorpus, EveryFileOfEveryCorpusPassesTheFuzzChecks) {
    struct row {
        const char* corpus;
        std::string (*check)(const QByteArray&);
    } rows[] = {{"compound_library", data_file_checks::check_library},
                {"saved_files", data_file_checks::check_saved_files},
                {"glossary_rtf", data_file_checks::check_rtf}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.corpus);
        const QDir corpus(QStringLiteral(SOURCE_DIR "/fuzz/corpus/") + QString::fromLatin1(r.corpus));
        const QStringList names = corpus.entryList(QDir::Files);
        EXPECT_FALSE(names.isEmpty());
        for (const QString& name : names) {
            SCOPED_TRACE(name.toStdString());
            QFile file(corpus.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(r.check(file.readAll()), "");
        }
    }
}

} // namespace
