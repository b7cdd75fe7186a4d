#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace torlin::records {

enum class ClubProblemKind { Missing, Damaged, WriteProtected };

struct ClubProblem {
    ClubProblemKind kind;
    std::string fileName;
};

struct ClubValidation {
    bool usable = false;          // both files present and intact; otherwise the program closes
    bool selectsRussian = false;  // "1" at the start of the computer club file's check line
    std::string reportMarker;     // of the last file checked
    std::vector<ClubProblem> problems;  // one error box each, in this order
};

// Checks "Torlin.clb" and then "Torlin.net"; stops at the first missing or damaged file.
ClubValidation validateClubFiles(const std::filesystem::path& programDir);

// Rows of the word table that the messages are made of.
struct ClubMessageRows {
    std::string cantFindFile;      // "Can`t find the file"
    std::string incorrectFile;     // "The incorrect file"
    std::string attributesLead;    // "The file \""
    std::string attributesTail;    // "\" has incorrect attributes!..."
};

std::string clubProblemMessage(const ClubProblem& problem, const ClubMessageRows& rows);

}  // namespace torlin::records
