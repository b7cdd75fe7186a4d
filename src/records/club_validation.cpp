/*
 * Checks both club files at start-up, the computer file first, and records each problem for an
 * error box along with the values read from the files. A missing or damaged computer file ends the
 * check before the network file is looked at. A write-protected file is only reported, and the
 * check goes on.
 */
#include "records/club_validation.h"

#include "records/club_file.h"
#include "records/club_store.h"
#include "storage/atomic_file.h"

namespace torlin::records {

namespace {

// The full check of one file; false when the program cannot go on with it.
bool checkClubFile(const std::filesystem::path& programDir, ClubKind kind, ClubValidation& validation) {
    const ClubStore store(programDir, kind);
    const std::string name(clubFileName(kind));
    std::error_code error;
    if (!std::filesystem::exists(store.path(), error)) {
        validation.problems.push_back({ClubProblemKind::Missing, name});
        return false;
    }
    const auto bytes = storage::readWholeFile(store.path());
    const auto club = bytes ? ClubFile::parse(*bytes) : std::nullopt;
    // Set before the intactness test, so a computer file that parses but is damaged still decides
    // the language; a file that cannot be read or parsed gives false.
    if (kind == ClubKind::Computer) validation.selectsRussian = club && club->selectsRussian();
    if (!club || !club->isIntact()) {
        validation.problems.push_back({ClubProblemKind::Damaged, name});
        return false;
    }
    // Each intact file overwrites this, so when both are intact the network file's marker remains.
    validation.reportMarker = club->reportMarker();
    if (isWriteProtected(store.path())) validation.problems.push_back({ClubProblemKind::WriteProtected, name});
    return true;
}

}  // namespace

ClubValidation validateClubFiles(const std::filesystem::path& programDir) {
    ClubValidation validation;
    // && short-circuits: the network file is checked only when the computer file passed.
    validation.usable = checkClubFile(programDir, ClubKind::Computer, validation) &&
                        checkClubFile(programDir, ClubKind::Network, validation);
    return validation;
}

std::string clubProblemMessage(const ClubProblem& problem, const ClubMessageRows& rows) {
    switch (problem.kind) {
    case ClubProblemKind::Missing:
        return rows.cantFindFile + " \"" + problem.fileName + "\"!";
    case ClubProblemKind::Damaged:
        return rows.incorrectFile + " \"" + problem.fileName + "\"!";
    case ClubProblemKind::WriteProtected:
        return rows.attributesLead + problem.fileName + rows.attributesTail;
    }
    // Reached only for a value outside the enum, which gives an empty message.
    return {};
}

}  // namespace torlin::records
